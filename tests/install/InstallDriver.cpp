#include "tests/install/InstallDriver.h"

#include "tests/support/SetupWindowProbe.h"

namespace InstallDriver {

bool PressOk(const MessageBoxes::View& box) {
    HWND ok = GetDlgItem(box.window, IDOK);
    // A box without an OK button counts as not pressed.
    if (ok == nullptr) return false;
    SetupWindowProbe::ClickAt(SetupWindowProbe::CentreOf(ok));
    return WaitUntil([&] { return !IsWindow(box.window); }, 5000);
}

void SaveScreenshot(const std::string& name) {
    // The screen belongs to the X server; its own tools take the picture, and
    // Wine starts them like any other program.
    std::string folder = SCREENSHOT_FOLDER;
    std::string command = "/bin/sh -c \"mkdir -p '" + folder + "' && xwd -root -silent | convert xwd:- '" +
                          folder + "/" + name + ".png'\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // A failed start is passed over, so a missing picture does not fail a test; a started shell
    // gets up to 20 seconds.
    if (CreateProcessA("Z:\\bin\\sh", &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &info)) {
        WaitForSingleObject(info.hProcess, 20000);
        CloseHandle(info.hProcess);
        CloseHandle(info.hThread);
    }
}

void SaveDialogScreenshot(HWND dialog, const std::string& name) {
    SetWindowPos(dialog, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Sleep(500);
    SaveScreenshot(name);
}

bool IsFile(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace InstallDriver
