// Quillmere's uninstaller: removes the files the installation put into its own
// folder, the two shortcuts and the uninstall entry, after the user agrees.
#include <windows.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <string>

#include "ProductMembers.h"

namespace {

const char kCaption[] = "Quillmere 卸载";
const char kConfirmation[] = "确定要从您的计算机中卸载 Quillmere 及其全部组件吗？";
const char kDone[] = "Quillmere 已从您的计算机中卸载。";
const char kShortcutName[] = "\\Quillmere.lnk";
const char kUninstallKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\vextorin";

std::string OwnFolder() {
    char path[MAX_PATH * 2] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    if (length == 0 || length >= sizeof path) return std::string();
    std::string folder(path, length);
    // Searching from the end for a backslash could land on a GBK trail byte.
    char* name = PathFindFileNameA(folder.c_str());
    folder.resize(static_cast<size_t>(name - folder.c_str()));
    return folder;
}

// A file that is in use (this program's own image, above all) goes at the next
// restart; when even that cannot be arranged it stays.
void RemoveFile(const std::string& path) {
    if (DeleteFileA(path.c_str())) return;
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return;
    MoveFileExA(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
}

// A folder goes only when it is empty: files the user put there stay.
void RemoveFolder(const std::string& path) {
    if (RemoveDirectoryA(path.c_str())) return;
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return;
    MoveFileExA(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
}

void RemoveShortcut(int folderNumber) {
    char folder[MAX_PATH] = {};
    if (!SHGetSpecialFolderPathA(nullptr, folder, folderNumber, FALSE)) return;
    DeleteFileA((std::string(folder) + kShortcutName).c_str());
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    if (MessageBoxA(nullptr, kConfirmation, kCaption, MB_YESNO | MB_ICONQUESTION) != IDYES) return 0;

    std::string folder = OwnFolder();
    if (folder.empty()) return 1;
    for (const char* member : kProductFiles) RemoveFile(folder + member);
    for (const char* const* member = kProductFolders; *member != nullptr; ++member) {
        RemoveFolder(folder + *member);
    }
    // The folder itself follows this program's image at the restart, if by
    // then nothing else is left in it; a drive root is never removed.
    if (!PathIsRootA(folder.c_str())) RemoveFolder(folder.substr(0, folder.size() - 1));

    RemoveShortcut(CSIDL_DESKTOPDIRECTORY);
    RemoveShortcut(CSIDL_STARTMENU);
    RegDeleteKeyA(HKEY_CURRENT_USER, kUninstallKey);

    MessageBoxA(nullptr, kDone, kCaption, MB_OK | MB_ICONINFORMATION);
    return 0;
}
