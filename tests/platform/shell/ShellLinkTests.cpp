/*
 * Writes shortcuts with CreateShortCut into a scratch folder and reads them back with ReadLink, so
 * the checks look at what the saved file holds. Arguments and working directory are each passed as
 * a text with a flag, and the flag decides whether the text counts. The other cases cover the
 * file's name, writing over an existing file and a save that fails.
 */
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include "platform/shell/ShellFunctions.h"
#include "tests/support/LinkFiles.h"

namespace {

// Fills the optional pairs whose flag is 0.
const Text kNoText;

class ShellLink : public ::testing::Test {
protected:
    Text Path(const Text& name) { return folder_ + name; }

    ComScope com_;
    // Its name holds a dot: no path inside it is free of dots.
    ScratchFolder scratch_{"links.d"};
    // Must stay below scratch_, as members are initialised in the order of their declaration and
    // this one reads the folder's path.
    Text folder_ = scratch_.Path() + "\\";
};

TEST_F(ShellLink, SetsTargetShowCommandAndDescriptionOnly) {
    const Text path = Path("plain.lnk");
    ASSERT_TRUE(ShellFunctions::CreateShortCut(path, "C:\\Apps\\\\run.exe", "描述 text",
                                               {kNoText, 0}, {kNoText, 0}));
    LinkProperties link = ReadLink(path);
    ASSERT_TRUE(link.Loaded);
    EXPECT_EQ(link.Description, "描述 text");
    EXPECT_EQ(link.ShowCommand, SW_SHOW);
    EXPECT_EQ(link.WorkingDirectory, "");
    EXPECT_EQ(link.Arguments, "");
    EXPECT_EQ(link.IconLocation, "");
    EXPECT_FALSE(link.Target.empty());
}

TEST_F(ShellLink, CommandLineAndWorkingDirectoryWhenGiven) {
    const Text path = Path("given.lnk");
    const Text arguments = "/quiet \"a b\"";
    // The doubled backslash at the end must come back as given: the folder is stored without
    // tidying.
    const Text folder = "C:\\Apps\\\\";
    ASSERT_TRUE(ShellFunctions::CreateShortCut(path, "C:\\Apps\\run.exe", "d", {arguments, 1},
                                               {folder, 1}));
    LinkProperties link = ReadLink(path);
    EXPECT_EQ(link.Target, "C:\\Apps\\run.exe");
    EXPECT_EQ(link.Arguments, arguments);
    EXPECT_EQ(link.WorkingDirectory, folder);
    // Values that come with a zero flag are not looked at.
    const Text ignored = Path("ignored.lnk");
    ASSERT_TRUE(ShellFunctions::CreateShortCut(ignored, "C:\\Apps\\run.exe", "d", {arguments, 0},
                                               {folder, 0}));
    EXPECT_EQ(ReadLink(ignored).Arguments, "");
    EXPECT_EQ(ReadLink(ignored).WorkingDirectory, "");
}

TEST_F(ShellLink, LnkAppendedOnlyToAPathWithoutAnyDot) {
    // The scratch folder's own name holds a dot, so the paths below are kept
    // as they are; only a path free of dots gets the extension.
    ASSERT_TRUE(ShellFunctions::CreateShortCut(Path("noext"), "C:\\a.exe", "d", {kNoText, 0},
                                               {kNoText, 0}));
    EXPECT_TRUE(PathExists(folder_ + "noext"));
    EXPECT_FALSE(PathExists(folder_ + "noext.lnk"));

    // A path without a dot has to be relative here, so the current directory is switched to the
    // scratch folder. It is put back before the result is checked, so a failure doesn't leave
    // later tests in another directory.
    char previous[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, previous);
    SetCurrentDirectoryA(folder_.c_str());
    Truth saved =
        ShellFunctions::CreateShortCut("dotless", "C:\\a.exe", "d", {kNoText, 0}, {kNoText, 0});
    SetCurrentDirectoryA(previous);
    EXPECT_TRUE(saved);
    EXPECT_TRUE(ReadLink(folder_ + "dotless.lnk").Loaded);
}

TEST_F(ShellLink, WritesOverAnExistingFile) {
    const Text path = Path("over.lnk");
    ASSERT_TRUE(WriteWholeFile(path, "old contents"));
    const Text otherName = Path("over copy.bin");
    // A second name for the same file. Had the shortcut replaced the file by a new one, this name
    // would still show the old contents; that it loads as a link shows the file was overwritten in
    // place.
    ASSERT_TRUE(CreateHardLinkA(otherName.c_str(), path.c_str(), nullptr));
    ASSERT_TRUE(ShellFunctions::CreateShortCut(path, "C:\\a.exe", "d", {kNoText, 0},
                                               {kNoText, 0}));
    EXPECT_TRUE(ReadLink(otherName).Loaded);
}

// The folder "missing" is not created, so the save has nowhere to write.
TEST_F(ShellLink, SaveThatFailsAnswersFalse) {
    EXPECT_FALSE(ShellFunctions::CreateShortCut(folder_ + "missing\\x.lnk", "C:\\a.exe", "d",
                                                {kNoText, 0}, {kNoText, 0}));
}

}  // namespace
