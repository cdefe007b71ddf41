#include "extraction/RarArchive.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "tests/extraction/RarDoubleClient.h"
#include "tests/support/Scratch.h"

namespace {

using F = RarDoubleFunction;

const Text kArchivePath = "C:\\archives\\payload.rar";

// Numbered from 1 and placed in a folder, as in "bin\\member1.txt", so the tests also see whether
// folder parts survive.
std::vector<Text> MemberNames(int count) {
    std::vector<Text> names;
    for (int index = 1; index <= count; ++index) names.push_back("bin\\member" + std::to_string(index) + ".txt");
    return names;
}

// The calls of a clean run: the open, the password when set, then read, callback
// and process for each member, the final read and the close.
std::vector<F> CleanRun(int memberCount, bool withPassword) {
    // Two members with a password make 1 + 1 + 2 * 3 + 2 = 10 calls. The read after the last
    // member is the one that learns that the archive has ended.
    std::vector<F> functions = {F::OpenArchiveEx};
    if (withPassword) functions.push_back(F::SetPassword);
    for (int index = 0; index < memberCount; ++index) {
        functions.insert(functions.end(), {F::ReadHeader, F::SetCallback, F::ProcessFile});
    }
    functions.insert(functions.end(), {F::ReadHeader, F::CloseArchive});
    return functions;
}

// The order of the calls is kept, so in a clean run entry n of the callback or process calls
// belongs to member n. The reads have one entry more than there are members.
std::vector<RarDoubleCall> CallsOf(const std::vector<RarDoubleCall>& calls, F function) {
    std::vector<RarDoubleCall> selected;
    for (const RarDoubleCall& call : calls) {
        if (call.Function == function) selected.push_back(call);
    }
    return selected;
}

// Looks at raw bytes, so fields that a test doesn't name are covered as well.
bool IsAllZero(const void* bytes, size_t size) {
    const unsigned char* begin = static_cast<const unsigned char*>(bytes);
    return std::all_of(begin, begin + size, [](unsigned char byte) { return byte == 0; });
}

// Play comes before each run of the loop. The tables play once per row and compare whole
// sequences, so they count on the record holding the calls of the latest run alone.
class MemberLoop : public ::testing::Test {
protected:
    void Play(int memberCount, RarDoubleScript script = {}) { Play(MemberNames(memberCount), script); }
    void Play(const std::vector<Text>& names, RarDoubleScript script = {}) { mDouble.Play(script, names); }

