// The one table of numbered special folders, shared by the shell-function
// library's GetSpecialFolderPath and the folder helpers' GetFolderPathByNumber.
// Each routine keeps its own range of numbers and its own way of reading the
// platform's answer.
#pragma once

#include <cstdint>

// Where a numbered folder's path comes from.
enum class FolderSource { Shell, WindowsFolder, SystemFolder, TemporaryFolder };

struct SpecialFolderRow {
    int32_t Number;
    FolderSource Source;
    int32_t ShellFolderId;  // the CSIDL number, for FolderSource::Shell only
};

// The internet cache folder: in the table, but outside the shell-function
// library's 1 to 11.
constexpr int32_t kInternetCacheFolder = 12;

// The row of `folderNumber`, or null for a number that names no folder.
const SpecialFolderRow* FindSpecialFolder(int32_t folderNumber);
