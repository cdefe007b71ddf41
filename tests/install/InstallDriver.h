// What the installation tests look at besides the window itself: the message
// boxes setup shows, pictures of the screen, and what lands on disk.
#pragma once

#include <windows.h>

#include <string>

namespace InstallDriver {

// Polls `condition` every 50 ms until it holds or `milliseconds` have passed.
template <typename Condition>
bool WaitUntil(Condition condition, DWORD milliseconds) {
    for (DWORD start = GetTickCount();; Sleep(50)) {
        if (condition()) return true;
        if (GetTickCount() - start >= milliseconds) return false;
    }
}

// A visible top-level window of `processId` with the class `className`.
HWND FindProcessWindow(DWORD processId, const char* className);

// A message box of `processId` as the user sees it.
struct MessageBoxView {
    HWND window = nullptr;
    std::string caption;
    std::string text;
    bool hasIcon = false;
};
bool WaitForMessageBox(DWORD processId, DWORD milliseconds, MessageBoxView& view);

// Presses the box's OK button with the mouse, and waits for the box to go.
bool PressOk(const MessageBoxView& view);

// Saves a picture of the screen as `name`.png in the build tree's screenshots.
void SaveScreenshot(const std::string& name);

bool ReadWholeFile(const std::string& path, std::string& bytes);
bool IsFile(const std::string& path);
// Removes a file or a folder with everything in it.
void RemovePath(const std::string& path);

}  // namespace InstallDriver