    RarDoubleClient mDouble;
};

TEST_F(MemberLoop, ListReadsEveryHeaderAndSkipsEveryMember) {
    Play(18);
    Text destination;
    EXPECT_EQ(ProcessRarArchive(ArchiveMode::List, kArchivePath, Omitted<Text>(),
                                OmittedVariable(destination)),
              1);

    const std::vector<RarDoubleCall> calls = mDouble.Calls();
    // An assertion, because the indexing further down relies on the recorded calls being exactly
    // these.
    ASSERT_EQ(mDouble.Functions(), CleanRun(18, false));

    // The open record is zero but for the name and the open mode.
    RAROpenArchiveDataEx record = calls[0].OpenRecord;
    EXPECT_STREQ(calls[0].ArcName.Bytes, kArchivePath.c_str());
    EXPECT_EQ(record.OpenMode, static_cast<unsigned>(RAR_OM_LIST_INCSPLIT));
    // The two fields that are meant to be set are blanked in this copy, so one scan can cover all
    // the rest.
    record.ArcName = nullptr;
    record.OpenMode = 0;
    EXPECT_TRUE(IsAllZero(&record, sizeof record));

    // Every call names the handle the open gave.
    for (const RarDoubleCall& call : calls) EXPECT_EQ(call.Archive, calls[0].Archive);

    // One header record, zero-filled before the first read, no comment buffer.
    const std::vector<RarDoubleCall> reads = CallsOf(calls, F::ReadHeader);
    // Only the first read can be checked for zeros: the same record is handed over again later,
    // still holding what the previous read put there.
    EXPECT_TRUE(IsAllZero(&reads[0].HeaderAsHanded, sizeof(RARHeaderData)));
    for (const RarDoubleCall& read : reads) {
        EXPECT_EQ(read.Header, reads[0].Header);
        EXPECT_EQ(read.HeaderAsHanded.CmtBuf, nullptr);
        EXPECT_EQ(read.HeaderAsHanded.CmtBufSize, 0u);
    }

    const std::vector<Text> names = MemberNames(18);
    const std::vector<RarDoubleCall> callbacks = CallsOf(calls, F::SetCallback);
    const std::vector<RarDoubleCall> processed = CallsOf(calls, F::ProcessFile);
    // The three lists run in step, one entry per member, so a callback set for the wrong member
    // shows as a wrong name at that index.
    for (size_t index = 0; index < names.size(); ++index) {
        EXPECT_EQ(callbacks[index].Callback, &RarCallback);
        EXPECT_EQ(Text(callbacks[index].UserDataText.Bytes), names[index]) << "user data is the member name";
        EXPECT_EQ(processed[index].Operation, RAR_SKIP);
        // Listing passes an empty string here and not a null pointer, unlike an extraction whose
        // destination is empty.
        EXPECT_FALSE(processed[index].DestPath.IsNull);
        EXPECT_STREQ(processed[index].DestPath.Bytes, "");
        EXPECT_FALSE(processed[index].DestName.IsNull);
        EXPECT_STREQ(processed[index].DestName.Bytes, "");
        EXPECT_EQ(processed[index].CallbackAnswer, 0) << "the library's messages are answered 0";
    }
}

struct ModeCase {
    const char* fault;
    ArchiveMode mode;
    unsigned openMode;
    int operation;
    const char* destPath;
};

// All three modes are given the same destination, but only the extraction passes it on. Listing
// and testing hand over an empty string and leave the caller's variable as it was.
TEST_F(MemberLoop, EachModeOpensAndProcessesAsItsNumberSays) {
    // Setup's destination may end in a backslash and hold two in a row.
    const Text given = "C:\\users\\me\\AppData\\\\tolvan\\";
    const ModeCase cases[] = {
        {"list opens for listing and skips", ArchiveMode::List, RAR_OM_LIST_INCSPLIT, RAR_SKIP, ""},
        {"test tests without a destination", ArchiveMode::Test, RAR_OM_EXTRACT, RAR_TEST, ""},
        {"extract hands the destination unchanged", ArchiveMode::Extract, RAR_OM_EXTRACT, RAR_EXTRACT,
         "C:\\users\\me\\AppData\\\\tolvan\\"},
    };
    for (const ModeCase& c : cases) {
        Play({"vextorin.exe", "data\\readme.txt", "Uninstall.exe"});
        Text destination = given;
        EXPECT_EQ(ProcessRarArchive(c.mode, kArchivePath, Omitted<Text>(), GivenVariable(destination)), 1)
            << c.fault;
        // The loop must not tidy the caller's text: the doubled and the trailing backslash are
        // both still there.
        EXPECT_EQ(destination, given) << c.fault;

        const std::vector<RarDoubleCall> calls = mDouble.Calls();
        ASSERT_EQ(mDouble.Functions(), CleanRun(3, false)) << c.fault;
        EXPECT_EQ(calls[0].OpenRecord.OpenMode, c.openMode) << c.fault;
        for (const RarDoubleCall& call : CallsOf(calls, F::ProcessFile)) {
            EXPECT_EQ(call.Operation, c.operation) << c.fault;
            EXPECT_STREQ(call.DestPath.Bytes, c.destPath) << c.fault;
            EXPECT_FALSE(call.DestPath.IsNull) << c.fault;
        }
        // The filter "*.*" leaves a member's folder parts in place.
        EXPECT_STREQ(CallsOf(calls, F::SetCallback)[1].UserDataText.Bytes, "data\\readme.txt") << c.fault;
    }
}

TEST_F(MemberLoop, EmptyDestinationGoesOverAsNullPointer) {
    Play(2);
    Text destination;
    EXPECT_EQ(ProcessRarArchive(ArchiveMode::Extract, kArchivePath, Omitted<Text>(),
                                GivenVariable(destination)),
              1);
    for (const RarDoubleCall& call : CallsOf(mDouble.Calls(), F::ProcessFile)) {
        // Checked through the flag, because the recorded bytes of a null pointer and of an empty
        // string look the same.
        EXPECT_TRUE(call.DestPath.IsNull);
        EXPECT_FALSE(call.DestName.IsNull) << "DestName is a zero byte, never a null pointer";
        EXPECT_STREQ(call.DestName.Bytes, "");
    }
}

struct PasswordCase {
    const char* fault;
    // Chooses the function under test; when true, `mode` has no effect, since ExtractArchive takes
    // none.
    bool throughExtractArchive;
    ArchiveMode mode;
    OptionalArgument<Text> password;
    bool expectSet;
};

// The two entry points read the argument differently. With a non-empty value and a flag of 0,
// ProcessRarArchive sets no password, while ExtractArchive passes the value on and it is set. An
// empty password is not set in either case.
TEST_F(MemberLoop, PasswordIsSetOnceBeforeTheFirstHeaderOnlyWhenGivenAndNotEmpty) {
    const PasswordCase cases[] = {
        {"left out", false, ArchiveMode::List, Omitted<Text>(), false},
        {"given empty", false, ArchiveMode::Extract, Given(Text()), false},
        {"given in list mode too", false, ArchiveMode::List, Given(Text("s3cret 密码")), true},
        {"given in test mode", false, ArchiveMode::Test, Given(Text("s3cret 密码")), true},
        {"a value whose flag is 0 is not given", false, ArchiveMode::Test, {"s3cret 密码", 0}, false},
        {"ExtractArchive passes a value whatever its flag", true, ArchiveMode::Extract, {"s3cret 密码", 0}, true},
        {"ExtractArchive with no password", true, ArchiveMode::Extract, Omitted<Text>(), false},
    };
    for (const PasswordCase& c : cases) {
        Play(2);
        Text destination = "C:\\out";
        const Truth result = c.throughExtractArchive
                                 ? ExtractArchive(kArchivePath, c.password, GivenVariable(destination))
                                 : ProcessRarArchive(c.mode, kArchivePath, c.password, GivenVariable(destination));
        EXPECT_EQ(result, 1) << c.fault;
        // Has to stop the test on a mismatch: the next check takes call 1 for the password call,
        // which holds only when this sequence does.
        ASSERT_EQ(mDouble.Functions(), CleanRun(2, c.expectSet)) << c.fault;
        if (c.expectSet) {
            EXPECT_STREQ(mDouble.Calls()[1].Password.Bytes, "s3cret 密码") << c.fault;
        }
    }
}

struct FailingArchiveCase {
    const char* fault;
    ArchiveMode mode;
    // Filled by position: the result of the open, the number of the failing header and its code,
    // the number of the failing member and its code, and whether files are written. Members and
    // headers count from 1, and 0 means that none fails.
    RarDoubleScript script;
    int memberCount;
    std::vector<F> calls;
};

// Success takes at least one processed member and a regular end. An archive without members
// therefore gives 0 though no call failed, and a damaged second header gives 0 though the first
// member went through.
TEST_F(MemberLoop, FailingArchivesGiveFalseAndCloseOnlyWhatWasOpened) {
    const FailingArchiveCase cases[] = {
        {"a failed open is not closed and gets no password", ArchiveMode::Extract, {ERAR_EOPEN, 0, 0, 0, 0, 0},
         3, {F::OpenArchiveEx}},
        {"no members", ArchiveMode::Extract, {}, 0, {F::OpenArchiveEx, F::SetPassword, F::ReadHeader, F::CloseArchive}},
        {"no members in list mode", ArchiveMode::List, {}, 0,
         {F::OpenArchiveEx, F::SetPassword, F::ReadHeader, F::CloseArchive}},
        {"a damaged first header", ArchiveMode::Test, {0, 1, ERAR_BAD_DATA, 0, 0, 0}, 3,
         {F::OpenArchiveEx, F::SetPassword, F::ReadHeader, F::CloseArchive}},
        {"a damaged second header", ArchiveMode::Extract, {0, 2, ERAR_BAD_ARCHIVE, 0, 0, 0}, 3,
         {F::OpenArchiveEx, F::SetPassword, F::ReadHeader, F::SetCallback, F::ProcessFile, F::ReadHeader,
          F::CloseArchive}},
        {"the first member fails", ArchiveMode::Test, {0, 0, 0, 1, ERAR_BAD_PASSWORD, 0}, 3,
         {F::OpenArchiveEx, F::SetPassword, F::ReadHeader, F::SetCallback, F::ProcessFile, F::CloseArchive}},
    };
    for (const FailingArchiveCase& c : cases) {
        Play(c.memberCount, c.script);
        Text destination = "C:\\out";
        // A password is given in every row, so its absence after the failed open shows that the
        // loop stopped there.
        EXPECT_EQ(ProcessRarArchive(c.mode, kArchivePath, Given(Text("pw")), GivenVariable(destination)), 0)
            << c.fault;
        EXPECT_EQ(mDouble.Functions(), c.calls) << c.fault;
    }
}

TEST_F(MemberLoop, FailureOnTheThirdMemberKeepsTheFirstTwoAndReadsNoFurther) {
    ScratchFolder folder("rar-loop");
    RarDoubleScript script = {};
    script.FailingMember = 3;
    script.ProcessFailure = ERAR_ECREATE;
    script.WriteFiles = 1;
    Play({"one.txt", "two.txt", "three.txt", "four.txt", "five.txt"}, script);
    Text destination = folder.Path();

    EXPECT_EQ(ProcessRarArchive(ArchiveMode::Extract, kArchivePath, Omitted<Text>(), GivenVariable(destination)), 0);

    std::vector<F> expected = CleanRun(3, false);
    expected.erase(expected.end() - 2);  // no read after the failing member
    EXPECT_EQ(mDouble.Functions(), expected);
    EXPECT_TRUE(PathExists(folder / "one.txt"));
    EXPECT_TRUE(PathExists(folder / "two.txt"));
    EXPECT_FALSE(PathExists(folder / "three.txt"));
    EXPECT_FALSE(PathExists(folder / "four.txt"));
}

// A name that fills the field has no terminator, so reading on to the next zero byte would take in
// whatever follows the field in the record. The length has to be limited by the field's size.
TEST_F(MemberLoop, NameThatFillsTheHeaderFieldEndsAtTheField) {
    // The library leaves no zero byte after a name of the field's full size.
    const Text longName(sizeof(RARHeaderData::FileName), 'n');
    Play({longName});
    Text destination;
    EXPECT_EQ(ProcessRarArchive(ArchiveMode::List, kArchivePath, Omitted<Text>(), OmittedVariable(destination)), 1);
    EXPECT_EQ(Text(CallsOf(mDouble.Calls(), F::SetCallback)[0].UserDataText.Bytes), longName);
}

struct DefaultDestinationCase {
    const char* fault;
    Text archivePath;
    Text destination;
};

// The folder part is cut off at the last real separator and then trimmed, so a space just before
// that separator goes too: "C:\\setup \\data.rar" gives "C:\\setup". A root keeps its backslash
// because "C:" alone would mean the current folder of that drive.
TEST_F(MemberLoop, LeftOutDestinationIsTheArchiveFolderTrimmed) {
    const DefaultDestinationCase cases[] = {
        {"the folder part stays", "C:\\setup\\data.rar", "C:\\setup"},
        {"a drive root keeps its backslash", "C:\\data.rar", "C:\\"},
        {"a bare name has no folder", "data.rar", ""},
        {"the empty path", "", ""},
        {"spaces at the ends of the folder part go", "  C:\\setup\\data.rar", "C:\\setup"},
        {"full-width spaces go too", "\xA1\xA1" "C:\\setup \\data.rar", "C:\\setup"},
        {"a trail byte of 0x5C is no separator", "C:\\\xD5\x5C\\data.rar", "C:\\\xD5\x5C"},
    };
    for (const DefaultDestinationCase& c : cases) {
        Play(1);
        // A value to be overwritten, so the rows that expect an empty destination prove that it
        // was really stored.
        Text destination = "left over";
        EXPECT_EQ(ExtractArchive(c.archivePath, Omitted<Text>(), OmittedVariable(destination)), 1) << c.fault;
        EXPECT_EQ(destination, c.destination) << c.fault;

        const std::vector<RarDoubleCall> calls = mDouble.Calls();
        // Trimming applies to the derived folder only; leading spaces stay in the path that is
        // opened.
        EXPECT_STREQ(calls[0].ArcName.Bytes, c.archivePath.c_str()) << "the path goes over unchanged";
        const RarDoubleCall processed = CallsOf(calls, F::ProcessFile)[0];
        EXPECT_EQ(processed.Operation, RAR_EXTRACT) << c.fault;
        // An empty folder part follows the same rule as an empty destination that was given: it
        // goes over as a null pointer.
        EXPECT_EQ(processed.DestPath.IsNull != 0, c.destination.empty()) << c.fault;
        EXPECT_EQ(Text(processed.DestPath.Bytes), c.destination) << c.fault;
    }
}

// The destination is worked out and stored before the archive is opened, so the caller's variable
// changes even when nothing gets extracted.
TEST_F(MemberLoop, DefaultDestinationIsStoredAlsoWhenTheOpenFails) {
    Play(1, {ERAR_EOPEN, 0, 0, 0, 0, 0});
    Text destination = "left over";
    EXPECT_EQ(ExtractArchive("C:\\setup\\missing.rar", Omitted<Text>(), OmittedVariable(destination)), 0);
    EXPECT_EQ(destination, "C:\\setup");
    EXPECT_EQ(mDouble.Functions(), std::vector<F>{F::OpenArchiveEx});
}

}  // namespace
