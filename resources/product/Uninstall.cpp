// Quillmere's uninstaller: after the user agrees, removes the files the
// installation put into its own folder, the shortcuts that point into that
// folder and the uninstall entry when the entry names that folder. Another copy
// of the product, installed elsewhere, keeps its entry and its shortcuts.
#include <windows.h>
#include <objidl.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <string>
#include <vector>

#include "ProductMembers.h"
#include "platform/Owner.h"
#include "platform/Scopes.h"
#include "platform/SystemLibraries.h"
#include "setup/ProductNames.h"

namespace {

const char kCaption[] = "Quillmere 卸载";
const char kConfirmation[] = "确定要从您的计算机中卸载 Quillmere 及其全部组件吗？";
const char kDone[] = "Quillmere 已从您的计算机中卸载。";
const char kDoneAtRestart[] =
    "Quillmere 已从您的计算机中卸载。\n部分文件正在使用中，将在您重新启动计算机后删除。";
const char kNotRemoved[] = "Quillmere 未能完全卸载，以下文件无法删除：";
const char kMoreNotRemoved[] = "……等共 %u 个文件";
const char kRemoveByHand[] = "请关闭正在使用这些文件的程序后手动删除。";
constexpr size_t kNamesShown = 5;

// What became of everything the uninstaller set out to remove.
struct Outcome {
    bool leftForRestart = false;     // a file of the product goes at the next restart
    bool anythingScheduled = false;  // including this program's own image
    std::vector<std::string> notRemoved;
};

std::wstring Widened(const std::string& text) {
    if (text.empty()) return std::wstring();
    int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &wide[0], length);
    return wide;
}

// A path as Windows tells paths apart: a run of separators counts as one (a
// network path keeps its two leading ones), a final separator does not count,
// and letters are compared without case. Working in UTF-16 keeps the second
// byte of a GBK character from passing for a backslash.
std::wstring ComparablePath(std::wstring path) {
    if (path.size() >= 2 && path.front() == L'"' && path.back() == L'"') path = path.substr(1, path.size() - 2);
    std::wstring single;
    for (size_t i = 0; i < path.size(); ++i) {
        wchar_t character = path[i] == L'/' ? L'\\' : path[i];
        bool leading = i < 2 && path.compare(0, 2, L"\\\\") == 0;
        if (character == L'\\' && !single.empty() && single.back() == L'\\' && !leading) continue;
        single += character;
    }
    while (single.size() > 1 && single.back() == L'\\') single.pop_back();
    return single;
}

bool SamePath(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()),
                                TRUE) == CSTR_EQUAL;
}

// True when `path` lies inside `folder`, both as ComparablePath gives them.
bool LiesIn(const std::wstring& path, const std::wstring& folder) {
    return path.size() > folder.size() && path[folder.size()] == L'\\' &&
           SamePath(path.substr(0, folder.size()), folder);
}

std::string OwnImage() {
    char path[MAX_PATH * 2] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    if (length == 0 || length >= sizeof path) return std::string();
    return std::string(path, length);
}

// The folder of `image`, with its final backslash.
std::string FolderOf(const std::string& image) {
    // Searching from the end for a backslash could land on a GBK trail byte.
    const char* name = PathFindFileNameA(image.c_str());
    return image.substr(0, static_cast<size_t>(name - image.c_str()));
}

// A file that is in use (this program's own image, above all) goes at the next
// restart. A read-only file of the product is still the product's.
void RemoveFile(const std::string& path, bool isOwnImage, Outcome& outcome) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        // A member that a failed installation never unpacked is simply not there.
        DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return;
        outcome.notRemoved.push_back(path);
        return;
    }
    // A folder standing where a file of the product belongs is not the product's.
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return;
    if (attributes & FILE_ATTRIBUTE_READONLY) {
        SetFileAttributesA(path.c_str(), attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
    }
    if (DeleteFileA(path.c_str())) return;
    if (MoveFileExA(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT)) {
        outcome.anythingScheduled = true;
        // The uninstaller's own image always waits for the restart; that is
        // no news to the user.
        if (!isOwnImage) outcome.leftForRestart = true;
        return;
    }
    outcome.notRemoved.push_back(path);
}

// A folder goes only when it is empty: files the user put there stay. When
// files wait for the restart, a folder still holding them follows them then.
void RemoveFolder(const std::string& path, const Outcome& outcome) {
    if (RemoveDirectoryA(path.c_str())) return;
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return;
    if (outcome.anythingScheduled) MoveFileExA(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
}

// The link's target as the shell's own link object reads it; empty when the
// file cannot be read as a link.
std::wstring LinkTarget(const std::wstring& linkPath) {
    ComPointer<IShellLinkW> link;
    ComPointer<IPersistFile> file;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                link.putVoid())) ||
        FAILED(link->QueryInterface(IID_IPersistFile, file.putVoid())) ||
        FAILED(file->Load(linkPath.c_str(), STGM_READ))) {
        return std::wstring();
    }
    wchar_t target[MAX_PATH * 2] = {};
    if (link->GetPath(target, static_cast<int>(MAX_PATH * 2), nullptr, SLGP_RAWPATH) != S_OK) {
        return std::wstring();
    }
    return target;
}

