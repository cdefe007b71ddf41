#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include "setup/Globals.h"
#include "setup/ProductNames.h"
#include "setup/Shortcuts.h"
#include "tests/support/LinkFiles.h"

namespace {

const Text kDescription = "Quillmere，让装修更简单";

class ShortcutRequests : public ::testing::Test {
protected:
    void SetUp() override {
        startMenuLink_ = ShellFolder(CSIDL_STARTMENU) + ProductNames::kLinkFile;
        desktopLink_ = ShellFolder(CSIDL_DESKTOPDIRECTORY) + ProductNames::kLinkFile;
        Clean();
    }
    void TearDown() override {
        Clean();
        InstallFolder = Text();
    }
    void Clean() {
        for (const Text& path : {startMenuLink_, desktopLink_, startMenuLink_ + ".bin",
                                 desktopLink_ + ".bin"}) {
            DeleteFileA(path.c_str());
        }
    }

    ComScope com_;
    Text startMenuLink_;
    Text desktopLink_;
};

struct FolderCase {
    const char* name;
    Text installFolder;
    Text target;
    Text desktopWorkingDirectory;
};

// The two links differ by the road each takes: what each holds besides
// target and description.
TEST_F(ShortcutRequests, TheTwoLinksDifferAsTheirRoadsDo) {
    const Text appData = ShellFolder(CSIDL_APPDATA);
    const FolderCase cases[] = {
        {"proposed folder ends in a backslash", appData + "\\tolvan\\",
         appData + "\\tolvan\\\\vextorin.exe", appData + "\\tolvan\\\\"},
        {"typed without a trailing backslash", "C:\\Program Files\\tolvan",
         "C:\\Program Files\\tolvan\\vextorin.exe", "C:\\Program Files\\tolvan\\"},
    };
    for (const auto& c : cases) {
        InstallFolder = c.installFolder;
        CreateStartMenuShortcut();
        CreateDesktopShortcut();

        LinkProperties startMenu = ReadLink(startMenuLink_);
        ASSERT_TRUE(startMenu.Loaded) << c.name;
        EXPECT_EQ(startMenu.Description, kDescription) << c.name;
        EXPECT_EQ(startMenu.WorkingDirectory, "") << c.name;
        EXPECT_EQ(startMenu.IconLocation, "") << c.name;
        EXPECT_EQ(startMenu.Arguments, "") << c.name;
        EXPECT_EQ(startMenu.ShowCommand, SW_SHOW) << c.name;

        LinkProperties desktop = ReadLink(desktopLink_);
        ASSERT_TRUE(desktop.Loaded) << c.name;
        EXPECT_EQ(desktop.Description, kDescription) << c.name;
        EXPECT_EQ(desktop.WorkingDirectory, c.desktopWorkingDirectory) << c.name;
        EXPECT_EQ(desktop.IconLocation, c.target + ",0") << c.name;
        EXPECT_EQ(desktop.Arguments, "") << c.name;
        EXPECT_EQ(desktop.ShowCommand, 0) << c.name;

        // The shell keeps the target in its normalised full form, in which a
        // doubled separator is one; both roads end at the same target.
        EXPECT_EQ(startMenu.Target, ReplaceText(c.target, "\\\\", "\\")) << c.name;
        EXPECT_EQ(desktop.Target, startMenu.Target) << c.name;
        Clean();
    }
    EXPECT_FALSE(PathExists(ShellFolder(CSIDL_PROGRAMS) + ProductNames::kLinkFile));
}

// Installing again: the desktop link is deleted and made anew, the start-menu
// link is written over in place. A second name for each old file tells which.
TEST_F(ShortcutRequests, InstallingAgainDeletesOneAndWritesOverTheOther) {
    InstallFolder = "C:\\Apps\\tolvan\\";
    for (const Text& path : {startMenuLink_, desktopLink_}) {
        ASSERT_TRUE(WriteWholeFile(path, "earlier link"));
        ASSERT_TRUE(CreateHardLinkA((path + ".bin").c_str(), path.c_str(), nullptr));
    }
    CreateStartMenuShortcut();
    CreateDesktopShortcut();
    EXPECT_TRUE(ReadLink(startMenuLink_ + ".bin").Loaded);
    EXPECT_EQ(WholeFile(desktopLink_ + ".bin"), "earlier link");
    EXPECT_TRUE(ReadLink(desktopLink_).Loaded);
}

}  // namespace
