#include "tests/support/Cleanup.h"

#include <windows.h>
#include <shlobj.h>

#include "platform/Text.h"
#include "setup/ProductNames.h"

namespace Cleanup {

namespace {

std::string SpecialFolder(int csidl) {
    char path[MAX_PATH] = {};
    SHGetSpecialFolderPathA(nullptr, path, csidl, FALSE);
    return path;
}

}  // namespace

void RemovePath(const std::string& path) {
    std::string target = path;
    // Only backslashes of their own: the trail byte of 誠 (D5 5C) is part of the name.
    while (!target.empty() && LastSeparator(target) == TextLength(target) - 1) target.pop_back();
    DWORD attributes = GetFileAttributesA(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return;
    SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        DeleteFileA(target.c_str());
        return;
    }
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((target + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            if (name != "." && name != "..") RemovePath(target + "\\" + name);
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(target.c_str());
}

void RemoveInstallation() {
    RemovePath(SpecialFolder(CSIDL_APPDATA) + "\\tolvan");
    DeleteFileA((SpecialFolder(CSIDL_DESKTOPDIRECTORY) + "\\" + ProductNames::kLinkFile).c_str());
    DeleteFileA((SpecialFolder(CSIDL_STARTMENU) + "\\" + ProductNames::kLinkFile).c_str());
    RegDeleteTreeA(HKEY_CURRENT_USER, ProductNames::kUninstallKey);
}

}  // namespace Cleanup
