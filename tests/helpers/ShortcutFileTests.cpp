#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <thread>

#include "helpers/ShortcutFile.h"
#include "tests/support/LinkFiles.h"

namespace {

const Text kCheng = "\xD5\x5C";  // 誠: its trail byte is the code of "\"

struct Request {
    Text target;
    OptionalArgument<Text> arguments = Omitted<Text>();
    OptionalArgument<Text> iconLocation = Omitted<Text>();
    OptionalArgument<int32_t> windowStyle = Omitted<int32_t>();
    OptionalArgument<Text> description = Omitted<Text>();
    OptionalArgument<Text> hotkey = Omitted<Text>();
};

class ShortcutFile : public ::testing::Test {
protected:
    void SetUp() override { desktop_ = ShellFolder(CSIDL_DESKTOPDIRECTORY); }
    void TearDown() override {
        for (const Text& path : written_) DeleteFileA(path.c_str());
    }

    // Writes the link and remembers the path it ended up at for clean-up.
    Truth Write(Text& linkName, const Request& request) {
        Truth answer = WriteShortcutFile(linkName, request.target, request.arguments,
                                         request.iconLocation, request.windowStyle,
                                         request.description, request.hotkey);
        written_.push_back(linkName);
        return answer;
    }

    // A file that stands at the link path before the writer runs.
    void PlantOldFile(const Text& path) {
        ASSERT_TRUE(WriteWholeFile(path, "old contents"));
        written_.push_back(path);
    }

