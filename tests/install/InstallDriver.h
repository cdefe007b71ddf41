// What the installation tests look at besides the window itself: pictures of
// the screen and what lands on disk.
#pragma once

#include <windows.h>

#include <string>

#include "tests/support/MessageBoxes.h"

namespace InstallDriver {

// Polls `condition` every 50 ms until it holds or `milliseconds` have passed.
template <typename Condition>
bool WaitUntil(Condition condition, DWORD milliseconds) {
    for (DWORD start = GetTickCount();; Sleep(50)) {
        if (condition()) return true;
        if (GetTickCount() - start >= milliseconds) return false;
    }
}

// Presses the box's OK button with the mouse, and waits for the box to go.
bool PressOk(const MessageBoxes::View& box);

// Saves a picture of the screen as `name`.png in the build tree's screenshots.
void SaveScreenshot(const std::string& name);

// The same with a dialog of setup's moved first to the screen's top left,
// clear of the layered setup window: Wine on Xvfb draws a dialog over it black.
void SaveDialogScreenshot(HWND dialog, const std::string& name);

bool IsFile(const std::string& path);

}  // namespace InstallDriver
