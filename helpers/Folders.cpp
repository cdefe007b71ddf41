#include "helpers/Folders.h"

#include <shlwapi.h>

#include "platform/SystemLibraries.h"

namespace {

using MakeSureDirectoryPathExistsFunction = BOOL(WINAPI*)(PCSTR);

}  // namespace

Truth FolderExists(const Text& folderPath) { return PathIsDirectoryA(folderPath.c_str()); }

Truth EnsureFolderExists(Text& folderPath) {
    if (RightText(folderPath, 1) != "\\") folderPath += '\\';
    // The ANSI folder functions stop at MAX_PATH, and MakeSureDirectoryPathExists
    // copies each level into a buffer of that size: a longer path cannot be made.
    if (TextLength(folderPath) >= MAX_PATH) return 0;

    LoadedModule dbghelp = LoadSystemLibrary("dbghelp.dll");
    auto makeSure = BoundFunction<MakeSureDirectoryPathExistsFunction>(
        dbghelp.get(), "MakeSureDirectoryPathExists");
    if (makeSure == nullptr) return 0;
    return makeSure(folderPath.c_str());
}
