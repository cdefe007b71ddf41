#include "helpers/SpecialFolders.h"

#include <windows.h>
#include <commdlg.h>
#include <shlobj.h>
#include <shlwapi.h>

#include "platform/shell/SpecialFolderTable.h"

namespace {

constexpr int32_t kFolderBufferSize = MAX_PATH;
constexpr int32_t kTitleBufferSize = 256;
// Writes the folder into `buffer`; true on the platform's success.
Truth QueryFolder(SpecialFolderNumber number, char* buffer) {
    const SpecialFolderRow* row = FindSpecialFolder(number);
    if (row == nullptr) return 0;
    switch (row->Source) {
        case FolderSource::Shell:
            return SHGetSpecialFolderPathA(nullptr, buffer, row->ShellFolderId, FALSE) ? 1 : 0;
        case FolderSource::WindowsFolder:
            return GetWindowsDirectoryA(buffer, kFolderBufferSize) > 0 ? 1 : 0;
        case FolderSource::SystemFolder:
            return GetSystemDirectoryA(buffer, kFolderBufferSize) > 0 ? 1 : 0;
        case FolderSource::TemporaryFolder:
            return GetTempPathA(kFolderBufferSize, buffer) > 0 ? 1 : 0;
    }
    return 0;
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