// A link of the product's name goes only when it starts this copy of the
// product: one installed elsewhere may have written it since.
void RemoveOwnShortcut(int folderNumber, const std::wstring& ownFolder, Outcome& outcome) {
    char folder[MAX_PATH] = {};
    if (!SHGetSpecialFolderPathA(nullptr, folder, folderNumber, FALSE)) return;
    std::string linkPath = std::string(folder) + "\\" + ProductNames::kLinkFile;
    if (GetFileAttributesA(linkPath.c_str()) == INVALID_FILE_ATTRIBUTES) return;
    if (!LiesIn(ComparablePath(LinkTarget(Widened(linkPath))), ownFolder)) return;
    if (!DeleteFileA(linkPath.c_str())) outcome.notRemoved.push_back(linkPath);
}

std::wstring EntryText(HKEY key, const wchar_t* valueName) {
    DWORD size = 0;
    if (RegGetValueW(key, nullptr, valueName, RRF_RT_REG_SZ, nullptr, nullptr, &size) != ERROR_SUCCESS) {
        return std::wstring();
    }
    std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
    size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    if (RegGetValueW(key, nullptr, valueName, RRF_RT_REG_SZ, nullptr, &text[0], &size) != ERROR_SUCCESS) {
        return std::wstring();
    }
    text.resize(wcslen(text.c_str()));
    return text;
}

// The entry is this copy's when its folder value, or the folder of its
// uninstaller, is the folder this program runs from.
bool EntryNamesFolder(const std::wstring& ownFolder) {
    RegistryKey key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, ProductNames::kUninstallKey, 0, KEY_READ, key.put()) != ERROR_SUCCESS) {
        return false;
    }
    std::wstring folder = EntryText(key.get(), L"lujing");
    if (!folder.empty() && SamePath(ComparablePath(folder), ownFolder)) return true;
    std::wstring uninstaller = ComparablePath(EntryText(key.get(), L"UninstallString"));
    size_t separator = uninstaller.find_last_of(L'\\');
    return separator != std::wstring::npos && SamePath(uninstaller.substr(0, separator), ownFolder);
}

void ShowOutcome(const Outcome& outcome) {
    if (outcome.notRemoved.empty()) {
        MessageBoxA(nullptr, outcome.leftForRestart ? kDoneAtRestart : kDone, kCaption,
                    MB_OK | MB_ICONINFORMATION);
        return;
    }
    std::string text = kNotRemoved;
    for (size_t i = 0; i < outcome.notRemoved.size() && i < kNamesShown; ++i) {
        text += "\n" + outcome.notRemoved[i];
    }
    if (outcome.notRemoved.size() > kNamesShown) {
        char more[64] = {};
        wsprintfA(more, kMoreNotRemoved, static_cast<unsigned>(outcome.notRemoved.size()));
        text += std::string("\n") + more;
    }
    text += std::string("\n\n") + kRemoveByHand;
    MessageBoxA(nullptr, text.c_str(), kCaption, MB_OK | MB_ICONWARNING);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // Before any window or shell call: those load DLLs of their own by name.
    RestrictDllSearchToSystemFolder();
    ComScope com;
    if (MessageBoxA(nullptr, kConfirmation, kCaption, MB_YESNO | MB_ICONQUESTION) != IDYES) return 0;

    const std::string ownImage = OwnImage();
    if (ownImage.empty()) return 1;
    const std::string folder = FolderOf(ownImage);
    const std::wstring ownFolder = ComparablePath(Widened(folder));
    const std::wstring ownImagePath = ComparablePath(Widened(ownImage));

    Outcome outcome;
    for (const char* member : kProductFiles) {
        std::string path = folder + member;
        RemoveFile(path, SamePath(ComparablePath(Widened(path)), ownImagePath), outcome);
    }
    for (const char* const* member = kProductFolders; *member != nullptr; ++member) {
        RemoveFolder(folder + *member, outcome);
    }
    // The folder itself follows this program's image at the restart, if by
    // then nothing else is left in it; a drive root is never removed.
    if (!PathIsRootA(folder.c_str())) RemoveFolder(folder.substr(0, folder.size() - 1), outcome);

    RemoveOwnShortcut(CSIDL_DESKTOPDIRECTORY, ownFolder, outcome);
    RemoveOwnShortcut(CSIDL_STARTMENU, ownFolder, outcome);
    if (EntryNamesFolder(ownFolder)) RegDeleteKeyA(HKEY_CURRENT_USER, ProductNames::kUninstallKey);

    ShowOutcome(outcome);
    return 0;
}
