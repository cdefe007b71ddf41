/*
 * Checks that automation objects can be created from a type library and driven by name, and that
 * failures come back as false or as an empty object. The fixture gives each test a shell object
 * inside a COM scope. The longest path creates a shortcut through that object, sets properties,
 * saves it and reads the file back.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/Automation.h"
#include "tests/support/LinkFiles.h"

namespace {

class AutomationObjects : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CreateAutomationObject(shell_, "WshShell", "wshom.ocx"));
    }

    // com_ is declared first so that it is destroyed last, after shell_ has released its object;
    // temp_ needs scratch_ built before it.
    ComScope com_;
    AutomationObject shell_;
    ScratchFolder scratch_{"automation"};
    Text temp_ = scratch_.Path() + "\\";
};

TEST_F(AutomationObjects, CreationFailuresLeaveTheHolderEmpty) {
    AutomationObject holder;
    EXPECT_FALSE(CreateAutomationObject(holder, "NoSuchClass", "wshom.ocx"));
    EXPECT_TRUE(IsEmptyObject(holder));
    EXPECT_FALSE(CreateAutomationObject(holder, "WshShell", "no-such-library.ocx"));
    EXPECT_TRUE(IsEmptyObject(holder));
    EXPECT_FALSE(IsEmptyObject(shell_));
    ReleaseObject(shell_);
    EXPECT_TRUE(IsEmptyObject(shell_));
}

// A bare library name is the system's own: a file of that name in the current
// folder is never loaded in its place.
TEST_F(AutomationObjects, BareLibraryNameIgnoresTheCurrentFolder) {
    Text folder = scratch_.MakeFolder("planted") + "\\";
    ASSERT_TRUE(WriteWholeFile(folder + "wshom.ocx", "not a type library"));
    char previous[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, previous);
    SetCurrentDirectoryA(folder.c_str());
    AutomationObject holder;
    Truth created = CreateAutomationObject(holder, "WshShell", "wshom.ocx");
    // Put back before the result is checked, so a failure cannot leave later tests in the planted
    // folder.
    SetCurrentDirectoryA(previous);
    EXPECT_TRUE(created);
}

TEST_F(AutomationObjects, MethodsAnswerObjectsOrNothing) {
    // The GBK name has to reach the object through code page 936 to be saved
    // under the right file name.
    const Text path = temp_ + "安装 测试.lnk";
    AutomationObject shortcut = CallObjectMethod(shell_, "CreateShortcut", {path});
    ASSERT_FALSE(IsEmptyObject(shortcut));
    EXPECT_TRUE(SetObjectProperty(shortcut, "TargetPath", "C:\\Apps\\run.exe"));
    EXPECT_TRUE(SetObjectProperty(shortcut, "WindowStyle", 3));
    EXPECT_FALSE(SetObjectProperty(shortcut, "NoSuchProperty", "x"));
    // Save answers nothing even when it works, so its success is read from the file that appears.
    EXPECT_TRUE(IsEmptyObject(CallObjectMethod(shortcut, "Save", {})));
    EXPECT_TRUE(PathExists(path));
    EXPECT_EQ(ReadLink(path).Target, "C:\\Apps\\run.exe");

    EXPECT_TRUE(IsEmptyObject(CallObjectMethod(shell_, "NoSuchMethod", {})));
    EXPECT_TRUE(IsEmptyObject(CallObjectMethod(AutomationObject(), "CreateShortcut", {path})));
    EXPECT_FALSE(SetObjectProperty(AutomationObject(), "TargetPath", "x"));
}

}  // namespace
