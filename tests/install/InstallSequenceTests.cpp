// What stays fixed once the installation has begun, and what setup settles
// before anything else: the install folder while the bar is paced, the
// uninstall entry when the window is closed at once, and the current folder.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/install/InstallFixture.h"

namespace {

using namespace InstallFixture;

// The box is edited both ways while the bar is paced; the product still goes
// where the box pointed when Install was pressed.
TEST_F(Installation, TypingAndBrowsingWhilePacedLeaveTheInstallFolder) {
    const std::string browsed = "C:\\Quill Browsed";
    const std::string typed = ProposedFolder() + "typed";
    Cleanup::RemovePath(browsed);
    ASSERT_TRUE(CreateDirectoryA(browsed.c_str(), nullptr));
    SetupProcess setup;
    HWND window = Open(setup);
    ASSERT_NE(window, nullptr);
    // The caret waits at the end of the box: the buttons take no focus, so the
    // typing can begin the moment the bar starts.
    Click(window, 编辑框EX_安装路径);
    PressKey(window, VK_END);

    Click(window, 按钮EX_安装按钮);
    ASSERT_TRUE(WaitForPacing(window));
    TypeText(window, L"typed");
    EXPECT_LT(ReadPosition(Control(window, 进度条EX1)), 100) << "typed while the bar was paced";
    EXPECT_EQ(PathText(window), typed);
    int32_t positionWhileBrowsing = 100;
    BrowseTo(setup, window, browsed.c_str(), &positionWhileBrowsing);
    EXPECT_LT(positionWhileBrowsing, 100) << "browsed while the bar was paced";
    EXPECT_EQ(lstrcmpiA(PathText(window).c_str(), (browsed + "\\tolvan\\").c_str()), 0) << PathText(window);

    ASSERT_TRUE(WaitForTryNow(window));
    EXPECT_TRUE(InstallDriver::IsFile(ProposedFolder() + "\\zadirev.rar"));
    EXPECT_TRUE(InstallDriver::IsFile(ProposedFolder() + "\\vextorin.exe"));
    EXPECT_EQ(GetFileAttributesA(typed.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesA((browsed + "\\tolvan").c_str()), INVALID_FILE_ATTRIBUTES);
    ExpectUninstallEntry(ProposedFolder());
    EXPECT_EQ(lstrcmpiA(PathText(window).c_str(), (browsed + "\\tolvan\\").c_str()), 0) << PathText(window);

    Click(window, 按钮EX_立即体验);
    EXPECT_EQ(setup.WaitForExit(15000), 0u);
    ExpectRunningFrom(ProposedFolder());
    Cleanup::RemovePath(browsed);
}

// With no shortcut to make, the installation returns right after starting the
// entry's thread, and a close that is already waiting ends setup at once; the
// entry is whole all the same, as the end of the program waits for the thread.
TEST_F(Installation, ClosingRightAfterInstallingLeavesAllSevenValues) {
    const struct {
        const char* moment;
        bool whilePaced;
    } rows[] = {
        {"Esc while the bar is paced, held until the installation returns", true},
        {"Esc the moment the try-now button shows", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.moment);
        Cleanup::RemoveInstallation();
        SetupProcess setup;
        HWND window = Open(setup);
        ASSERT_NE(window, nullptr);
        Click(window, 选择框EX_系统桌面);
        ASSERT_EQ(ReadChecked(Control(window, 选择框EX_系统桌面)), 0);
        Click(window, 按钮EX_安装按钮);
        ASSERT_TRUE(row.whilePaced ? WaitForPacing(window) : WaitForTryNow(window));
        PressKey(window, VK_ESCAPE);

        EXPECT_EQ(setup.WaitForExit(kInstallTimeout), 0u);
        EXPECT_TRUE(InstallDriver::IsFile(ProposedFolder() + "\\vextorin.exe"));
        ExpectUninstallEntry(ProposedFolder());
        EXPECT_EQ(ValueCount(HKEY_CURRENT_USER, kUninstallKey), 7);
        EXPECT_FALSE(InstallDriver::IsFile(DesktopLink()));
        EXPECT_FALSE(InstallDriver::IsFile(StartMenuLink()));
    }
}

// Started from another folder, setup works in its own: a relative folder typed
// into the box is created, filled and started beside setup.exe, and nothing
// lands in the folder it was started from.
TEST_F(Installation, StartedElsewhereARelativeFolderLandsBesideSetup) {
    const std::string elsewhere = "C:\\Quill Elsewhere";
    const std::string relative = "quill relative";
    const std::string besideSetup = OwnExecutableFolder() + "\\" + relative;
    Cleanup::RemovePath(elsewhere);
    Cleanup::RemovePath(besideSetup);
    ASSERT_TRUE(CreateDirectoryA(elsewhere.c_str(), nullptr));

    SetupProcess setup;
    HWND window = Open(setup, SetupExecutable(), elsewhere);
    ASSERT_NE(window, nullptr);
    TypeFolder(window, L"quill relative");
    ASSERT_EQ(PathText(window), relative);
    Click(window, 按钮EX_安装按钮);
    ASSERT_TRUE(WaitForTryNow(window));

    EXPECT_TRUE(InstallDriver::IsFile(besideSetup + "\\zadirev.rar"));
    EXPECT_TRUE(InstallDriver::IsFile(besideSetup + "\\vextorin.exe"));
    EXPECT_EQ(GetFileAttributesA((elsewhere + "\\" + relative).c_str()), INVALID_FILE_ATTRIBUTES);
    ExpectUninstallEntry(relative);

    Click(window, 按钮EX_立即体验);
    EXPECT_EQ(setup.WaitForExit(15000), 0u);
    ExpectRunningFrom(besideSetup);
    EndInstalledProgram();
    Cleanup::RemovePath(besideSetup);
    Cleanup::RemovePath(elsewhere);
}

}  // namespace
