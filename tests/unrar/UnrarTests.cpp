// Our unrar.dll, loaded from beside the test as setup loads it, on archives
// written by rarpack (some patched here to show a fault).
#include "platform/rar/RarInterface.h"

#include "extraction/RarArchive.h"

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/Modules.h"
#include "tests/support/Scratch.h"

namespace {

using Bytes = std::string;

// Each use appends a backslash and a name, so the macro's value needs no final backslash.
const std::string kFixtures = UNRAR_FIXTURE_DIR;

// Members are initialised in the order they are declared, so Module has to stay first: each
// binding below it looks its function up through Module.get().
struct UnrarDll {
    LoadedModule Module = LoadBesideTest("unrar.dll");
    RAROpenArchiveExFunction Open = BoundFunction<RAROpenArchiveExFunction>(Module.get(), "RAROpenArchiveEx");
    RARCloseArchiveFunction Close = BoundFunction<RARCloseArchiveFunction>(Module.get(), "RARCloseArchive");
    RARReadHeaderFunction ReadHeader = BoundFunction<RARReadHeaderFunction>(Module.get(), "RARReadHeader");
    RARProcessFileFunction Process = BoundFunction<RARProcessFileFunction>(Module.get(), "RARProcessFile");
    RARSetCallbackFunction SetCallback = BoundFunction<RARSetCallbackFunction>(Module.get(), "RARSetCallback");
    RARSetPasswordFunction SetPassword = BoundFunction<RARSetPasswordFunction>(Module.get(), "RARSetPassword");
};

// The DLL is loaded on the first call and the same instance serves each later test, so function
// pointers taken from it stay valid for the rest of the program.
UnrarDll& Dll() {
    static UnrarDll dll;
    return dll;
}

// What one pass over an archive saw: the open result, each member's header and
// processing result, and the result that ended the loop.
struct Pass {
    // Anything but 0 means the archive was refused, and the other fields keep their defaults.
    unsigned OpenResult = 0;
    // Runs parallel to Results: Results[i] is what processing the member in Headers[i] returned.
    std::vector<RARHeaderData> Headers;
    std::vector<int> Results;
    // Either the code ReadHeader gave in place of a further header, ERAR_END_ARCHIVE after a full
    // pass, or the result of the member that stopped the loop.
    int End = 0;
};

// Opens the archive, then takes turns between ReadHeader and Process, since Process acts on the
// member whose header was read last. `beforeEach` runs between the two with the open handle, which
// is early enough to register a callback or a password for that member. With `stopAtFailure` false
// a refused member is recorded and the pass goes on to the next.
Pass RunArchive(const std::string& archive, int operation, const char* destPath,
                unsigned openMode = RAR_OM_EXTRACT,
                std::function<void(HANDLE)> beforeEach = nullptr, bool stopAtFailure = true) {
    Pass pass;
    RAROpenArchiveDataEx open;
    std::memset(&open, 0, sizeof open);
    // ArcName takes a pointer to writable characters, so the name is copied into a string that
    // outlives the handle.
    std::string name = archive;
    open.ArcName = &name[0];
    open.OpenMode = openMode;
    HANDLE handle = Dll().Open(&open);
    pass.OpenResult = open.OpenResult;
    if (open.OpenResult != 0) {
        // A refused archive must not hand out a handle; the early return also means that nothing
        // is closed.
        EXPECT_EQ(handle, nullptr);
        return pass;
    }
    RARHeaderData header;
    std::memset(&header, 0, sizeof header);
    char empty[] = "";
    std::string dest = destPath ? destPath : "";
    for (;;) {
        pass.End = Dll().ReadHeader(handle, &header);
        if (pass.End != 0) break;
        // The one header buffer is filled anew for each member, so its contents are copied out
        // before the next read.
        pass.Headers.push_back(header);
        if (beforeEach) beforeEach(handle);
        // A null destination stays null instead of becoming an empty string, and the empty last
        // argument leaves the output name to be formed from the destination and the member's own
        // name.
        int result = Dll().Process(handle, operation, destPath ? &dest[0] : nullptr, empty);
        pass.Results.push_back(result);
        // End takes over the member's code, so a test reads one field whether the header or the
        // data failed.
        if (result != 0 && stopAtFailure) {
            pass.End = result;
            break;
        }
    }
    Dll().Close(handle);
    return pass;
}

std::vector<std::string> Names(const Pass& pass) {
    std::vector<std::string> names;
    for (const auto& header : pass.Headers) names.push_back(header.FileName);
    return names;
}

// The blocks of an archive, walked independently of the DLL.
struct Block {
    // HeadSize counts the whole header, including the 7 bytes common to all blocks; DataSize
    // counts the bytes that follow it and stays 0 for blocks other than members.
    size_t Offset, HeadSize, DataSize;
    // 0x72 is the marker, 0x74 a member, file or folder alike, and 0x7B the end of the archive.
    uint8_t Type;
};

// Low byte first: the bytes 34 12 give 0x1234. The casts to uint8_t matter because a plain char
// may be signed, and a byte such as D5 would then spread its sign over the upper bits.
uint16_t At16(const Bytes& b, size_t i) { return uint16_t(uint8_t(b[i]) | uint8_t(b[i + 1]) << 8); }
uint32_t At32(const Bytes& b, size_t i) { return At16(b, i) | uint32_t(At16(b, i + 2)) << 16; }

// Lists the blocks in file order, with the 7-byte marker entered by hand as block 0. Sizes are
// taken from the headers as they stand, so this is meant for intact archives: callers walk the
// bytes first and patch or cut them afterwards.
std::vector<Block> Blocks(const Bytes& archive) {
    std::vector<Block> blocks{{0, 7, 0, 0x72}};
    // A block header has at least 7 bytes: checksum at 0, type at 2, flags at 3 and header size at
    // 5. Fewer bytes than that at the end stop the walk.
    for (size_t at = 7; at + 7 <= archive.size();) {
        Block block{at, At16(archive, at + 5), 0, uint8_t(archive[at + 2])};
        if (block.Type == 0x74) block.DataSize = At32(archive, at + 7);
        blocks.push_back(block);
        // A member at 20 with a 39-byte header and 4 bytes of data puts the next block at 63.
        at += block.HeadSize + block.DataSize;
    }
    return blocks;
}

// Returns a reference into `blocks`, so it is good only as long as the caller's vector.
const Block& FileBlock(const std::vector<Block>& blocks, const Bytes& archive, const std::string& name) {
    for (const auto& block : blocks) {
        // The name starts 32 bytes into a member's header and its length is stored at 26.
        // Comparing the length too keeps "docs" from matching "docs\\nested", which begins with
        // the same letters.
        if (block.Type == 0x74 && archive.compare(block.Offset + 32, name.size(), name) == 0 &&
            At16(archive, block.Offset + 26) == name.size())
            return block;
    }
    // Static, so that the returned reference outlives the call. ADD_FAILURE is used because a
    // fatal assertion cannot stand in a function that returns a value; the test is marked failed
    // but carries on.
    static Block none{};
    ADD_FAILURE() << "no member " << name;
    return none;
}

// Bit by bit, independent of the DLL's own CRC; `crc` is the inverted register.
uint32_t UpdateCrc(uint32_t crc, const char* data, size_t size) {
    // Neither inverts at the start nor at the end, so data may be fed in several pieces by passing
    // the result back in; Record relies on this.
    for (size_t i = 0; i < size; ++i) {
        crc ^= uint8_t(data[i]);
        // One step of the reflected CRC-32: the lowest bit shifts out and, if it was 1, the
        // polynomial is mixed in. A register of 2 becomes 1, while 3 becomes 1 ^ 0xEDB88320 =
        // 0xEDB88321.
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return crc;
}

// Adds the inversion at both ends for data that is there in one piece; no data at all gives 0.
uint32_t Crc32(const char* data, size_t size) { return ~UpdateCrc(~0u, data, size); }

// Changes a header and seals it again with a correct HEAD_CRC.
void PatchHeader(Bytes& archive, const Block& block, size_t offset, uint8_t value, uint8_t mask = 0xFF) {
    // Bits outside `mask` are kept, and `value` must lie within it, as it is not masked itself.
    // With value and mask 0x04 a byte of 0x20 becomes 0x24; with mask 0xFF the whole byte is
    // replaced.
    archive[block.Offset + offset] = char((uint8_t(archive[block.Offset + offset]) & ~mask) | value);
    // The checksum covers the header from its third byte on, leaving out the two bytes that hold
    // the checksum and the data behind the header. Without a new seal the DLL would report
    // ERAR_BAD_DATA before it ever looked at the patched field.
    uint32_t crc = Crc32(&archive[block.Offset + 2], block.HeadSize - 2);
    // Only the lower 16 bits are stored, low byte first: a CRC of 0x1234ABCD is written as CD AB.
    archive[block.Offset] = char(crc & 0xFF);
    archive[block.Offset + 1] = char(crc >> 8 & 0xFF);
}

// Files only, without the folder members; each path is used both below the extraction folder and
// below the fixture's source tree.
const std::vector<std::string> kTreeFiles = {"readme.txt", "locked.txt", "docs\\zero.bin",
                                             "docs\\nested\\random.bin", "安装说明.txt"};

// GoogleTest makes a new object of this class for each test, so every test gets a scratch folder
// of its own while the DLL stays shared through Dll().
class Unrar : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so a DLL that did not load gives
    // this message instead of a call through a null pointer.
    void SetUp() override { ASSERT_NE(Dll().Open, nullptr) << "unrar.dll beside the test exports RAROpenArchiveEx"; }

    // A fresh empty folder for one extraction, gone with the test.
    std::string NewFolder() { return scratch_.NewFolder(); }

    // The fixture with `patch` applied, in a folder of the test's own.
    std::string Patched(const std::string& fixture,
                        const std::function<void(Bytes&, const std::vector<Block>&)>& patch) {
        Bytes bytes = WholeFile(kFixtures + "\\" + fixture);
        // The blocks are worked out before the patch runs, so their offsets describe the untouched
        // bytes. They remain right while a patch changes bytes in place without inserting or
        // removing any.
        patch(bytes, Blocks(bytes));
        // The copy keeps the fixture's file name but goes into a new folder, so the fixture itself
        // is left as it was for the other tests.
        std::string path = NewFolder() + "\\" + fixture;
        WriteWholeFile(path, bytes);
        return path;
    }

    ScratchFolder scratch_{"unrar-test"};
};

// An stdcall export of a 32-bit DLL can carry a decorated name such as _RARReadHeader@8, which a
// lookup by the plain name would miss. RAROpenArchive is checked here although UnrarDll does not
// bind it.
TEST_F(Unrar, ExportsEveryFunctionUnderItsPlainName) {
    for (const char* name : {"RAROpenArchiveEx", "RAROpenArchive", "RARReadHeader", "RARProcessFile",
                             "RARSetCallback", "RARSetPassword", "RARCloseArchive"})
        EXPECT_NE(GetProcAddress(Dll().Module.get(), name), nullptr) << name;
}

TEST_F(Unrar, ListsMembersWithStoredPathsAndKinds) {
    Pass pass = RunArchive(kFixtures + "\\tree.rar", RAR_SKIP, nullptr, RAR_OM_LIST_INCSPLIT);
    EXPECT_EQ(pass.End, ERAR_END_ARCHIVE);
    EXPECT_THAT(Names(pass), ::testing::ElementsAre("docs", "docs\\nested", "docs\\nested\\random.bin",
                                                    "docs\\zero.bin", "empty", "locked.txt", "readme.txt",
                                                    "安装说明.txt"));
    for (const auto& header : pass.Headers) {
        // Works for this tree because each file in it has an extension and no folder has a dot in
        // its path.
        bool folder = std::string(header.FileName).find('.') == std::string::npos;
        EXPECT_EQ((header.Flags & RHDF_DIRECTORY) != 0, folder) << header.FileName;
        // 0x30 is the method for data stored without compression, which is why packed and unpacked
        // size agree for the large member below.
        EXPECT_EQ(header.Method, 0x30u);
        EXPECT_STREQ(header.ArcName, (kFixtures + "\\tree.rar").c_str());
    }
    EXPECT_EQ(pass.Headers[2].UnpSize, 700001u);
    EXPECT_EQ(pass.Headers[2].PackSize, 700001u);
}

// The same tree with and without 64-bit size fields extracts the same bytes.
TEST_F(Unrar, ExtractsEveryFileByteForByte) {
    for (const char* fixture : {"tree.rar", "large.rar"}) {
        std::string dest = NewFolder();
        Pass pass = RunArchive(kFixtures + "\\" + fixture, RAR_EXTRACT, dest.c_str());
        EXPECT_EQ(pass.End, ERAR_END_ARCHIVE) << fixture;
        for (const auto& file : kTreeFiles) {
            std::string source = kFixtures + "\\tree\\" + file;
            EXPECT_EQ(WholeFile(dest + "\\" + file), WholeFile(source)) << fixture << ": " << file;
        }
        // Nothing lies inside this folder, so it can only come from its own member and not as a
        // by-product of writing a file.
        EXPECT_NE(GetFileAttributesA((dest + "\\empty").c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
        // Testing reads the same data without a destination, so it must succeed with nowhere to
        // write.
        Pass test = RunArchive(kFixtures + "\\" + fixture, RAR_TEST, nullptr);
        EXPECT_EQ(test.End, ERAR_END_ARCHIVE) << fixture;
    }
}

TEST_F(Unrar, SetsDosTimeAndAttributes) {
    // The destination ends in a backslash here and has none in the other tests, so both spellings
    // are covered.
    std::string dest = NewFolder() + "\\";
    Pass pass = RunArchive(kFixtures + "\\tree.rar", RAR_EXTRACT, dest.c_str());
    ASSERT_EQ(pass.End, ERAR_END_ARCHIVE);
    for (const auto& header : pass.Headers) {
        std::string path = dest + header.FileName;
        DWORD attributes = GetFileAttributesA(path.c_str());
        ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES) << path;
        EXPECT_EQ((attributes & FILE_ATTRIBUTE_READONLY) != 0, std::string(header.FileName) == "locked.txt")
            << path;
        // CreateFile opens a folder only with FILE_FLAG_BACKUP_SEMANTICS, so times are compared
        // for files alone.
        if (header.Flags & RHDF_DIRECTORY) continue;
        HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        FILETIME written, local;
        WORD date = 0, time = 0;
        ASSERT_TRUE(GetFileTime(file, nullptr, nullptr, &written));
        CloseHandle(file);
        // File times are kept in UTC while the archive holds local DOS time, so the conversion has
        // to come before the comparison. The DOS date forms the upper 16 bits and the time the
        // lower 16.
        FileTimeToLocalFileTime(&written, &local);
        FileTimeToDosDateTime(&local, &date, &time);
        EXPECT_EQ(uint32_t(date) << 16 | time, header.FileTime) << path;
    }
    // 2021-03-04 05:06:08 as the fixture stamped it.
    EXPECT_EQ(pass.Headers[6].FileTime, (41u << 25) | (3u << 21) | (4u << 16) | (5u << 11) | (6u << 5) | 4u);
}

// Unicode names and names stored in GBK alone both come out as GBK bytes.
TEST_F(Unrar, GivesGbkNames) {
    for (const char* fixture : {"unicode.rar", "ansi.rar"}) {
        std::string dest = NewFolder();
        Pass pass = RunArchive(kFixtures + "\\" + fixture, RAR_EXTRACT, dest.c_str());
        EXPECT_EQ(pass.End, ERAR_END_ARCHIVE);
        // The name is checked in the header and again on disk below, as both must come out in the
        // same bytes.
        EXPECT_THAT(Names(pass), ::testing::ElementsAre("说明.txt")) << fixture;
        EXPECT_EQ(WholeFile(dest + "\\说明.txt"), "gbk\n") << fixture;
    }
}

TEST_F(Unrar, NeverWritesOutsideTheDestination) {
    std::string outer = NewFolder();
    // Two levels lie between `outer` and the destination, so a name that climbs one or two folders
    // ends up where the listings below would show it. Only "inner" is made here; "deep" is left
    // for the extraction to create.
    std::string dest = outer + "\\inner\\deep";
    CreateDirectoryA((outer + "\\inner").c_str(), nullptr);
    Pass pass = RunArchive(kFixtures + "\\climb.rar", RAR_EXTRACT, dest.c_str());
    // Every member but the last lands inside; a name of nothing but ".." has
    // nothing left to be written under.
    EXPECT_THAT(pass.Results, ::testing::ElementsAre(0, 0, 0, 0, 0, ERAR_ECREATE));
    for (const char* inside : {"escape.txt", "drive.txt", "rooted\\abs.txt", "a\\up.txt", "b\\fwd.txt"})
        EXPECT_EQ(WholeFile(dest + "\\" + inside), "one\n") << inside;
    // Exactly one entry on each level shows that nothing was put beside the destination.
    EXPECT_THAT(FolderEntries(outer), ::testing::ElementsAre("inner"));
    EXPECT_THAT(FolderEntries(outer + "\\inner"), ::testing::ElementsAre("deep"));
    EXPECT_FALSE(PathExists("C:\\drive.txt"));
    EXPECT_FALSE(PathExists("C:\\rooted\\abs.txt"));
}

// Calls the DLL directly because RunArchive passes an empty output name. With a null destination
// the given path is used as it stands, the member's own name plays no part, and the absent folder
// "made" has to be created on the way.
TEST_F(Unrar, FullDestNameIsTheOutputName) {
    std::string target = NewFolder() + "\\made\\here.txt";
    RAROpenArchiveDataEx open;
    std::memset(&open, 0, sizeof open);
    std::string name = kFixtures + "\\single.rar";
    open.ArcName = &name[0];
    open.OpenMode = RAR_OM_EXTRACT;
    HANDLE handle = Dll().Open(&open);
    RARHeaderData header;
    std::memset(&header, 0, sizeof header);
    // The header must be read first, as it selects the member that Process then writes.
    ASSERT_EQ(Dll().ReadHeader(handle, &header), 0);
    EXPECT_EQ(Dll().Process(handle, RAR_EXTRACT, nullptr, &target[0]), 0);
    Dll().Close(handle);
    EXPECT_EQ(WholeFile(target), "one\n");
}

// The last case flips a bit in byte 15, which is 8 bytes into the block that starts at 7, and
// leaves the checksum alone, so the archive header fails its check. RunArchive itself verifies
// that no handle comes back.
TEST_F(Unrar, OpenFailuresGiveTheirCodeAndNoHandle) {
    struct Case {
        std::string Path;
        unsigned Expected;
    } cases[] = {
        {kFixtures + "\\missing.rar", ERAR_EOPEN},
        {kFixtures + "\\plain.txt", ERAR_BAD_ARCHIVE},
        {kFixtures + "\\empty.rar", ERAR_BAD_ARCHIVE},
        {Patched("single.rar", [](Bytes& b, const std::vector<Block>&) { b[15] ^= 1; }), ERAR_BAD_DATA},
    };
    for (const auto& c : cases) EXPECT_EQ(RunArchive(c.Path, RAR_EXTRACT, nullptr).OpenResult, c.Expected) << c.Path;
}

// A cut anywhere gives a code and never a wrong file: at a block boundary the
// archive ends there, inside a header the header fails, inside data the member.
TEST_F(Unrar, TruncationAtEveryBlockBoundaryAndInside) {
    Bytes whole = WholeFile(kFixtures + "\\tree.rar");
    std::vector<Block> blocks = Blocks(whole);
    // The fixture must end in an end block, so that the cuts also cover an archive that lacks just
    // that block.
    ASSERT_EQ(blocks.back().Type, 0x7B);
    std::string folder = NewFolder();
    for (size_t i = 0; i < blocks.size(); ++i) {
        const Block& block = blocks[i];
        enum Where { AtTheBlock, InsideTheHeader, InsideTheData };
        struct Cut {
            size_t Size;
            Where Place;
        } cuts[] = {{block.Offset, AtTheBlock},
                    {block.Offset + block.HeadSize / 2, InsideTheHeader},
                    {block.Offset + block.HeadSize + block.DataSize / 2, InsideTheData}};
        for (const auto& cut : cuts) {
            // With no data this cut would fall on the start of the next block, which is a case of
            // its own.
            if (cut.Place == InsideTheData && block.DataSize == 0) continue;
            std::string path = folder + "\\cut.rar";
            WriteWholeFile(path, whole.substr(0, cut.Size));
            // A new folder for each cut, so that a file left by an earlier one cannot be taken for
            // output of this one.
            std::string dest = NewFolder();
            Pass pass = RunArchive(path, RAR_EXTRACT, dest.c_str());
            SCOPED_TRACE("cut " + std::to_string(cut.Place) + " of block " + std::to_string(i) + ", " +
                         std::to_string(cut.Size) + " bytes");
            if (i <= 1) {  // within the marker it is no archive; without the archive header, a damaged one
                EXPECT_EQ(pass.OpenResult, i == 0 ? unsigned(ERAR_BAD_ARCHIVE) : unsigned(ERAR_BAD_DATA));
                continue;
            }
            // Each member block before the cut, folders included, should still give its header.
            size_t membersBefore = 0;
            for (size_t k = 0; k < i; ++k) membersBefore += blocks[k].Type == 0x74;
            if (cut.Place == AtTheBlock) {
                // The end block is not required: running out of bytes exactly between two blocks
                // counts as a normal end.
                EXPECT_EQ(pass.End, ERAR_END_ARCHIVE);
                EXPECT_EQ(pass.Headers.size(), membersBefore);
            } else if (cut.Place == InsideTheHeader) {
                EXPECT_EQ(pass.End, ERAR_BAD_DATA);
                EXPECT_EQ(pass.Headers.size(), membersBefore);
            } else {
                // The member's header is whole, so it is counted; the fault shows only while its
                // data is processed, and the partly written file must be gone.
                EXPECT_EQ(pass.End, ERAR_BAD_DATA);
                ASSERT_EQ(pass.Headers.size(), membersBefore + 1);
                EXPECT_FALSE(PathExists(dest + "\\" + pass.Headers.back().FileName));
            }
            // The last header is left out, as it may belong to the member that was cut. Writing k
            // + 1 on the left avoids subtracting from a size of 0.
            for (size_t k = 0; k + 1 < pass.Headers.size(); ++k) {
                const auto& header = pass.Headers[k];
                if (header.Flags & RHDF_DIRECTORY) continue;
                EXPECT_EQ(WholeFile(dest + "\\" + header.FileName),
                          WholeFile(kFixtures + "\\tree\\" + header.FileName));
            }
        }
    }
}

TEST_F(Unrar, DamagedDataOrHeaderIsBadData) {
    std::string badData = Patched("tree.rar", [](Bytes& b, const std::vector<Block>& blocks) {
        const Block& block = FileBlock(blocks, b, "docs\\nested\\random.bin");
        // Flips one bit 500000 bytes into the 700001 bytes of data. The header stays valid, so the
        // fault can only surface in the data's checksum, after output has begun.
        b[block.Offset + block.HeadSize + 500000] ^= 0x40;
    });
    std::string dest = NewFolder();
    Pass pass = RunArchive(badData, RAR_EXTRACT, dest.c_str());
    EXPECT_EQ(pass.End, ERAR_BAD_DATA);
    EXPECT_EQ(std::string(pass.Headers.back().FileName), "docs\\nested\\random.bin");
    EXPECT_FALSE(PathExists(dest + "\\docs\\nested\\random.bin")) << "the damaged output is removed";
    EXPECT_EQ(RunArchive(badData, RAR_TEST, nullptr).End, ERAR_BAD_DATA);

    std::string badHeader = Patched("tree.rar", [](Bytes& b, const std::vector<Block>& blocks) {
        // Offset 33 is the second letter of the name, so 'e' turns into 'E'. The header is not
        // sealed again, and its checksum must give the change away even in a plain listing.
        b[FileBlock(blocks, b, "readme.txt").Offset + 33] ^= 0x20;
    });
    Pass damaged = RunArchive(badHeader, RAR_SKIP, nullptr, RAR_OM_LIST);
    EXPECT_EQ(damaged.End, ERAR_BAD_DATA);
    // The six members stored before readme.txt are still listed.
    EXPECT_EQ(damaged.Headers.size(), 6u);
}

// Cases the DLL cannot serve answer with the interface's code, and nothing is written.
TEST_F(Unrar, UnservedMembersGiveTheirCode) {
    // Offset 25 holds the method and offset 3 the low byte of the flags. PatchHeader seals each
    // change, so the DLL sees a valid header that asks for something it does not serve.
    struct Case {
        const char* What;
        size_t Offset;
        uint8_t Value, Mask;
        int Expected;
    } cases[] = {
        {"compressed method", 25, 0x33, 0xFF, ERAR_UNKNOWN_FORMAT},
        {"continued from an earlier volume", 3, 0x01, 0x01, ERAR_UNKNOWN_FORMAT},
        {"encrypted, no password", 3, 0x04, 0x04, ERAR_MISSING_PASSWORD},
    };
    for (const auto& c : cases) {
        std::string path = Patched("single.rar", [&](Bytes& b, const std::vector<Block>& blocks) {
            PatchHeader(b, FileBlock(blocks, b, "one.txt"), c.Offset, c.Value, c.Mask);
        });
        std::string dest = NewFolder();
        // Both operations must give the same code. The listing mode with split parts is needed
        // because a plain listing leaves out the continued member.
        for (int operation : {RAR_TEST, RAR_EXTRACT}) {
            Pass pass = RunArchive(path, operation, dest.c_str(), RAR_OM_LIST_INCSPLIT);
            ASSERT_EQ(pass.Headers.size(), 1u) << c.What;
            EXPECT_EQ(pass.Results[0], c.Expected) << c.What;
        }
        EXPECT_THAT(FolderEntries(dest), ::testing::IsEmpty()) << c.What;
        // Skipping needs none of the member's data, so the same archive passes through to its end.
        EXPECT_EQ(RunArchive(path, RAR_SKIP, nullptr, RAR_OM_LIST_INCSPLIT).End, ERAR_END_ARCHIVE) << c.What;
    }
}

TEST_F(Unrar, PlainListingLeavesOutContinuedParts) {
    std::string path = Patched("single.rar", [](Bytes& b, const std::vector<Block>& blocks) {
        PatchHeader(b, FileBlock(blocks, b, "one.txt"), 3, 0x01, 0x01);
    });
    // The only member is marked as continued, so the plain listing is empty; the other mode still
    // shows it with its flag.
    EXPECT_EQ(RunArchive(path, RAR_SKIP, nullptr, RAR_OM_LIST).Headers.size(), 0u);
    Pass incsplit = RunArchive(path, RAR_SKIP, nullptr, RAR_OM_LIST_INCSPLIT);
    ASSERT_EQ(incsplit.Headers.size(), 1u);
    EXPECT_EQ(incsplit.Headers[0].Flags & RHDF_SPLITBEFORE, unsigned(RHDF_SPLITBEFORE));
}

// Collects what Record is told and holds what it should reply; its address travels as the
// callback's user data, so it must outlive the pass.
struct Messages {
    std::vector<UINT> Kinds;
    // The inverted register of UpdateCrc, so it has to be inverted once more before it is compared
    // with a finished CRC.
    uint32_t Crc = ~0u;
    size_t Bytes = 0;
    // Returned for data, and for a password request when Password is null.
    int Answer = 0;
    const char* Password = nullptr;
};

// For both messages handled here p1 is the address of a buffer and p2 its size. Data is added to
// the CRC and the byte count before the answer goes back, so a piece answered with -1 is still
// counted.
int CALLBACK Record(UINT message, LPARAM userData, LPARAM p1, LPARAM p2) {
    auto* messages = reinterpret_cast<Messages*>(userData);
    messages->Kinds.push_back(message);
    if (message == UCM_PROCESSDATA) {
        messages->Crc = UpdateCrc(messages->Crc, reinterpret_cast<const char*>(p1), size_t(p2));
        messages->Bytes += size_t(p2);
        return messages->Answer;
    }
    if (message == UCM_NEEDPASSWORD && messages->Password) {
        // lstrcpynA copies at most p2 - 1 characters and ends the text with a zero, so a long
        // password is cut to fit the library's buffer.
        lstrcpynA(reinterpret_cast<char*>(p1), messages->Password, int(p2));
        return 1;
    }
    return messages->Answer;
}

TEST_F(Unrar, CallbackReceivesTheDataAsItIsWritten) {
    std::string dest = NewFolder();
    Messages messages;
    // The callback is registered again before each member, with the same object, so the counts add
    // up over the whole archive.
    Pass pass = RunArchive(kFixtures + "\\tree.rar", RAR_EXTRACT, dest.c_str(), RAR_OM_EXTRACT, [&](HANDLE h) {
        Dll().SetCallback(h, Record, LPARAM(&messages));
    });
    ASSERT_EQ(pass.End, ERAR_END_ARCHIVE);
    size_t total = 0;
    for (const auto& header : pass.Headers) total += header.UnpSize;
    EXPECT_EQ(messages.Bytes, total);
    EXPECT_GT(messages.Kinds.size(), 3u) << "the large member arrives in pieces";
    // Nothing in this archive is encrypted, so no password may be asked for.
    EXPECT_THAT(messages.Kinds, ::testing::Each(UINT(UCM_PROCESSDATA)));

    Messages single;
    RunArchive(kFixtures + "\\single.rar", RAR_TEST, nullptr, RAR_OM_EXTRACT,
               [&](HANDLE h) { Dll().SetCallback(h, Record, LPARAM(&single)); });
    // Testing writes no file but must deliver the data all the same; the bytes are compared
    // through their CRC.
    EXPECT_EQ(~single.Crc, Crc32("one\n", 4));
}

TEST_F(Unrar, CallbackAnsweringMinusOneStopsAndLeavesNoPartialFile) {
    std::string dest = NewFolder();
    Messages messages;
    messages.Answer = -1;
    Pass pass = RunArchive(kFixtures + "\\tree.rar", RAR_EXTRACT, dest.c_str(), RAR_OM_EXTRACT,
                           [&](HANDLE h) { Dll().SetCallback(h, Record, LPARAM(&messages)); });
    EXPECT_EQ(pass.End, ERAR_UNKNOWN);
    // The two members before it are folders, so this is the first with data to report and the pass
    // stops there.
    EXPECT_EQ(std::string(pass.Headers.back().FileName), "docs\\nested\\random.bin");
    EXPECT_FALSE(PathExists(dest + "\\docs\\nested\\random.bin"));
}

TEST_F(Unrar, EncryptedMemberAsksForAPasswordAndIsNeverWritten) {
    std::string path = Patched("single.rar", [](Bytes& b, const std::vector<Block>& blocks) {
        // Sets only the flag and seals the header; the data stays as it was, which is enough
        // because no case here gets as far as reading it.
        PatchHeader(b, FileBlock(blocks, b, "one.txt"), 3, 0x04, 0x04);
    });
    Messages asked;
    Pass noPassword = RunArchive(path, RAR_EXTRACT, NewFolder().c_str(), RAR_OM_EXTRACT,
                                 [&](HANDLE h) { Dll().SetCallback(h, Record, LPARAM(&asked)); });
    EXPECT_EQ(noPassword.End, ERAR_MISSING_PASSWORD);
    EXPECT_THAT(asked.Kinds, ::testing::ElementsAre(UINT(UCM_NEEDPASSWORD)));

    Messages supplied;
    // With a password the code changes from ERAR_MISSING_PASSWORD to ERAR_UNKNOWN_FORMAT: the
    // request is satisfied, but the member is still not served. The next case passes the password
    // through RARSetPassword and must end the same way.
    supplied.Password = "secret";
    EXPECT_EQ(RunArchive(path, RAR_EXTRACT, NewFolder().c_str(), RAR_OM_EXTRACT,
                         [&](HANDLE h) { Dll().SetCallback(h, Record, LPARAM(&supplied)); }).End,
              ERAR_UNKNOWN_FORMAT);
    char password[] = "secret";
    EXPECT_EQ(RunArchive(path, RAR_EXTRACT, NewFolder().c_str(), RAR_OM_EXTRACT,
                         [&](HANDLE h) { Dll().SetPassword(h, password); }).End,
              ERAR_UNKNOWN_FORMAT);
}

// What setup's callback met in a run of the real library: every message, each
// answer, and whether the user data and the message's buffer read as before.
struct SetupCallbackRun {
    Text UserData;  // registered as setup registers a member's name
    std::vector<UINT> Kinds;
    std::vector<int> Answers;
    // Both flags start true and are only ever cleared, so one bad message in a run is enough to
    // show.
    bool UserDataRead = true;
    bool BuffersKept = true;
};

// The user data carries a text here, as it does in setup, so the record has to reach AnswerAsSetup
// by another way. It must be set before any message can arrive.
SetupCallbackRun* gSetupCallbackRun = nullptr;

int CALLBACK AnswerAsSetup(UINT message, LPARAM userData, LPARAM p1, LPARAM p2) {
    SetupCallbackRun& run = *gSetupCallbackRun;
    // Compares the characters at the address with the text and not the two addresses, so a mangled
    // pointer or changed text would both show.
    if (reinterpret_cast<const char*>(userData) != run.UserData) run.UserDataRead = false;
    // The buffer is copied before setup's callback runs and compared afterwards, which works for
    // data and password messages alike as both pass an address and a size.
    const Bytes before(reinterpret_cast<const char*>(p1), size_t(p2));
    const int answer = RarCallback(message, userData, p1, p2);
    if (Bytes(reinterpret_cast<const char*>(p1), size_t(p2)) != before) run.BuffersKept = false;
    run.Kinds.push_back(message);
    run.Answers.push_back(answer);
    return answer;
}

// Setup answers 0 to every message: the data goes on to the end, and a member
// that asks for a password gets none and is refused for want of one.
TEST_F(Unrar, SetupsCallbackAnswersZeroToEveryMessageOfARun) {
    std::string encrypted = Patched("single.rar", [](Bytes& b, const std::vector<Block>& blocks) {
        PatchHeader(b, FileBlock(blocks, b, "one.txt"), 3, 0x04, 0x04);
    });
    const struct {
        std::string Archive;
        int Operation;
        UINT Message;
        int End;
    } runs[] = {
        {kFixtures + "\\tree.rar", RAR_EXTRACT, UCM_PROCESSDATA, ERAR_END_ARCHIVE},
        {kFixtures + "\\single.rar", RAR_TEST, UCM_PROCESSDATA, ERAR_END_ARCHIVE},
        {encrypted, RAR_EXTRACT, UCM_NEEDPASSWORD, ERAR_MISSING_PASSWORD},
    };
    for (const auto& row : runs) {
        SCOPED_TRACE(row.Archive);
        SetupCallbackRun run;
        // Set before its address is registered and left alone afterwards, so the address keeps
        // pointing at this text during the pass.
        run.UserData = "docs\\nested\\random.bin";
        gSetupCallbackRun = &run;
        std::string dest = NewFolder();
        Pass pass = RunArchive(row.Archive, row.Operation, dest.c_str(), RAR_OM_EXTRACT,
                               [&](HANDLE h) { Dll().SetCallback(h, AnswerAsSetup, TextAddress(run.UserData)); });
        gSetupCallbackRun = nullptr;
        EXPECT_EQ(pass.End, row.End);
        // Needed beside the next check, as Each also accepts an empty list and would pass if no
        // message had come.
        EXPECT_THAT(run.Kinds, ::testing::Contains(row.Message));
        EXPECT_THAT(run.Answers, ::testing::Each(0));
        EXPECT_TRUE(run.UserDataRead) << "the user data reads as the text it was made from";
        EXPECT_EQ(run.UserData, "docs\\nested\\random.bin");
        EXPECT_TRUE(run.BuffersKept) << "no data or password is written into the library's buffers";
        // Of the three runs only the one over tree.rar is extracted to its end, so kTreeFiles
        // fits.
        if (row.Operation == RAR_EXTRACT && row.End == ERAR_END_ARCHIVE) {
            for (const auto& file : kTreeFiles)
                EXPECT_EQ(WholeFile(dest + "\\" + file), WholeFile(kFixtures + "\\tree\\" + file)) << file;
        }
    }
}

TEST_F(Unrar, OutputThatCannotBeCreatedIsECreate) {
    // The destination is an existing file, so no folder can be made there and the member has no
    // place to go. The file must keep its content.
    std::string blocker = NewFolder() + "\\file.txt";
    WriteWholeFile(blocker, "x");
    EXPECT_EQ(RunArchive(kFixtures + "\\single.rar", RAR_EXTRACT, blocker.c_str()).End, ERAR_ECREATE);
    EXPECT_EQ(WholeFile(blocker), "x");
}

// 誠 is D5 5C in GBK: its second byte is the backslash's. Read byte by byte, a
// folder such as d誠 is cut short and never made, and every member after it is
// left out.
TEST_F(Unrar, NamesWithABackslashAsSecondByteUnpackWhole) {
    const std::string cheng = "\xD5\x5C";
    const struct {
        std::string Path, Content;
    } members[] = {
        {"plain.txt", "plain\n"},
        {"x" + cheng, "x\n"},                              // a file name ends in 0x5C
        {"d" + cheng + "x\\y.txt", "y\n"},                 // in a folder name's middle
        {"d" + cheng + "\\z.txt", "z\n"},                  // at a folder name's end
        {"d" + cheng + "\\e" + cheng + "\\w.txt", "w\n"},  // two such folders deep
        {"after.txt", "after\n"},                          // and the member after them
    };
    // All four fixtures must give the same files in the same order, whichever way names and
    // folders are stored.
    for (const char* fixture : {"twobyte-ansi.rar", "twobyte-unicode.rar", "twobyte-folders-ansi.rar",
                                "twobyte-folders-unicode.rar"}) {
        SCOPED_TRACE(fixture);
        std::string dest = NewFolder();
        Pass pass = RunArchive(kFixtures + "\\" + fixture, RAR_EXTRACT, dest.c_str());
        EXPECT_EQ(pass.End, ERAR_END_ARCHIVE);
        EXPECT_THAT(pass.Results, ::testing::Each(0));
        std::vector<std::string> files;
        for (const auto& header : pass.Headers)
            if (!(header.Flags & RHDF_DIRECTORY)) files.push_back(header.FileName);
        std::vector<std::string> expected;
        for (const auto& member : members) {
            expected.push_back(member.Path);
            EXPECT_EQ(WholeFile(dest + "\\" + member.Path), member.Content) << member.Path;
        }
        EXPECT_EQ(files, expected) << "the names as the headers give them";
        // The list is exact, so a folder cut down to "d" and a lone D5 would appear as an extra
        // entry. The order is left open, as it depends on the file system.
        EXPECT_THAT(FolderEntries(dest), ::testing::UnorderedElementsAre("after.txt", "d" + cheng, "d" + cheng + "x",
                                                                        "plain.txt", "x" + cheng));
        EXPECT_THAT(FolderEntries(dest + "\\d" + cheng), ::testing::UnorderedElementsAre("e" + cheng, "z.txt"));
    }
}

// Every reserved device name, in any element, any case, with an extension or
// trailing dots and spaces, is refused before anything is opened or made; the
// plain member after each still unpacks.
TEST_F(Unrar, DeviceNamesAreNeverOpened) {
    std::string dest = NewFolder();
    // The final false lets the pass go on after each refusal; otherwise it would end at the first
    // device name.
    Pass pass = RunArchive(kFixtures + "\\devices.rar", RAR_EXTRACT, dest.c_str(), RAR_OM_EXTRACT, nullptr, false);
    EXPECT_EQ(pass.End, ERAR_END_ARCHIVE);
    ASSERT_EQ(pass.Results.size(), 40u);
    // The 40 results form 20 pairs: even positions hold a device name and odd ones the plain
    // member after it.
    for (size_t i = 0; i < pass.Results.size(); i += 2) {
        EXPECT_EQ(pass.Results[i], ERAR_ECREATE) << pass.Headers[i].FileName;
        EXPECT_EQ(pass.Results[i + 1], 0) << "after " << pass.Headers[i].FileName;
    }
    EXPECT_THAT(FolderEntries(dest), ::testing::ElementsAre("next.txt")) << "no folder on the way is made";
    EXPECT_EQ(WholeFile(dest + "\\next.txt"), "one\n");
    // Names that only look alike are files like any other.
    std::string lookalikes = NewFolder();
    Pass alike = RunArchive(kFixtures + "\\lookalikes.rar", RAR_EXTRACT, lookalikes.c_str());
    EXPECT_EQ(alike.End, ERAR_END_ARCHIVE);
    // Device names need a digit from 1 to 9 after COM or LPT and must match the whole part before
    // the first dot, so COM10, LPT and nul1.txt are ordinary, and .nul has nothing before its dot.
    for (const char* name : {"COM10", "nul1.txt", "CONSOLE", "xnul", "auxiliary.txt", "LPT", ".nul"})
        EXPECT_EQ(WholeFile(lookalikes + "\\" + name), "one\n") << name;
}

// True where a read-only file refuses to be written over; Wine run as root
// writes it regardless.
bool ReadOnlyHolds(const std::string& folder) {
    // Tries the rule on a file of its own, opened with CREATE_ALWAYS as an overwrite would be, and
    // removes it again so that the folder is empty for the test.
    std::string probe = folder + "\\probe";
    WriteWholeFile(probe, "x");
    SetFileAttributesA(probe.c_str(), FILE_ATTRIBUTE_READONLY);
    HANDLE file = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    bool holds = file == INVALID_HANDLE_VALUE;
    if (!holds) CloseHandle(file);
    // Windows refuses to delete a read-only file, so the attribute is cleared first.
    SetFileAttributesA(probe.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(probe.c_str());
    return holds;
}

// The read-only member of the first extraction is written over by the second,
// and is read-only again afterwards.
TEST_F(Unrar, ExtractingTwiceWritesOverAReadOnlyMember) {
    std::string dest = NewFolder();
    // Where read-only files can be written anyway, the second extraction would succeed without
    // proving anything, so the test is skipped.
    if (!ReadOnlyHolds(dest)) GTEST_SKIP() << "read-only files are writable here; the unprivileged run checks this";
    std::string locked = dest + "\\locked.txt";
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("extraction " + std::to_string(round));
        Pass pass = RunArchive(kFixtures + "\\tree.rar", RAR_EXTRACT, dest.c_str());
        EXPECT_EQ(pass.End, ERAR_END_ARCHIVE);
        EXPECT_EQ(WholeFile(locked), WholeFile(kFixtures + "\\tree\\locked.txt"));
        // In the first round this also confirms that the second one really meets a read-only file.
        EXPECT_NE(GetFileAttributesA(locked.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
        EXPECT_EQ(WholeFile(dest + "\\readme.txt"), WholeFile(kFixtures + "\\tree\\readme.txt"));
    }
}

}  // namespace
