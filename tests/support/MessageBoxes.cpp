#include "tests/support/MessageBoxes.h"

#include <algorithm>

#include "tests/support/ChildProcess.h"

namespace MessageBoxes {

namespace {

constexpr DWORD kPollMilliseconds = 50;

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
    // Returning FALSE ends the enumeration at the first match; without one, found stays null.
    search->found = window;
    return FALSE;
}

BOOL CALLBACK ReadBoxChild(HWND child, LPARAM parameter) {
    auto* view = reinterpret_cast<View*>(parameter);
    char className[64] = {};
    GetClassNameA(child, className, sizeof className);
    if (lstrcmpiA(className, "Static") != 0 || !IsWindowVisible(child)) return TRUE;
    // The mask leaves only the kind of static control; other style bits would spoil the
    // comparison.
    if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
        if (SendMessageA(child, STM_GETICON, 0, 0) != 0) view->icon = child;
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

bool WaitFor(DWORD processId, DWORD milliseconds, View& view) {
    view = View();
    // #32770 is the window class of dialogs, message boxes included.
    for (DWORD start = GetTickCount(); (view.window = FindProcessWindow(processId, "#32770")) == nullptr;
         Sleep(kPollMilliseconds)) {
        // The unsigned difference survives a wrap of the tick count: from FFFFFFF0 to 10 (hex) is
        // 32 ms.
        if (GetTickCount() - start >= milliseconds) return false;
    }
    Sleep(300);  // let the box finish laying itself out
    char caption[256] = {};
    GetWindowTextA(view.window, caption, sizeof caption);
    view.caption = caption;
    EnumChildWindows(view.window, ReadBoxChild, reinterpret_cast<LPARAM>(&view));
    return true;
}

bool ShowsErrorIcon(const View& view) {
    if (view.icon == nullptr) return false;
    RECT rect = {};
    GetWindowRect(view.icon, &rect);
    for (int attempt = 0; attempt < 100; ++attempt, Sleep(kPollMilliseconds)) {
        HDC screen = GetDC(nullptr);
        int red = 0;
        int total = 0;
        for (LONG y = rect.top; y < rect.bottom; ++y) {
            for (LONG x = rect.left; x < rect.right; ++x) {
                const COLORREF pixel = GetPixel(screen, x, y);
                ++total;
                // Yellow fails here through its high green value.
                if (GetRValue(pixel) >= 160 && GetGValue(pixel) <= 96 && GetBValue(pixel) <= 96) ++red;
            }
        }
        ReleaseDC(nullptr, screen);
        // One fifth must be red: of 32 x 32 = 1024 pixels, at least 205. An empty rectangle would
        // pass as 0 >= 0 without the first condition.
        if (total > 0 && red * 5 >= total) return true;
    }
    return false;
}

std::vector<std::string> RunAnswering(const std::string& program, const std::vector<int>& answers) {
    std::vector<std::string> texts;
    ChildProcess child;
    if (!child.Start(program, "", program.substr(0, program.find_last_of('\\')))) return texts;
    for (DWORD start = GetTickCount(); GetTickCount() - start < 60000;) {
        if (child.WaitForEnd(kPollMilliseconds)) break;
        View box;
        if (!WaitFor(child.Id(), kPollMilliseconds, box)) continue;
        const int answer = answers.empty() ? IDOK : answers[std::min(texts.size(), answers.size() - 1)];
        texts.push_back(box.text);
        PostMessageA(box.window, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), 0);
        // The next box is another window: wait for this one to go first.
        for (int attempt = 0; attempt < 100 && IsWindow(box.window); ++attempt) Sleep(kPollMilliseconds);
    }
    // One that never ends is stopped, so that it holds no file of the test's.
    if (child.IsRunning()) {
        texts.push_back("(did not end)");
        child.End();
    }
    return texts;
}

}  // namespace MessageBoxes
