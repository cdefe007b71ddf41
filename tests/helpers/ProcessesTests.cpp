// Finding and ending processes by image name, against real processes: a small
// waiting program is copied under the names in question and started.
#include <windows.h>
#include <tlhelp32.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "helpers/Processes.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Scratch.h"

namespace {

// A fresh folder per test for the copies, removed with what it holds once the
// programs started from it are gone.
class ProcessesTest : public ::testing::Test {
protected:
    // Copies `program` from the build folder as `imageName` into a subfolder of
    // its own, so that several copies may bear the same name.
    std::string CopyAs(const char* program, const std::string& imageName) {
        const std::string path = scratch_.NewFolder() + "\\" + imageName;
        EXPECT_TRUE(CopyFileA((TestProgramFolder() + "\\" + program).c_str(), path.c_str(), FALSE)) << path;
        return path;
    }

    // Started without a window; the program is named outright, so that a file
    // without an extension runs as it is.
    ChildProcess& Run(const std::string& path, const std::string& arguments = "") {
        children_.emplace_back(new ChildProcess);
        EXPECT_TRUE(children_.back()->Start(path, arguments, "", CREATE_NO_WINDOW)) << path;
        return *children_.back();
    }

    ChildProcess& StartWaiter(const std::string& imageName) { return Run(CopyAs("process_waiter.exe", imageName)); }

