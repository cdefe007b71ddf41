// The installed product's shortcuts; neither reports anything, a link that
// cannot be made is simply missing.
#pragma once

// "Quillmere.lnk" in the user's Start menu folder, through the shell-function
// library.
void CreateStartMenuShortcut();

// "Quillmere.lnk" on the desktop, through the shortcut-file writer.
void CreateDesktopShortcut();
