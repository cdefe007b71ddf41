// setup_edge.exe, setup built around a payload whose members have broken
// installations before: folders whose name ends in a trail byte of 0x5C, and a
// member that is unpacked read-only. Driven like setup.exe, with real clicks.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>

#include "setup/SetupWindow.h"
#include "tests/install/InstallDriver.h"
#include "tests/support/Cleanup.h"
#include "tests/support/Scratch.h"
#include "tests/support/SetupWindowProbe.h"

namespace {

using namespace SetupWindowProbe;
using InstallDriver::WaitUntil;

const std::string kCheng = "\xD5\x5C";  // 誠: its trail byte is the code of "\"

std::string ProposedFolder() {
    char path[MAX_PATH] = {};
    SHGetSpecialFolderPathA(nullptr, path, CSIDL_APPDATA, FALSE);
    return std::string(path) + "\\\\tolvan\\";
}

std::string Installed(const std::string& member) {
    std::string bytes;
    return ReadWholeFile(ProposedFolder() + member, bytes) ? bytes : "(missing)";
}

// Starts setup_edge.exe, presses Install, and waits for the try-now button;
// false when a message box came instead.
bool InstallOnce() {
    SetupProcess setup;
    if (!setup.Start(OwnExecutableFolder() + "\\setup_edge.exe")) return false;
    HWND window = FindSetupWindow(setup.Id());
    if (window == nullptr) return false;
    WaitUntil([&] { return !ReadContent(FindControl(window, 编辑框EX_安装路径)).empty(); }, 5000);
    ClickAt(CentreOf(FindControl(window, 按钮EX_安装按钮)));
    MessageBoxes::View box;
    bool installed = WaitUntil(
        [&] {
            return IsShown(FindControl(window, 按钮EX_立即体验)) || MessageBoxes::WaitFor(setup.Id(), 0, box);
        },
        60000);
    installed = installed && IsShown(FindControl(window, 按钮EX_立即体验));
    if (!installed && box.window != nullptr) {
        ADD_FAILURE() << "setup said: " << box.text;
        InstallDriver::PressOk(box);
    }
    PressKey(window, VK_ESCAPE);
    EXPECT_EQ(setup.WaitForExit(10000), 0u);
    return installed;
}

// True where a read-only file refuses to be written over; Wine run as root
// writes it regardless, so the unprivileged run is the one that shows it.
bool ReadOnlyHolds() {
    ScratchFolder folder("read-only-probe");
    std::string probe = folder / "probe";
    HANDLE file = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_READONLY, nullptr);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    file = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    bool holds = file == INVALID_HANDLE_VALUE;
    if (!holds) CloseHandle(file);
    SetFileAttributesA(probe.c_str(), FILE_ATTRIBUTE_NORMAL);
    return holds;
}

class EdgePayload : public ::testing::Test {
protected:
    void SetUp() override { Cleanup::RemoveInstallation(); }
    void TearDown() override { Cleanup::RemoveInstallation(); }
};

TEST_F(EdgePayload, FolderNamesEndingInATrailByteOfBackslashInstall) {
    ASSERT_TRUE(InstallOnce());
    const struct {
        std::string Member, Content;
    } members[] = {
        {"d" + kCheng + "\\z.txt", "z\n"},
        {"d" + kCheng + "\\e" + kCheng + "\\w.txt", "w\n"},
        {"d" + kCheng + "x\\y.txt", "y\n"},
        {"x" + kCheng, "x\n"},
        {"zz-after.txt", "after\n"},
    };
    for (const auto& member : members) EXPECT_EQ(Installed(member.Member), member.Content) << member.Member;
    std::string program;
    ASSERT_TRUE(ReadWholeFile(std::string(EDGE_STAGE) + "\\vextorin.exe", program));
    EXPECT_TRUE(Installed("vextorin.exe") == program);
}

TEST_F(EdgePayload, InstallingTwiceWritesOverTheReadOnlyMember) {
    if (!ReadOnlyHolds()) GTEST_SKIP() << "read-only files are writable here; the unprivileged run checks this";
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("installation " + std::to_string(run));
        ASSERT_TRUE(InstallOnce());
        EXPECT_EQ(Installed("locked.txt"), "read only\n");
        EXPECT_NE(GetFileAttributesA((ProposedFolder() + "locked.txt").c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
        EXPECT_EQ(Installed("zz-after.txt"), "after\n") << "the members after it are unpacked too";
    }
}

}  // namespace
