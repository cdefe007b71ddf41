#include "tests/support/Cleanup.h"

#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

namespace Cleanup {

namespace {

std::string SpecialFolder(int csidl) {
    char path[MAX_PATH] = {};
    SHGetSpecialFolderPathA(nullptr, path, csidl, FALSE);
    return path;
}

}  // namespace

void RemovePath(const std::string& path) {
    std::string list = path;
    while (!list.empty() && list.back() == '\\') list.pop_back();
    if (GetFileAttributesA(list.c_str()) == INVALID_FILE_ATTRIBUTES) return;
    list.push_back('\0');  // a list of one, ended by a second zero
    SHFILEOPSTRUCTA operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = list.c_str();
    operation.fFlags = FOF_NO_UI;
    SHFileOperationA(&operation);
}

void RemoveInstallation() {
    RemovePath(SpecialFolder(CSIDL_APPDATA) + "\\tolvan");
    DeleteFileA((SpecialFolder(CSIDL_DESKTOPDIRECTORY) + "\\Quillmere.lnk").c_str());
    DeleteFileA((SpecialFolder(CSIDL_STARTMENU) + "\\Quillmere.lnk").c_str());
    RegDeleteTreeA(HKEY_CURRENT_USER, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\vextorin");
}

}  // namespace Cleanup
