// setup.exe as the user meets it: started as a process of its own, driven by
// real mouse and key input, read from outside through its published state.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include "platform/Owner.h"
#include "setup/ProductNames.h"
#include "tests/support/Cleanup.h"
#include "tests/support/Scratch.h"
#include "tests/support/SetupWindowProbe.h"

using namespace SetupWindowProbe;

namespace {

constexpr int kWidth = 615;
constexpr int kHeight = 475;
using ProductNames::kUninstallKey;

std::string AppDataFolder() {
    char path[MAX_PATH] = {};
    SHGetSpecialFolderPathA(nullptr, path, CSIDL_APPDATA, FALSE);
    return path;
}

class SetupWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(setup_.Start()) << SetupExecutable();
        window_ = FindSetupWindow(setup_.Id());
        ASSERT_NE(window_, nullptr) << "no setup window";
    }

    HWND Control(const char* name) {
        HWND control = FindControl(window_, name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    POINT OnWindow(int x, int y) { return OnScreen(window_, x, y); }

    SetupProcess setup_;
    HWND window_ = nullptr;
};

TEST_F(SetupWindowTest, OpensCentredAtItsSizeWithItsCaption) {
    RECT place{};
    GetWindowRect(window_, &place);
    EXPECT_EQ(place.right - place.left, kWidth);
    EXPECT_EQ(place.bottom - place.top, kHeight);
    EXPECT_EQ(place.left, (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2);
    EXPECT_EQ(place.top, (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2);
    char caption[64] = {};
    GetWindowTextA(window_, caption, sizeof caption);
    EXPECT_STREQ(caption, "Dovrantel安装");
    // Borderless, with a taskbar button, and layered so the face is the window.
    LONG style = GetWindowLongA(window_, GWL_STYLE);
    LONG exStyle = GetWindowLongA(window_, GWL_EXSTYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME));
    EXPECT_TRUE(exStyle & WS_EX_APPWINDOW);
    EXPECT_TRUE(exStyle & WS_EX_LAYERED);
}

TEST_F(SetupWindowTest, ProposesTheFolderWithTwoBackslashesBeforeTolvan) {
    std::string appData = AppDataFolder();
    ASSERT_FALSE(appData.empty());
    EXPECT_EQ(ReadContent(Control("编辑框EX_安装路径")), appData + "\\\\tolvan\\");
}

// The edit box is a real one: the user types into it, Chinese included, and
// Esc there still closes nothing until pressed (typing is not a close).
TEST_F(SetupWindowTest, UserTypesIntoTheEditBoxIncludingChinese) {
    HWND edit = Control("编辑框EX_安装路径");
    std::string before = ReadContent(edit);
    ClickAt(CentreOf(edit));
    PressKey(window_, VK_END);
    TypeText(window_, L"软件A");
    EXPECT_EQ(ReadContent(edit), before + "软件A");
    EXPECT_EQ(setup_.WaitForExit(200), static_cast<DWORD>(STILL_ACTIVE));
}

struct InitialPlace {
    const char* Control;
    RECT Place;
    bool Shown;
};

// Every control where the description puts it, in its opening state.
TEST_F(SetupWindowTest, ControlsOpenInTheirPlacesAndStates) {
    const InitialPlace places[] = {
        {"按钮EX_安装按钮", {220, 239, 394, 285}, true},
        {"按钮EX_立即体验", {392, 239, 566, 285}, false},  // only after an installation
        {"进度条EX1", {10, 332, 605, 336}, true},
        {"编辑框EX_安装路径", {50, 381, 522, 405}, true},
        {"图片按钮EX_浏览", {549, 384, 565, 400}, true},
        {"选择框EX_系统桌面", {151, 425, 165, 439}, true},
        {"选择框EX_开始菜单", {251, 425, 265, 439}, true},
        {"标签EX1", {48, 350, 120, 363}, true},
        {"标签EX2", {48, 425, 144, 441}, true},
        {"标签EX3", {167, 426, 223, 442}, true},
        {"标签EX4", {267, 426, 323, 442}, true},
        {"标签EX5", {374, 426, 598, 442}, true},
        {"标签EX6", {296, 45, 362, 58}, true},
    };
    for (const InitialPlace& expected : places) {
        HWND control = Control(expected.Control);
        if (control == nullptr) continue;
        RECT place = PlaceInWindow(window_, control);
        EXPECT_TRUE(EqualRect(&place, &expected.Place))
            << expected.Control << " at " << place.left << "," << place.top << " " << place.right << ","
            << place.bottom;
        EXPECT_EQ(IsShown(control), expected.Shown) << expected.Control;
        EXPECT_FALSE(IsDisabled(control)) << expected.Control;
    }
    EXPECT_EQ(ReadChecked(Control("选择框EX_系统桌面")), 1);
    EXPECT_EQ(ReadChecked(Control("选择框EX_开始菜单")), 0);
    EXPECT_EQ(ReadPosition(Control("进度条EX1")), 0);
}

// A hidden try-now button takes no click: the program keeps running.
TEST_F(SetupWindowTest, HiddenTryNowButtonCannotBeClicked) {
    ClickAt(CentreOf(Control("按钮EX_立即体验")));
    EXPECT_EQ(setup_.WaitForExit(500), static_cast<DWORD>(STILL_ACTIVE));
}

TEST_F(SetupWindowTest, CaptionClickLeavesItsBoxAloneAndBoxClickToggles) {
    struct Case {
        const char* Caption;
        const char* Box;
        int32_t Initially;
    };
    for (const Case& c : {Case{"标签EX3", "选择框EX_系统桌面", 1}, Case{"标签EX4", "选择框EX_开始菜单", 0}}) {
        HWND box = Control(c.Box);
        ClickAt(CentreOf(Control(c.Caption)));
        EXPECT_EQ(ReadChecked(box), c.Initially) << c.Caption;
        ClickAt(CentreOf(box));
        EXPECT_EQ(ReadChecked(box), !c.Initially) << c.Box;
        ClickAt(CentreOf(box));
        EXPECT_EQ(ReadChecked(box), c.Initially) << c.Box;
    }
}

TEST_F(SetupWindowTest, DragsByItsFaceButNotByALabel) {
    RECT before{}, after{};
    GetWindowRect(window_, &before);
    DragFromTo(OnWindow(300, 150), OnWindow(340, 180));
    GetWindowRect(window_, &after);
    EXPECT_EQ(after.left - before.left, 40);
    EXPECT_EQ(after.top - before.top, 30);
    EXPECT_EQ(after.right - after.left, kWidth);  // moved, never resized

    // Labels do not pass the mouse through to the face below.
    before = after;
    DragFromTo(CentreOf(Control("标签EX6")), OnWindow(250, 100));
    GetWindowRect(window_, &after);
    EXPECT_TRUE(EqualRect(&before, &after));
}

TEST_F(SetupWindowTest, MinimisesWithItsSkinButton) {
    // The skin's buttons sit top right: minimise, then close.
    ClickAt(OnWindow(kWidth - 75, 17));
    EXPECT_TRUE(IsIconic(window_));
    EXPECT_EQ(setup_.WaitForExit(300), static_cast<DWORD>(STILL_ACTIVE));
}

// Each way of closing before Install ends setup with exit code 0 and leaves no
// install folder and no uninstall entry behind.
TEST(SetupWindowClose, EveryWayEndsWithExitCodeZeroLeavingNothingBehind) {
    struct Way {
        const char* Name;
        void (*Close)(HWND window);
    };
    const Way ways[] = {
        {"Esc", [](HWND window) { PressKey(window, VK_ESCAPE); }},
        {"Esc in the edit box",
         [](HWND window) {
             ClickAt(CentreOf(FindControl(window, "编辑框EX_安装路径")));
             PressKey(window, VK_ESCAPE);
         }},
        {"close button",
         [](HWND window) {
             RECT place{};
             GetWindowRect(window, &place);
             ClickAt(POINT{place.right - 25, place.top + 17});
         }},
        {"WM_CLOSE", [](HWND window) { PostMessageA(window, WM_CLOSE, 0, 0); }},
    };
    std::string folder = AppDataFolder() + "\\tolvan";
    Cleanup::RemoveInstallation();
    for (const Way& way : ways) {
        SetupProcess setup;
        ASSERT_TRUE(setup.Start());
        HWND window = FindSetupWindow(setup.Id());
        ASSERT_NE(window, nullptr) << way.Name;
        way.Close(window);
        EXPECT_EQ(setup.WaitForExit(10000), 0u) << way.Name;
        EXPECT_EQ(GetFileAttributesA(folder.c_str()), INVALID_FILE_ATTRIBUTES) << way.Name;
        RegistryKey key;
        EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, kUninstallKey, 0, KEY_READ, key.put()), ERROR_SUCCESS)
            << way.Name;
    }
}

// When its window opens setup ends a running marlquest.exe, whatever the case
// of the letters in its image name.
TEST(SetupWindowOpening, EndsARunningMarlquestWithExitCodeZero) {
    ScratchFolder folder("setup-window-marlquest");
    std::string image = folder / "MarlQuest.EXE";
    ASSERT_TRUE(CopyFileA((OwnExecutableFolder() + "\\process_waiter.exe").c_str(), image.c_str(), FALSE));
    {
        SetupProcess marlquest;
        ASSERT_TRUE(marlquest.Start(image));
        SetupProcess setup;
        ASSERT_TRUE(setup.Start());
        ASSERT_NE(FindSetupWindow(setup.Id()), nullptr);
        EXPECT_EQ(marlquest.WaitForExit(10000), 0u);
        // The window opened as usual, with no message of its own.
        EXPECT_EQ(setup.WaitForExit(0), static_cast<DWORD>(STILL_ACTIVE));
    }
}

}  // namespace