    ScratchFolder scratch_{"processes"};
    std::vector<std::unique_ptr<ChildProcess>> children_;
};

const char kGbkTrailCapitalM[] = "\x81\x4D" "arlquest.exe";  // 丮: its second byte is 'M'
const char kGbkTrailSmallM[] = "\x81\x6D" "arlquest.exe";    // 乵: its second byte is 'm'

struct NameCase {
    const char* imageName;  // name of the running copy
    const char* wanted;
    Truth matchCase;
    bool found;
    const char* guards;
};

const NameCase kNameCases[] = {
    {"marlquest.exe", "marlquest.exe", 0, true, "plain match"},
    {"MARLQUEST.EXE", "marlquest.exe", 0, true, "ASCII case ignored when not matching case"},
    {"MARLQUEST.EXE", "marlquest.exe", 1, false, "case kept when matching case"},
    {"marlquest.exe", "MarlQuest.exe", 1, false, "the wanted name's case counts too"},
    {"marlquest.exe", "marlquest.exe", 1, true, "exact match when matching case"},
    {"marlquest.exe", "marlquest", 0, false, "a name without its extension"},
    {"marlquest", "marlquest.exe", 0, false, "an image without the extension"},
    {"marlquest.exe.old", "marlquest.exe", 0, false, "an image with more text after the name"},
    {"marlquest.exe", "arlquest.exe", 0, false, "a tail of the name"},
    {"marlquest.exe", "", 0, false, "the empty name"},
    {kGbkTrailCapitalM, kGbkTrailCapitalM, 0, true, "a two-byte character compared as it is"},
    {kGbkTrailCapitalM, kGbkTrailSmallM, 0, false, "the second byte of a character is no capital letter"},
    {kGbkTrailSmallM, kGbkTrailCapitalM, 0, false, "nor is it lower-cased in the wanted name"},
};

TEST_F(ProcessesTest, FindsAndEndsOnlyTheWholeNameAsAsked) {
    for (const NameCase& row : kNameCases) {
        SCOPED_TRACE(row.guards);
        ChildProcess& child = StartWaiter(row.imageName);
        ASSERT_TRUE(child.IsRunning());

        EXPECT_EQ(FindProcessIdByName(row.wanted, Given(row.matchCase)), row.found ? child.Id() : 0u);

        Text wanted = row.wanted;
        EXPECT_EQ(TerminateProcessByName(GivenVariable(wanted), Given(row.matchCase)), row.found ? 1 : 0);
        EXPECT_EQ(wanted, row.wanted) << "a given name is left as it was";
        if (row.found) {
            ASSERT_TRUE(child.WaitForEnd());
            EXPECT_EQ(child.ExitCode(), 0u);
        } else {
            EXPECT_TRUE(child.IsRunning());
        }
        children_.clear();
    }
}

// Entries the platform may list but a test cannot start a process for: an
// entry without a name, and a name that fills the whole field with no zero.
TEST(ProcessEntryMatches, AnEntryWithoutANameMatchesNoWantedName) {
    const std::string fullField(MAX_PATH, 'a');
    const struct {
        std::string entryName;
        const char* wanted;
        bool matches;
        const char* guards;
    } rows[] = {
        {"", "", false, "the empty name never picks a nameless entry"},
        {"", "marlquest.exe", false, "a nameless entry is nobody's"},
        {"marlquest.exe", "", false, "the empty name picks no named entry"},
        {"marlquest.exe", "MARLQUEST.EXE", true, "the seam compares as the lookup does"},
        {fullField, fullField.c_str(), true, "a name as long as the field, read to its end and no further"},
        {fullField, "aaa", false, "and compared whole"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.guards);
        PROCESSENTRY32 entry = {};
        entry.dwSize = sizeof entry;
        entry.th32ProcessID = 4242;
        std::memcpy(entry.szExeFile, row.entryName.data(), row.entryName.size());
        EXPECT_EQ(ProcessEntryMatches(entry, row.wanted, 0), row.matches ? 1 : 0);
        if (row.entryName == row.wanted) {
            EXPECT_EQ(ProcessEntryMatches(entry, row.wanted, 1), row.matches ? 1 : 0) << "matching case";
        }
    }
}

TEST_F(ProcessesTest, LeftOutMatchCaseIgnoresCase) {
    ChildProcess& child = StartWaiter("MARLQUEST.EXE");
    Text wanted = "marlquest.exe";
    EXPECT_EQ(FindProcessIdByName(wanted, Omitted<Truth>()), child.Id());
    EXPECT_EQ(TerminateProcessByName(GivenVariable(wanted), Omitted<Truth>()), 1);
    ASSERT_TRUE(child.WaitForEnd());
    EXPECT_EQ(child.ExitCode(), 0u);
}

TEST_F(ProcessesTest, AFolderInTheNameMatchesNothing) {
    const std::string path = CopyAs("process_waiter.exe", "marlquest.exe");
    ChildProcess& child = Run(path);
    Text wanted = path;
    EXPECT_EQ(FindProcessIdByName(wanted, Given<Truth>(0)), 0u);
    EXPECT_EQ(TerminateProcessByName(GivenVariable(wanted), Given<Truth>(0)), 0);
    EXPECT_TRUE(child.IsRunning());
}

TEST_F(ProcessesTest, OfTwoOnlyTheFirstEndsAndASecondCallEndsTheOther) {
    ChildProcess& one = StartWaiter("marlquest.exe");
    ChildProcess& two = StartWaiter("marlquest.exe");
    const uint32_t first = FindProcessIdByName("marlquest.exe", Omitted<Truth>());
    ASSERT_TRUE(first == one.Id() || first == two.Id());
    ChildProcess& ended = first == one.Id() ? one : two;
    ChildProcess& other = first == one.Id() ? two : one;

    Text wanted = "marlquest.exe";
    EXPECT_EQ(TerminateProcessByName(GivenVariable(wanted), Omitted<Truth>()), 1);
    ASSERT_TRUE(ended.WaitForEnd());
    EXPECT_TRUE(other.IsRunning());

    EXPECT_EQ(FindProcessIdByName(wanted, Omitted<Truth>()), other.Id());
    EXPECT_EQ(TerminateProcessByName(GivenVariable(wanted), Omitted<Truth>()), 1);
    ASSERT_TRUE(other.WaitForEnd());
    EXPECT_EQ(other.ExitCode(), 0u);

    EXPECT_EQ(TerminateProcessByName(GivenVariable(wanted), Omitted<Truth>()), 0);
}

TEST_F(ProcessesTest, NothingRunningUnderTheNameEndsNothing) {
    ChildProcess& bystander = StartWaiter("bystander.exe");
    Text wanted = "marlquest.exe";
    EXPECT_EQ(FindProcessIdByName(wanted, Omitted<Truth>()), 0u);
    EXPECT_EQ(TerminateProcessByName(GivenVariable(wanted), Omitted<Truth>()), 0);
    EXPECT_TRUE(bystander.IsRunning());
}

// Left-out name: the program looks for its own image name and, being the only
// process of that name, ends itself inside the call with exit code 0.
TEST_F(ProcessesTest, LeftOutNameEndsTheProgramItself) {
    const std::string report = scratch_ / "self.txt";
    ChildProcess& child = Run(CopyAs("process_self_ending_child.exe", "selfending.exe"), "\"" + report + "\"");
    ASSERT_TRUE(child.WaitForEnd());
    EXPECT_EQ(child.ExitCode(), 0u);
    EXPECT_EQ(WholeFile(report), "before") << "nothing after the call ran";
}

// Left-out name with an older process of the same image name: that one is
// ended, and the caller's variable holds the program's own file name.
TEST_F(ProcessesTest, LeftOutNameFillsTheCallersVariable) {
    ChildProcess& twin = StartWaiter("twinname.exe");
    const std::string report = scratch_ / "twin.txt";
    ChildProcess& child = Run(CopyAs("process_self_ending_child.exe", "twinname.exe"), "\"" + report + "\"");
    ASSERT_TRUE(child.WaitForEnd());
    EXPECT_EQ(child.ExitCode(), 7u);
    EXPECT_EQ(WholeFile(report), "before|twinname.exe|1");
    ASSERT_TRUE(twin.WaitForEnd());
    EXPECT_EQ(twin.ExitCode(), 0u);
}

}  // namespace
