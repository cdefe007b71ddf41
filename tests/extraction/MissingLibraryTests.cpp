#include <windows.h>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/Runtime.h"

namespace {

// How long the child gets to show its box and to end; generous for a cold Wine.
constexpr DWORD kPatienceMilliseconds = 60000;
constexpr DWORD kPollMilliseconds = 100;

struct ChildProcess {
    PROCESS_INFORMATION info = {};
    ~ChildProcess() {
        if (info.hProcess == nullptr) return;
        if (WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info.hProcess, 1);
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
    }
};

struct BoxSearch {
    DWORD processId;
    HWND box;
};

BOOL CALLBACK FindBoxOfProcess(HWND window, LPARAM parameter) {
    BoxSearch* search = reinterpret_cast<BoxSearch*>(parameter);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    char className[64] = {};
    GetClassNameA(window, className, sizeof className);
    if (processId != search->processId || strcmp(className, "#32770") != 0) return TRUE;
    search->box = window;
    return FALSE;
}

HWND WaitForBox(const ChildProcess& child) {
    for (DWORD waited = 0; waited < kPatienceMilliseconds; waited += kPollMilliseconds) {
        BoxSearch search = {child.info.dwProcessId, nullptr};
        EnumWindows(FindBoxOfProcess, reinterpret_cast<LPARAM>(&search));
        if (search.box != nullptr && IsWindowVisible(search.box)) return search.box;
        if (WaitForSingleObject(child.info.hProcess, kPollMilliseconds) == WAIT_OBJECT_0) return nullptr;
    }
    return nullptr;
}

Text WindowText(HWND window) {
    char text[1024] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

struct BoxParts {
    HWND icon;
    Text message;
};

BOOL CALLBACK CollectBoxParts(HWND control, LPARAM parameter) {
    BoxParts* parts = reinterpret_cast<BoxParts*>(parameter);
    char className[64] = {};
    GetClassNameA(control, className, sizeof className);
    if (_stricmp(className, "Static") != 0) return TRUE;
    if ((GetWindowLongA(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
        if (IsWindowVisible(control)) parts->icon = control;
    } else {
        parts->message += WindowText(control);
    }
    return TRUE;
}

// The error icon is the red one: the warning icon is yellow, the others blue.
bool ShowsRedIcon(HWND icon) {
    RECT rect = {};
    GetWindowRect(icon, &rect);
    for (DWORD waited = 0; waited < kPatienceMilliseconds; waited += kPollMilliseconds) {
        HDC screen = GetDC(nullptr);
        int red = 0;
        int total = 0;
        for (LONG y = rect.top; y < rect.bottom; ++y) {
            for (LONG x = rect.left; x < rect.right; ++x) {
                const COLORREF pixel = GetPixel(screen, x, y);
                ++total;
                if (GetRValue(pixel) >= 160 && GetGValue(pixel) <= 96 && GetBValue(pixel) <= 96) ++red;
            }
        }
        ReleaseDC(nullptr, screen);
        if (total > 0 && red * 5 >= total) return true;
        Sleep(kPollMilliseconds);
    }
    return false;
}

TEST(MissingRarLibrary, ReportsTheErrorAndEndsWithMinusOneThroughTheExitCallback) {
    const Text childFolder = OwnExecutableFolder() + "\\missing-library";
    const Text childPath = childFolder + "\\rar_missing_library_child.exe";
    ASSERT_EQ(GetFileAttributesA((childFolder + "\\unrar.dll").c_str()), INVALID_FILE_ATTRIBUTES)
        << "the child's folder must hold no unrar.dll";

    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof temp, temp);
    const Text marker = Text(temp) + "rar-missing-marker-" + std::to_string(GetCurrentProcessId());
    DeleteFileA(marker.c_str());

    Text commandLine = "\"" + childPath + "\" \"" + marker + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    ChildProcess child;
    ASSERT_TRUE(CreateProcessA(childPath.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                               childFolder.c_str(), &startup, &child.info));

    HWND box = WaitForBox(child);
    ASSERT_NE(box, nullptr) << "no message box appeared";
    EXPECT_EQ(WindowText(box), "信息：");
    BoxParts parts = {};
    EnumChildWindows(box, CollectBoxParts, reinterpret_cast<LPARAM>(&parts));
    EXPECT_NE(parts.message.find("unrar.dll"), Text::npos) << parts.message;
    ASSERT_NE(parts.icon, nullptr) << "the box shows an icon";
    EXPECT_TRUE(ShowsRedIcon(parts.icon)) << "the icon is the error icon";
    EXPECT_EQ(GetFileAttributesA(marker.c_str()), INVALID_FILE_ATTRIBUTES) << "nothing ends before the box is dismissed";

    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    ASSERT_EQ(WaitForSingleObject(child.info.hProcess, kPatienceMilliseconds), WAIT_OBJECT_0);
    DWORD exitCode = 0;
    GetExitCodeProcess(child.info.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0xFFFFFFFFu);
    EXPECT_NE(GetFileAttributesA(marker.c_str()), INVALID_FILE_ATTRIBUTES) << "the exit callback ran";
    DeleteFileA(marker.c_str());
}

}  // namespace
