// Stands in for the shell-function library's folder lookup until its own
// definition is part of the platform layer.
#include <shlobj.h>

#include "platform/ShellFunctions.h"
#include "tests/shortcuts/LinkFiles.h"

namespace ShellFunctions {

Text GetSpecialFolderPath(int32_t folderNumber) {
    return folderNumber == 开始菜单组 ? ShellFolder(CSIDL_STARTMENU) : Text();
}

}  // namespace ShellFunctions
