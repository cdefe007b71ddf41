// Numbered special folders of the shell-function library.
#include <windows.h>
#include <shlobj.h>

#include "platform/shell/ShellFunctions.h"

namespace ShellFunctions {

namespace {

// The shell's numbers for folders 1 to 8, in order.
constexpr int kShellFolders[] = {
    CSIDL_PERSONAL, CSIDL_FAVORITES, CSIDL_DESKTOPDIRECTORY, CSIDL_FONTS,
    CSIDL_STARTMENU, CSIDL_PROGRAMS, CSIDL_STARTUP, CSIDL_APPDATA,
};

Text WithBackslash(const char* path, UINT length) {
    if (length == 0) return Text();
    Text text(path, length);
    // A backslash that is the trail byte of a two-byte character does not count.
    if (LastSeparator(text) != TextLength(text) - 1) text += '\\';
    return text;
}

}  // namespace

Text GetSpecialFolderPath(int32_t folderNumber) {
    char path[MAX_PATH + 1] = {};
    UINT length = 0;
    if (folderNumber >= 1 && folderNumber <= 8) {
        if (SHGetSpecialFolderPathA(nullptr, path, kShellFolders[folderNumber - 1], FALSE)) {
            length = lstrlenA(path);
        }
    } else if (folderNumber == Windows安装目录) {
        length = GetWindowsDirectoryA(path, MAX_PATH);
    } else if (folderNumber == Windows系统目录) {
        length = GetSystemDirectoryA(path, MAX_PATH);
    } else if (folderNumber == 临时文件目录) {
        length = GetTempPathA(MAX_PATH, path);
    }
    // A length beyond the buffer is the size the platform wanted, not a path.
    if (length > MAX_PATH) length = 0;
    return WithBackslash(path, length);
}

}  // namespace ShellFunctions
