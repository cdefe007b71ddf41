// Writes the product's two links for an install folder that ends in a
// backslash and prints where they are, one path a line, for a reader of .lnk
// files outside Windows.
#include <objbase.h>

#include <cstdio>

#include <shlobj.h>

#include "setup/Globals.h"
#include "setup/Shortcuts.h"
#include "tests/support/LinkFiles.h"

int main() {
    ComScope com;
    InstallFolder = "C:\\Apps\\tolvan\\";
    CreateStartMenuShortcut();
    CreateDesktopShortcut();
    std::printf("%sQuillmere.lnk\n", ShellFolder(CSIDL_STARTMENU).c_str());
    std::printf("%sQuillmere.lnk\n", ShellFolder(CSIDL_DESKTOPDIRECTORY).c_str());
    return 0;
}
