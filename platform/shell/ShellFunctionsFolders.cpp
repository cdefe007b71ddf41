// Numbered special folders of the shell-function library.
#include <windows.h>
#include <shlobj.h>

#include "platform/shell/ShellFunctions.h"
#include "platform/shell/SpecialFolderTable.h"

namespace ShellFunctions {

namespace {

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
    // The library takes 1 to 11; the table's 12 is the folder helper's alone.
    if (folderNumber < 我的文档 || folderNumber > 临时文件目录) return Text();
    const SpecialFolderRow* row = FindSpecialFolder(folderNumber);
    if (row == nullptr) return Text();
    switch (row->Source) {
        case FolderSource::Shell:
            if (SHGetSpecialFolderPathA(nullptr, path, row->ShellFolderId, FALSE)) length = lstrlenA(path);
            break;
        case FolderSource::WindowsFolder: length = GetWindowsDirectoryA(path, MAX_PATH); break;
        case FolderSource::SystemFolder: length = GetSystemDirectoryA(path, MAX_PATH); break;
        case FolderSource::TemporaryFolder: length = GetTempPathA(MAX_PATH, path); break;
    }
    // A length beyond the buffer is the size the platform wanted, not a path.
    if (length > MAX_PATH) length = 0;
    return WithBackslash(path, length);
}

}  // namespace ShellFunctions
