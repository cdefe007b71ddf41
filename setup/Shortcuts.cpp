#include "setup/Shortcuts.h"

#include "helpers/ShortcutFile.h"
#include "platform/shell/ShellFunctions.h"
#include "setup/Globals.h"
#include "setup/ProductNames.h"

namespace {

const char kLinkDescription[] = "Quillmere，让装修更简单";

// Joined byte for byte: a folder that ends in a backslash gives two in a row.
Text InstalledProgramPath() { return InstallFolder + "\\" + ProductNames::kProgramFile; }

}  // namespace

void CreateStartMenuShortcut() {
    Text linkPath = ShellFunctions::GetSpecialFolderPath(ShellFunctions::开始菜单组) +
                    ProductNames::kLinkFile;
    Text target = InstalledProgramPath();
    const Text noText;
    ShellFunctions::CreateShortCut(linkPath, target, kLinkDescription,
                                   OptionalArgument<const Text&>{noText, 0},
                                   OptionalArgument<const Text&>{noText, 0});
}

void CreateDesktopShortcut() {
    Text linkName = ProductNames::kLinkName;
    Text target = InstalledProgramPath();
    WriteShortcutFile(linkName, target, Omitted<Text>(), Omitted<Text>(), Omitted<int32_t>(),
                      Given<Text>(kLinkDescription), Omitted<Text>());
}
