#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "platform/Runtime.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/Scratch.h"

namespace {

// How long the child gets to show its box and to end; generous for a cold Wine.
constexpr DWORD kPatienceMilliseconds = 60000;

TEST(MissingRarLibrary, ReportsTheErrorAndEndsWithMinusOneThroughTheExitCallback) {
    const Text childFolder = OwnExecutableFolder() + "\\missing-library";
    const Text childPath = childFolder + "\\rar_missing_library_child.exe";
    ASSERT_FALSE(PathExists(childFolder + "\\unrar.dll")) << "the child's folder must hold no unrar.dll";

    ScratchFolder scratch("rar-missing");
    const Text marker = scratch / "marker";

    ChildProcess child;
    ASSERT_TRUE(child.Start(childPath, "\"" + marker + "\"", childFolder));

    MessageBoxes::View box;
    ASSERT_TRUE(MessageBoxes::WaitFor(child.Id(), kPatienceMilliseconds, box))
        << "no message box appeared";
    EXPECT_EQ(box.caption, "信息：");
    EXPECT_NE(box.text.find("unrar.dll"), Text::npos) << box.text;
    ASSERT_NE(box.icon, nullptr) << "the box shows an icon";
    EXPECT_TRUE(MessageBoxes::ShowsErrorIcon(box)) << "the icon is the error icon";
    EXPECT_FALSE(PathExists(marker)) << "nothing ends before the box is dismissed";

    PostMessageA(box.window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    ASSERT_TRUE(child.WaitForEnd(kPatienceMilliseconds));
    EXPECT_EQ(child.ExitCode(), 0xFFFFFFFFu);
    EXPECT_TRUE(PathExists(marker)) << "the exit callback ran";
}

}  // namespace
