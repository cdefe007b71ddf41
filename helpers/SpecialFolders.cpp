/*
 * Wraps Windows path queries that write into fixed buffers and returns their results as texts. A
 * folder number goes first to the shell's table and, if it has no entry there, to the direct
 * system calls. Title lookup relies on GetFileExtensionText to know how much to cut off.
 */
#include "helpers/SpecialFolders.h"

#include <windows.h>
#include <commdlg.h>
#include <shlobj.h>
#include <shlwapi.h>

namespace {

constexpr int32_t kFolderBufferSize = MAX_PATH;
constexpr int32_t kTitleBufferSize = 256;
constexpr int kNoShellFolder = -1;

int ShellFolderId(SpecialFolderNumber number) {
    switch (number) {
        case 1: return CSIDL_PERSONAL;
        case 2: return CSIDL_FAVORITES;
        case 3: return CSIDL_DESKTOPDIRECTORY;
        case 4: return CSIDL_FONTS;
        case 5: return CSIDL_STARTMENU;
        case 6: return CSIDL_PROGRAMS;
        case 7: return CSIDL_STARTUP;
        case 8: return CSIDL_APPDATA;
        case 12: return CSIDL_INTERNET_CACHE;
        default: return kNoShellFolder;
    }
}

// Writes the folder into `buffer`; true on the platform's success.
Truth QueryFolder(SpecialFolderNumber number, char* buffer) {
    int shellFolder = ShellFolderId(number);
    if (shellFolder != kNoShellFolder) {
        // FALSE means a missing folder is not created by asking for it.
        return SHGetSpecialFolderPathA(nullptr, buffer, shellFolder, FALSE) ? 1 : 0;
    }
    switch (number) {
        case 9: return GetWindowsDirectoryA(buffer, kFolderBufferSize) > 0 ? 1 : 0;
        case 10: return GetSystemDirectoryA(buffer, kFolderBufferSize) > 0 ? 1 : 0;
        case 11: return GetTempPathA(kFolderBufferSize, buffer) > 0 ? 1 : 0;
        default: return 0;
    }
}

}  // namespace

Text GetFolderPathByNumber(OptionalArgument<SpecialFolderNumber> folderNumber) {
    Text buffer = SpaceText(kFolderBufferSize);
    SpecialFolderNumber number = folderNumber.Value == 0 ? 3 : folderNumber.Value;
    if (!QueryFolder(number, &buffer[0])) return Text();

    // Byte-wise on purpose: a last character whose trail byte is 0x5C counts.
    Text path = BytesToText(buffer.data(), buffer.size());
    // A drive root such as "C:\" already ends in a backslash and stays as it is, while
    // "C:\Windows" gains one.
    if (RightText(path, 1) != "\\") path += "\\";
    return path;
}

Text GetFileTitleText(const Text& filePath, OptionalArgument<Truth> keepExtension) {
    Text buffer = SpaceText(kTitleBufferSize);
    // Zero is success here; a positive answer is the buffer size needed and a negative one an
    // invalid name.
    if (GetFileTitleA(filePath.c_str(), &buffer[0], kTitleBufferSize) != 0) return Text();

    Text title = BytesToText(buffer.data(), buffer.size());
    if (keepExtension.IsGiven && keepExtension.Value) return title;
    // Only the last extension goes: the title "setup.tar.gz" has 12 bytes less 3, leaving
    // "setup.tar".
    return LeftText(title, TextLength(title) - TextLength(GetFileExtensionText(title)));
}

Text GetFileExtensionText(const Text& filePath) {
    return Text(PathFindExtensionA(filePath.c_str()));
}
