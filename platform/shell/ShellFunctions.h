// The shell-function library: special folders, the folder dialog, shell links.
#pragma once

#include <cstdint>

#include "platform/Text.h"

namespace ShellFunctions {

// Folder numbers of GetSpecialFolderPath.
enum SpecialFolder : int32_t {
    我的文档 = 1,
    我的收藏夹 = 2,
    系统桌面 = 3,
    系统字体 = 4,
    开始菜单组 = 5,
    程序组 = 6,
    启动组 = 7,
    程序数据目录 = 8,
    Windows安装目录 = 9,
    Windows系统目录 = 10,
    临时文件目录 = 11,
};

// The numbered special folder (1 to 11) as a path that always ends in a
// backslash, or the empty text.
Text GetSpecialFolderPath(int32_t folderNumber);

// The system's folder dialog rooted at the desktop; the chosen folder's
// file-system path as Windows gives it, or the empty text.
Text BrowseForFolder(const Text& prompt, OptionalArgument<Truth> includeFiles);

// A shell link at `linkFile` to `target` with show command SW_SHOW and
// `description`; the command line and working directory only when given. ".lnk"
// is appended only to a path that holds no dot. True when it was saved.
Truth CreateShortCut(const Text& linkFile, const Text& target, const Text& description,
                     OptionalArgument<const Text&> commandLine,
                     OptionalArgument<const Text&> workingDirectory);

}  // namespace ShellFunctions
