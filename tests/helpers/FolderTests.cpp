#include <windows.h>

#include <gtest/gtest.h>

#include "helpers/Folders.h"
#include "helpers/ShellOpen.h"
#include "platform/Files.h"
#include "tests/support/TextFiles.h"

namespace {

TEST(FolderExists, OnlyExistingFoldersCount) {
    ScratchFolder scratch("exists");
    CreateDirectoryA((scratch / "sub").c_str(), nullptr);
    WriteTextFile(scratch / "file.txt", "x");
    struct Case {
        Text path;
        bool expected;
        const char* guards;
    } cases[] = {
        {scratch / "sub", true, "an existing folder"},
        {scratch / "sub\\", true, "with a final backslash"},
        {scratch.Path() + "\\\\sub", true, "doubled backslashes go over as they are"},
        {scratch / "file.txt", false, "a file is no folder"},
        {scratch / "missing", false, "nothing there"},
        {"", false, "the empty text"},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(FolderExists(row.path) != 0, row.expected) << row.guards;
    }
}

TEST(EnsureFolderExists, CompletesTheBackslashAndCreatesEveryLevel) {
    ScratchFolder scratch("ensure");
    struct Case {
        Text typed;     // below the scratch folder
        Text expected;  // the caller's variable afterwards
        const char* guards;
    } cases[] = {
        {"a\\b\\c", "a\\b\\c\\", "several missing levels, backslash appended"},
        {"d\\e\\", "d\\e\\", "a final backslash is kept as it is"},
        {"f\\\\g\\\\", "f\\\\g\\\\", "two final backslashes stay two"},
        {"h\\\\i", "h\\\\i\\", "a doubled backslash inside stays"},
        {"j\\誠", "j\\誠", "last byte 5C (D5 5C) counts as a backslash"},
    };
    for (const Case& row : cases) {
        Text folder = scratch / row.typed;
        EXPECT_NE(EnsureFolderExists(folder), 0) << row.guards;
        EXPECT_EQ(folder, scratch / row.expected) << row.guards;
        EXPECT_NE(FolderExists(folder), 0) << row.guards;
    }
}

TEST(EnsureFolderExists, ReportsWhatCannotBeCreated) {
    ScratchFolder scratch("ensure-fail");
    WriteTextFile(scratch / "file.txt", "x");

    Text underFile = scratch / "file.txt\\sub";
    EXPECT_EQ(EnsureFolderExists(underFile), 0) << "a file stands where a folder should be";
    EXPECT_EQ(underFile, scratch / "file.txt\\sub\\") << "the variable is completed anyway";
    EXPECT_EQ(FolderExists(underFile), 0);
    EXPECT_EQ(ReadTextFile(scratch / "file.txt"), "x") << "the file is left alone";

    Text empty;
    EnsureFolderExists(empty);
    EXPECT_EQ(empty, "\\") << "the empty text becomes a lone backslash";
    EXPECT_EQ(FolderExists(""), 0);
}

TEST(EnsureFolderExists, RefusesAPathTooLongForTheAnsiFunctions) {
    ScratchFolder scratch("ensure-long");
    Text folder = scratch / (Text(150, 'a') + "\\" + Text(150, 'b'));
    EXPECT_EQ(EnsureFolderExists(folder), 0);
    EXPECT_EQ(RightText(folder, 1), "\\");
    EXPECT_EQ(FolderExists(scratch / Text(150, 'a')), 0) << "no level of it is made";
}

// A batch file in a folder with spaces proves the target reaches the shell in
// one piece: split at a space, it would name nothing.
TEST(ShellOpen, OpensTheTargetUnsplit) {
    ScratchFolder scratch("shell open");
    Text marker = scratch / "opened.txt";
    Text script = scratch / "open me.bat";
    WriteTextFile(script, "@echo opened> \"" + marker + "\"\r\n");
    ShellOpen(script);
    for (int i = 0; i < 200 && !FileExists(marker); ++i) Sleep(50);
    EXPECT_NE(FileExists(marker), 0);
}

}  // namespace
