#include "setup/Shortcuts.h"

#include "helpers/ShortcutFile.h"
#include "platform/shell/ShellFunctions.h"
#include "setup/Globals.h"

namespace {

const char kStartMenuLinkFile[] = "Quillmere.lnk";
const char kDesktopLinkName[] = "Quillmere";
const char kProgramFile[] = "\\vextorin.exe";
const char kLinkDescription[] = "Quillmere，让装修更简单";

// Joined byte for byte: a folder that ends in a backslash gives two in a row.
Text InstalledProgramPath() { return InstallFolder + kProgramFile; }

}  // namespace

void CreateStartMenuShortcut() {
    Text linkPath = ShellFunctions::GetSpecialFolderPath(ShellFunctions::开始菜单组) +
                    kStartMenuLinkFile;
    Text target = InstalledProgramPath();
    const Text noText;
    ShellFunctions::CreateShortCut(linkPath, target, kLinkDescription,
                                   OptionalArgument<const Text&>{noText, 0},
                                   OptionalArgument<const Text&>{noText, 0});
}

void CreateDesktopShortcut() {
    Text linkName = kDesktopLinkName;
    Text target = InstalledProgramPath();
    WriteShortcutFile(linkName, target, Omitted<Text>(), Omitted<Text>(), Omitted<int32_t>(),
                      Given<Text>(kLinkDescription), Omitted<Text>());
}
