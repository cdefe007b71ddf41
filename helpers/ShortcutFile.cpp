#include "helpers/ShortcutFile.h"

#include <vector>

#include "helpers/SpecialFolders.h"
#include "platform/Automation.h"
#include "platform/Files.h"

namespace {

const char kShellClass[] = "WshShell";
const char kShellTypeLibrary[] = "wshom.ocx";
const char kLinkExtension[] = ".lnk";
// The shell's generic icon for a target that has no extension of its own.
const char kDefaultIcon[] = "SHELL32.dll,4";

// A name that holds a folder part contributes only its file title, so that the
// link always lands in the desktop folder. A forward slash separates folders
// as well as a backslash does.
Truth HoldsFolderPart(const Text& linkName) {
    return FindText(linkName, "\\") != -1 || FindText(linkName, "/") != -1 ? 1 : 0;
}

Text LinkPathOnDesktop(const Text& linkName) {
    Text desktop = GetFolderPathByNumber(Omitted<SpecialFolderNumber>());
    if (FindText(linkName, kLinkExtension, 1, TextCase::IgnoreAscii) != -1) {
        return desktop + linkName;
    }
    return desktop + linkName + kLinkExtension;
}

// Every piece but the last, each followed by a backslash: the target up to and
// including its last separator, doubled separators kept.
Text WorkingDirectoryOf(const std::vector<Text>& targetPieces) {
    Text workingDirectory;
    for (size_t index = 0; index + 1 < targetPieces.size(); ++index) {
        workingDirectory += targetPieces[index] + "\\";
    }
    return workingDirectory;
}

Text IconLocationFor(const Text& targetPath, const OptionalArgument<Text>& iconLocation) {
    if (iconLocation.IsGiven) return iconLocation.Value;
    if (GetFileExtensionText(targetPath).empty()) return kDefaultIcon;
    return targetPath + ",0";
}

}  // namespace

Truth WriteShortcutFile(Text& linkName, const Text& targetPath,
                        OptionalArgument<Text> arguments, OptionalArgument<Text> iconLocation,
                        OptionalArgument<int32_t> windowStyle,
                        OptionalArgument<Text> description, OptionalArgument<Text> hotkey) {
    if (HoldsFolderPart(linkName)) linkName = GetFileTitleText(linkName, Omitted<Truth>());
    linkName = LinkPathOnDesktop(linkName);
    if (FileExists(linkName)) DeleteFileAt(linkName);

    std::vector<Text> targetPieces = SplitText(targetPath, "\\");
    if (targetPieces.size() < 2) return 0;
    Text workingDirectory = WorkingDirectoryOf(targetPieces);

    AutomationObject object;
    if (!CreateAutomationObject(object, kShellClass, kShellTypeLibrary)) return 0;
    // The shell object goes as soon as it has made the shortcut object.
    object = CallObjectMethod(object, "CreateShortcut", {linkName});
    if (IsEmptyObject(object)) return 0;

    if (!SetObjectProperty(object, "TargetPath", targetPath)) return 0;
    SetObjectProperty(object, "WorkingDirectory", workingDirectory);
    SetObjectProperty(object, "IconLocation", IconLocationFor(targetPath, iconLocation));
    SetObjectProperty(object, "WindowStyle", windowStyle.Value);
    SetObjectProperty(object, "Description", description.Value);
    SetObjectProperty(object, "Arguments", arguments.Value);
    SetObjectProperty(object, "Hotkey", hotkey.Value);

    object = CallObjectMethod(object, "Save", {});
    return 1;
}
