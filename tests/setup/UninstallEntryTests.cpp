#include <windows.h>

#include <gtest/gtest.h>

#include "platform/Threads.h"
#include "setup/Globals.h"
#include "setup/ProductNames.h"
#include "setup/UninstallEntry.h"
#include "tests/support/RegistryRead.h"

namespace {

constexpr const char* kUninstallKeyPath = ProductNames::kUninstallKey;

struct ExpectedValue {
    const char* name;
    Text value;
};

// The seven values an install into `folder` leaves, in the order of writing.
std::vector<ExpectedValue> EntryFor(const Text& folder) {
    return {
        {"DisplayName", "Quillmere"},
        {"DisplayIcon", folder + "\\vextorin.exe"},
        {"DisplayVersion", "v1.2"},
        {"URLInfoAbout", Text(kWebsiteAddress) + "/"},
        {"UninstallString", folder + "\\Uninstall.exe"},
        {"Publisher", "Brenholt"},
        {"lujing", folder},
    };
}

void ExpectEntry(const Text& folder, const char* guards) {
    for (const ExpectedValue& expected : EntryFor(folder)) {
        StoredValue stored = ReadStoredValue(HKEY_CURRENT_USER, kUninstallKeyPath, expected.name);
        EXPECT_TRUE(stored.found) << guards << ": " << expected.name;
        EXPECT_EQ(stored.type, static_cast<DWORD>(REG_SZ)) << guards << ": " << expected.name;
        EXPECT_EQ(stored.size, expected.value.size() + 1) << guards << ": " << expected.name;
        EXPECT_EQ(stored.text, expected.value) << guards << ": " << expected.name;
    }
}

class UninstallEntry : public ::testing::Test {
protected:
    void SetUp() override { RegDeleteTreeA(HKEY_CURRENT_USER, kUninstallKeyPath); }
    void TearDown() override { RegDeleteTreeA(HKEY_CURRENT_USER, kUninstallKeyPath); }
};

TEST_F(UninstallEntry, JoinsTheFolderByteForByte) {
    const Text folders[] = {
        "C:\\Users\\u\\AppData\\Roaming\\\\tolvan\\",  // the proposed folder
        "D:\\Apps\\Q",                                 // typed, no final backslash
        "C:\\安装\\誠",                                // last byte 5C of a two-byte character
    };
    for (const Text& folder : folders) {
        RegDeleteTreeA(HKEY_CURRENT_USER, kUninstallKeyPath);
        WriteUninstallEntry(folder);
        ExpectEntry(folder, folder.c_str());
        EXPECT_EQ(ValueCount(HKEY_CURRENT_USER, kUninstallKeyPath), 7) << "a new key holds seven";
    }
    EXPECT_EQ(ReadStoredValue(HKEY_CURRENT_USER, kUninstallKeyPath, "DisplayIcon").text,
              "C:\\安装\\誠\\vextorin.exe");
}

TEST_F(UninstallEntry, ASecondInstallRewritesAllSevenAndKeepsOthers) {
    WriteUninstallEntry("C:\\First\\");
    {
        RegistryKey key;
        ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kUninstallKeyPath, 0, KEY_SET_VALUE, key.put()),
                  ERROR_SUCCESS);
        RegSetValueExA(key.get(), "EstimatedSize", 0, REG_SZ, reinterpret_cast<const BYTE*>("42"), 3);
    }

    WriteUninstallEntry("D:\\Second");
    ExpectEntry("D:\\Second", "second install");
    EXPECT_EQ(ReadStoredValue(HKEY_CURRENT_USER, kUninstallKeyPath, "EstimatedSize").text, "42");
    EXPECT_EQ(ValueCount(HKEY_CURRENT_USER, kUninstallKeyPath), 8);
}

// The thread works on a copy of its own: the caller may change its text at once,
// and the end of the program's wait for threads lets the entry be finished.
TEST_F(UninstallEntry, ThreadWritesFromItsOwnCopy) {
    Text installFolder = "C:\\Users\\u\\AppData\\Roaming\\\\tolvan\\";
    ASSERT_EQ(StartUninstallEntryThread(installFolder), 1);
    installFolder.assign(200, 'x');
    ASSERT_TRUE(WaitForProgramThreads(10000));
    ExpectEntry("C:\\Users\\u\\AppData\\Roaming\\\\tolvan\\", "written by the thread");
}

}  // namespace
