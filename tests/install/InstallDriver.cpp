#include "tests/install/InstallDriver.h"

#include <shellapi.h>

#include "tests/window/SetupWindowProbe.h"

namespace InstallDriver {

namespace {

struct WindowSearch {
    DWORD processId;
    const char* className;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char className[64] = {};
    GetClassNameA(window, className, sizeof className);
    if (owner != search->processId || !IsWindowVisible(window) ||
        lstrcmpiA(className, search->className) != 0) {
        return TRUE;
    }
    search->found = window;
    return FALSE;
}

BOOL CALLBACK ReadBoxChild(HWND child, LPARAM parameter) {
    auto* view = reinterpret_cast<MessageBoxView*>(parameter);
    char className[64] = {};
    GetClassNameA(child, className, sizeof className);
    if (lstrcmpiA(className, "Static") != 0 || !IsWindowVisible(child)) return TRUE;
    if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
        view->hasIcon = view->hasIcon || SendMessageA(child, STM_GETICON, 0, 0) != 0;
    } else {
        char text[1024] = {};
        GetWindowTextA(child, text, sizeof text);
        view->text += text;
    }
    return TRUE;
}

}  // namespace

HWND FindProcessWindow(DWORD processId, const char* className) {
    WindowSearch search{processId, className, nullptr};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool WaitForMessageBox(DWORD processId, DWORD milliseconds, MessageBoxView& view) {
    if (!WaitUntil([&] { return (view.window = FindProcessWindow(processId, "#32770")) != nullptr; },
                   milliseconds)) {
        return false;
    }
    Sleep(300);  // let the box finish laying itself out
    char caption[256] = {};
    GetWindowTextA(view.window, caption, sizeof caption);
    view.caption = caption;
    view.text.clear();
    view.hasIcon = false;
    EnumChildWindows(view.window, ReadBoxChild, reinterpret_cast<LPARAM>(&view));
    return true;
}

bool PressOk(const MessageBoxView& view) {
    HWND ok = GetDlgItem(view.window, IDOK);
    if (ok == nullptr) return false;
    SetupWindowProbe::ClickAt(SetupWindowProbe::CentreOf(ok));
    return WaitUntil([&] { return !IsWindow(view.window); }, 5000);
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

void RemovePath(const std::string& path) {
    std::string list = path;
    while (!list.empty() && list.back() == '\\') list.pop_back();
    if (GetFileAttributesA(list.c_str()) == INVALID_FILE_ATTRIBUTES) return;
    list.push_back('\0');  // a list of one, ended by a second zero
    SHFILEOPSTRUCTA operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = list.c_str();
    operation.fFlags = FOF_NO_UI;
    SHFileOperationA(&operation);
}

}  // namespace InstallDriver
