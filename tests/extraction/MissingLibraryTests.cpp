/*
 * Starts a helper program in a folder without unrar.dll and follows it from its error box to its
 * end. The order of the checks carries the test: the marker file has to be absent while the box is
 * up and present once the process has ended, which ties the exit callback to the dismissal.
 */
#include <windows.h>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/Runtime.h"
#include "tests/support/MessageBoxes.h"

namespace {

// How long the child gets to show its box and to end; generous for a cold Wine.
constexpr DWORD kPatienceMilliseconds = 60000;

// An assertion that fails leaves the test early, and the destructor then ends a child still
// waiting at its box.
struct ChildProcess {
    PROCESS_INFORMATION info = {};
    ~ChildProcess() {
        if (info.hProcess == nullptr) return;
        // A wait of zero only asks whether the process is still running.
        if (WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info.hProcess, 1);
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
    }
};

TEST(MissingRarLibrary, ReportsTheErrorAndEndsWithMinusOneThroughTheExitCallback) {
    const Text childFolder = OwnExecutableFolder() + "\\missing-library";
    const Text childPath = childFolder + "\\rar_missing_library_child.exe";
    ASSERT_EQ(GetFileAttributesA((childFolder + "\\unrar.dll").c_str()), INVALID_FILE_ATTRIBUTES)
        << "the child's folder must hold no unrar.dll";

    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof temp, temp);
    const Text marker = Text(temp) + "rar-missing-marker-" + std::to_string(GetCurrentProcessId());
    // A marker left by an earlier process with the same id would spoil the check for its absence.
    DeleteFileA(marker.c_str());

    // Quoted because either path may contain spaces.
    Text commandLine = "\"" + childPath + "\" \"" + marker + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    ChildProcess child;
    ASSERT_TRUE(CreateProcessA(childPath.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                               childFolder.c_str(), &startup, &child.info));

    MessageBoxes::View box;
    ASSERT_TRUE(MessageBoxes::WaitFor(child.info.dwProcessId, kPatienceMilliseconds, box))
        << "no message box appeared";
    EXPECT_EQ(box.caption, "信息：");
    EXPECT_NE(box.text.find("unrar.dll"), Text::npos) << box.text;
    ASSERT_NE(box.icon, nullptr) << "the box shows an icon";
    EXPECT_TRUE(MessageBoxes::ShowsErrorIcon(box)) << "the icon is the error icon";
    EXPECT_EQ(GetFileAttributesA(marker.c_str()), INVALID_FILE_ATTRIBUTES) << "nothing ends before the box is dismissed";

    // Posted, not sent, so the test doesn't wait inside the child's message handling.
    PostMessageA(box.window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    ASSERT_EQ(WaitForSingleObject(child.info.hProcess, kPatienceMilliseconds), WAIT_OBJECT_0);
    DWORD exitCode = 0;
    GetExitCodeProcess(child.info.hProcess, &exitCode);
    // The exit code -1 read as an unsigned DWORD.
    EXPECT_EQ(exitCode, 0xFFFFFFFFu);
    EXPECT_NE(GetFileAttributesA(marker.c_str()), INVALID_FILE_ATTRIBUTES) << "the exit callback ran";
    DeleteFileA(marker.c_str());
}

}  // namespace