    ComScope com_;
    Text desktop_;
    std::vector<Text> written_;
};

struct NameCase {
    const char* name;
    Text linkName;
    Text expectedFile;  // relative to the desktop folder
};

// The link path is in the caller's variable whatever happens next, so the rows
// use a target that the writer refuses: only the name rules are at work.
TEST_F(ShortcutFile, LinkNameBecomesThePathOnTheDesktop) {
    const NameCase cases[] = {
        {"plain name gets .lnk", "Quillmere test", "Quillmere test.lnk"},
        {".lnk in any case is not added again", "Tool.LNK", "Tool.LNK"},
        {".lnk in the middle counts too", "a.lnk.bak", "a.lnk.bak"},
        {"folder part cut to the title", "C:\\Other\\Old Tool.lnk", "Old Tool.lnk"},
        {"title that still holds .lnk", "C:\\Other\\x.lnk.lnk", "x.lnk"},
        {"title without extension", "D:\\links\\Editor", "Editor.lnk"},
        {"no title to be had", "C:\\Other\\", ".lnk"},
        {"empty name", "", ".lnk"},
        {"trail byte 0x5C is no separator", "Tool" + kCheng, "Tool" + kCheng + ".lnk"},
        {"a forward slash cannot leave the desktop", "..\\..\\x/../evil", "evil.lnk"},
        {"forward slashes alone", "../../Windows/evil", "evil.lnk"},
    };
    for (const auto& c : cases) {
        Text linkName = c.linkName;
        EXPECT_EQ(Write(linkName, Request{"run.exe"}), 0) << c.name;
        EXPECT_EQ(linkName, desktop_ + c.expectedFile) << c.name;
    }
}

TEST_F(ShortcutFile, WritesTheRequestAndAnswersOne) {
    Text linkName = "Writer full";
    Request request{"C:\\Apps\\Tools\\run.exe"};
    request.arguments = Given<Text>("--fast \"x y\"");
    request.windowStyle = Given<int32_t>(SW_SHOWMAXIMIZED);
    request.description = Given<Text>("Quillmere，让装修更简单");
    ASSERT_EQ(Write(linkName, request), 1);
    EXPECT_EQ(linkName, desktop_ + "Writer full.lnk");

    LinkProperties link = ReadLink(linkName);
    ASSERT_TRUE(link.Loaded);
    EXPECT_EQ(link.Target, "C:\\Apps\\Tools\\run.exe");
    EXPECT_EQ(link.WorkingDirectory, "C:\\Apps\\Tools\\");
    EXPECT_EQ(link.IconLocation, "C:\\Apps\\Tools\\run.exe,0");
    EXPECT_EQ(link.Arguments, "--fast \"x y\"");
    EXPECT_EQ(link.Description, "Quillmere，让装修更简单");
    EXPECT_EQ(link.ShowCommand, SW_SHOWMAXIMIZED);
}

struct TargetCase {
    const char* name;
    Text target;
    OptionalArgument<Text> iconLocation;
    Text workingDirectory;
    Text iconLocationRead;
};

TEST_F(ShortcutFile, WorkingDirectoryAndIconComeFromTheTarget) {
    const TargetCase cases[] = {
        {"ordinary target", "C:\\Apps\\Tools\\run.exe", Omitted<Text>(), "C:\\Apps\\Tools\\",
         "C:\\Apps\\Tools\\run.exe,0"},
        {"doubled separator stays doubled", "C:\\Apps\\\\run.exe", Omitted<Text>(),
         "C:\\Apps\\\\", "C:\\Apps\\\\run.exe,0"},
        {"network target keeps both leading separators", "\\\\server\\share\\run.exe",
         Omitted<Text>(), "\\\\server\\share\\", "\\\\server\\share\\run.exe,0"},
        {"target without extension", "C:\\Apps\\runner", Omitted<Text>(), "C:\\Apps\\",
         "SHELL32.dll,4"},
        {"target ending in a separator", "C:\\Apps\\Tools\\", Omitted<Text>(), "C:\\Apps\\",
         "SHELL32.dll,4"},
        {"trail byte 0x5C does not split", "C:\\x" + kCheng + "y.exe", Omitted<Text>(), "C:\\",
         "C:\\x" + kCheng + "y.exe,0"},
        {"given icon written as given", "C:\\Apps\\run.exe", Given<Text>("D:\\icons.dll,3"),
         "C:\\Apps\\", "D:\\icons.dll,3"},
        {"given empty icon stays empty", "C:\\Apps\\run.exe", Given<Text>(""), "C:\\Apps\\", ""},
        {"any non-zero flag means given", "C:\\Apps\\run.exe",
         OptionalArgument<Text>{"E:\\i.ico,1", -1}, "C:\\Apps\\", "E:\\i.ico,1"},
    };
    for (const auto& c : cases) {
        Text linkName = "Writer target";
        Request request{c.target};
        request.iconLocation = c.iconLocation;
        ASSERT_EQ(Write(linkName, request), 1) << c.name;
        LinkProperties link = ReadLink(linkName);
        ASSERT_TRUE(link.Loaded) << c.name;
        EXPECT_EQ(link.WorkingDirectory, c.workingDirectory) << c.name;
        EXPECT_EQ(link.IconLocation, c.iconLocationRead) << c.name;
    }
}

TEST_F(ShortcutFile, OmittedValuesAreWrittenAsZeroAndEmpty) {
    Text linkName = "Writer omitted";
    ASSERT_EQ(Write(linkName, Request{"C:\\Apps\\run.exe"}), 1);
    LinkProperties link = ReadLink(linkName);
    ASSERT_TRUE(link.Loaded);
    EXPECT_EQ(link.Target, "C:\\Apps\\run.exe");
    EXPECT_EQ(link.Arguments, "");
    EXPECT_EQ(link.Description, "");
    EXPECT_EQ(link.ShowCommand, 0);
}

TEST_F(ShortcutFile, OldFileIsDeletedFirst) {
    const Text path = desktop_ + "Writer old.lnk";
    PlantOldFile(path);
    // A second name for the old file shows whether it was deleted or written over.
    const Text otherName = desktop_ + "Writer old copy.bin";
    ASSERT_TRUE(CreateHardLinkA(otherName.c_str(), path.c_str(), nullptr));
    written_.push_back(otherName);

    Text linkName = "Writer old";
    ASSERT_EQ(Write(linkName, Request{"C:\\Apps\\run.exe"}), 1);
    EXPECT_TRUE(ReadLink(path).Loaded);
    EXPECT_EQ(WholeFile(otherName), "old contents");
}

struct RefusedCase {
    const char* name;
    Text target;
};

TEST_F(ShortcutFile, RefusedTargetAnswersZeroButTheOldFileIsGone) {
    const RefusedCase cases[] = {
        {"empty target", ""},
        {"bare file name", "run.exe"},
        {"drive root", "C:\\"},
    };
    for (const auto& c : cases) {
        const Text path = desktop_ + "Writer refused.lnk";
        PlantOldFile(path);
        Text linkName = "Writer refused";
        EXPECT_EQ(Write(linkName, Request{c.target}), 0) << c.name;
        EXPECT_EQ(linkName, path) << c.name;
        EXPECT_FALSE(PathExists(path)) << c.name;
    }
}

// Without COM on the calling thread the shell object cannot be made: answer 0,
// with the link path stored and the old file gone all the same.
TEST_F(ShortcutFile, ShellObjectThatCannotBeMadeAnswersZero) {
    const Text path = desktop_ + "Writer no com.lnk";
    PlantOldFile(path);
    Text linkName = "Writer no com";
    Truth answer = -1;
    std::thread([&] {
        answer = WriteShortcutFile(linkName, "C:\\Apps\\run.exe", Omitted<Text>(), Omitted<Text>(),
                                   Omitted<int32_t>(), Omitted<Text>(), Omitted<Text>());
    }).join();
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(linkName, path);
    EXPECT_FALSE(PathExists(path));
}

// Save's failure goes unnoticed: the answer is 1 all the same.
TEST_F(ShortcutFile, SaveThatCannotWriteStillAnswersOne) {
    Text linkName = "Writer<bad>|name";
    EXPECT_EQ(Write(linkName, Request{"C:\\Apps\\run.exe"}), 1);
    EXPECT_FALSE(PathExists(linkName));
}

}  // namespace
