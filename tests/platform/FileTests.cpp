#include <windows.h>

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "tests/support/TextFiles.h"

namespace {

Truth WriteText(const Text& path, const Text& content) {
    return WriteBytesToFile(path, content.data(), content.size());
}

TEST(WriteBytesToFile, CreatesEmptiesAndOverwrites) {
    ScratchFolder scratch("write");
    Text file = scratch / "zadirev.rar";

    EXPECT_EQ(WriteText(file, "first, a longer content"), 1) << "a new file";
    EXPECT_EQ(ReadTextFile(file), "first, a longer content");

    EXPECT_EQ(WriteText(file, "short"), 1) << "an existing file is emptied first";
    EXPECT_EQ(ReadTextFile(file), "short");

    EXPECT_EQ(WriteBytesToFile(file, nullptr, 0), 1) << "no bytes leaves an empty file";
    EXPECT_EQ(ReadTextFile(file), "");

    Text binary("\0\x01\xFF\0", 4);
    EXPECT_EQ(WriteText(file, binary), 1) << "zero bytes are data, not an end";
    EXPECT_EQ(ReadTextFile(file), binary);

    Text doubled = scratch.Path() + "\\\\double.rar";
    EXPECT_EQ(WriteText(doubled, "x"), 1) << "two backslashes before the name";
    EXPECT_EQ(ReadTextFile(scratch / "double.rar"), "x");
}

TEST(WriteBytesToFile, FailsWhereNoFileCanBe) {
    ScratchFolder scratch("write-fail");
    CreateDirectoryA((scratch / "folder").c_str(), nullptr);
    struct Case {
        Text path;
        const char* guards;
    } cases[] = {
        {scratch / "folder", "the path names a folder"},
        {scratch / "missing\\zadirev.rar", "the folder is not there"},
        {"", "the empty text"},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(WriteText(row.path, "data"), 0) << row.guards;
    }
    EXPECT_NE(GetFileAttributesA((scratch / "folder").c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
    EXPECT_EQ(FileExists(scratch / "missing"), 0) << "no folder is made on the way";
}

TEST(FileExistsAndDelete, SeeAndRemoveWhatIsThere) {
    ScratchFolder scratch("exists-delete");
    Text file = scratch / "Quillmere.lnk";
    WriteTextFile(file, "x");
    CreateDirectoryA((scratch / "folder").c_str(), nullptr);

    EXPECT_EQ(FileExists(file), 1);
    EXPECT_EQ(FileExists(scratch / "folder"), 1) << "a folder is something at the path";
    EXPECT_EQ(FileExists(scratch / "missing"), 0);

    EXPECT_EQ(DeleteFileAt(file), 1);
    EXPECT_EQ(FileExists(file), 0);
    EXPECT_EQ(DeleteFileAt(file), 0) << "nothing left to delete";
    EXPECT_EQ(DeleteFileAt(scratch / "folder"), 0) << "a folder is not deleted as a file";
}

}  // namespace
