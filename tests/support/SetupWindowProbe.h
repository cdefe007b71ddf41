// Drives a running setup.exe from a test process in the same Wine session:
// starts it, finds its window and controls by their stored names, reads their
// state as ExUi.h publishes it, and sends real mouse and key input.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "platform/exui/ExUi.h"
#include "platform/Runtime.h"
#include "platform/TextConversion.h"
#include "tests/support/ChildProcess.h"

namespace SetupWindowProbe {

// setup.exe beside the test program (both land in the same output folder).
inline std::string SetupExecutable() { return OwnExecutableFolder() + "\\setup.exe"; }

// A started setup.exe; ended on the way out if it is still running.
class SetupProcess {
public:
    // Started in `currentFolder`, or in the executable's own folder when none is given.
    bool Start(const std::string& executable = SetupExecutable(), const std::string& currentFolder = "") {
        std::string folder =
            currentFolder.empty() ? executable.substr(0, executable.find_last_of('\\')) : currentFolder;
        if (!process_.Start(executable, "", folder)) return false;
        // Idle once the created handler has run and the message loop waits.
        WaitForInputIdle(process_.Handle(), 20000);
        return true;
    }

    DWORD Id() const { return process_.Id(); }

    // The exit code, or STILL_ACTIVE when it has not ended within the time.
    DWORD WaitForExit(DWORD milliseconds) {
        return process_.WaitForEnd(milliseconds) ? process_.ExitCode() : STILL_ACTIVE;
    }

private:
    ChildProcess process_;
};

struct WindowSearch {
    DWORD ProcessId;
    HWND Found;
};

inline BOOL CALLBACK MatchHost(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    char className[64] = {};
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    GetClassNameA(window, className, sizeof className);
    if (owner == search->ProcessId && lstrcmpA(className, ExUi::kHostClass) == 0 && IsWindowVisible(window)) {
        search->Found = window;
        return FALSE;
    }
    return TRUE;
}

// The skin host of the process, waiting for it to appear.
inline HWND FindSetupWindow(DWORD processId, DWORD milliseconds = 20000) {
    for (DWORD waited = 0; waited <= milliseconds; waited += 100) {
        WindowSearch search{processId, nullptr};
        EnumWindows(MatchHost, reinterpret_cast<LPARAM>(&search));
        if (search.Found != nullptr) return search.Found;
        Sleep(100);
    }
    return nullptr;
}

struct ControlSearch {
    const char* Name;
    HWND Found;
};

inline BOOL CALLBACK MatchControl(HWND child, LPARAM parameter) {
    auto* search = reinterpret_cast<ControlSearch*>(parameter);
    auto atom = static_cast<ATOM>(reinterpret_cast<uintptr_t>(GetPropA(child, ExUi::kNameProperty)));
    char name[256] = {};
    if (atom != 0 && GlobalGetAtomNameA(atom, name, sizeof name) > 0 && lstrcmpA(name, search->Name) == 0) {
        search->Found = child;
        return FALSE;
    }
    return TRUE;
}

// A control of the window by its stored name, or null.
inline HWND FindControl(HWND window, const char* name) {
    ControlSearch search{name, nullptr};
    EnumChildWindows(window, MatchControl, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

// `内容` of an edit box, as GBK. The text crosses the process boundary as
// UTF-16, which keeps two-byte characters whole.
inline std::string ReadContent(HWND control) {
    HWND edit = FindWindowExA(control, nullptr, "Edit", nullptr);
    if (edit == nullptr) return std::string();
    wchar_t text[4096] = {};
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(edit, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000,
                        &copied);
    char bytes[8192] = {};
    WideCharToMultiByte(kGbkCodePage, 0, text, -1, bytes, sizeof bytes, nullptr, nullptr);
    return std::string(bytes);
}

inline int32_t ReadPosition(HWND control) {
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(GetPropA(control, ExUi::kPositionProperty)));
}

inline int32_t ReadChecked(HWND control) {
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(GetPropA(control, ExUi::kCheckedProperty)));
}

inline bool IsShown(HWND control) { return IsWindowVisible(control) != FALSE; }
inline bool IsDisabled(HWND control) { return IsWindowEnabled(control) == FALSE; }

// A control's place relative to the window's client area, which is the whole
// window as the skin has no frame.
inline RECT PlaceInWindow(HWND window, HWND control) {
    RECT outer{}, inner{};
    GetWindowRect(window, &outer);
    GetWindowRect(control, &inner);
    OffsetRect(&inner, -outer.left, -outer.top);
    return inner;
}

// A point of the window given relative to its top left corner.
inline POINT OnScreen(HWND window, int x, int y) {
    RECT place{};
    GetWindowRect(window, &place);
    return POINT{place.left + x, place.top + y};
}

inline POINT CentreOf(HWND control) {
    RECT place{};
    GetWindowRect(control, &place);
    return POINT{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

inline void MoveMouse(POINT screen) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = screen.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = screen.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
    Sleep(100);
}

inline void MouseButton(bool down) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    SendInput(1, &input, sizeof input);
    Sleep(100);
}

inline void ClickAt(POINT screen) {
    MoveMouse(screen);
    MouseButton(true);
    MouseButton(false);
    Sleep(300);
}

inline void DragFromTo(POINT from, POINT to) {
    MoveMouse(from);
    MouseButton(true);
    MoveMouse(POINT{(from.x + to.x) / 2, (from.y + to.y) / 2});
    MoveMouse(to);
    MouseButton(false);
    Sleep(300);
}

// Keys go to the foreground window: make sure it is setup's before typing, as
// windows of other programs may come and go meanwhile.
inline void BringToFront(HWND window) {
    for (int attempt = 0; attempt < 50 && GetForegroundWindow() != window; ++attempt) {
        SetForegroundWindow(window);
        Sleep(100);
    }
    Sleep(100);
}

inline void PressKey(HWND window, WORD key) {
    BringToFront(window);
    INPUT input[2]{};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = key;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof input[0]);
    Sleep(300);
}

// Types characters as a keyboard with an input method would deliver them.
inline void TypeText(HWND window, const wchar_t* text) {
    BringToFront(window);
    for (const wchar_t* c = text; *c != 0; ++c) {
        INPUT input[2]{};
        input[0].type = input[1].type = INPUT_KEYBOARD;
        input[0].ki.wScan = input[1].ki.wScan = *c;
        input[0].ki.dwFlags = KEYEVENTF_UNICODE;
        input[1].ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
        SendInput(2, input, sizeof input[0]);
    }
    Sleep(300);
}

}  // namespace SetupWindowProbe
