// The names under which setup installs the product, and under which the
// product's uninstaller and the tests find it again.
#pragma once

namespace ProductNames {

// The installed program, in the installation folder.
inline constexpr char kProgramFile[] = "vextorin.exe";

// Appended to the proposed folder and to a folder chosen in the dialog.
inline constexpr char kSubFolder[] = "\\tolvan\\";

// The product's entry under HKEY_CURRENT_USER.
inline constexpr char kUninstallKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\vextorin";

// The shortcut on the desktop and in the Start menu, by name and as a file.
inline constexpr char kLinkName[] = "Quillmere";
inline constexpr char kLinkFile[] = "Quillmere.lnk";

}  // namespace ProductNames
