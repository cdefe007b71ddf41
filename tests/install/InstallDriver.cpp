#include "tests/install/InstallDriver.h"

#include "tests/window/SetupWindowProbe.h"

namespace InstallDriver {

bool PressOk(const MessageBoxes::View& box) {
    HWND ok = GetDlgItem(box.window, IDOK);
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
    if (CreateProcessA("Z:\\bin\\sh", &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &info)) {
        WaitForSingleObject(info.hProcess, 20000);
        CloseHandle(info.hProcess);
        CloseHandle(info.hThread);
    }
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bytes.clear();
    char buffer[65536];
    DWORD read = 0;
    BOOL ok = TRUE;
    while ((ok = ReadFile(file, buffer, sizeof buffer, &read, nullptr)) && read > 0) bytes.append(buffer, read);
    CloseHandle(file);
    return ok != FALSE;
}

bool IsFile(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace InstallDriver
