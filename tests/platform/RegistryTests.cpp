#include <windows.h>

#include <gtest/gtest.h>

#include "platform/Registry.h"
#include "tests/support/RegistryRead.h"

namespace {

const char kTestRoot[] = "Software\\QuillmereTests";

class RegistryWrite : public ::testing::Test {
protected:
    void SetUp() override { RegDeleteTreeA(HKEY_CURRENT_USER, kTestRoot); }
    void TearDown() override { RegDeleteTreeA(HKEY_CURRENT_USER, kTestRoot); }
};

TEST_F(RegistryWrite, SplitsAtTheLastBackslashAndCreatesParents) {
    const Text base = Text(kTestRoot) + "\\";
    struct Case {
        Text fullPath;
        Text value;
        Text key;   // below kTestRoot
        Text name;
        const char* guards;
    } cases[] = {
        {base + "a\\b\\c\\Name", "v1.2", "a\\b\\c", "Name", "missing parents created"},
        {base + "a\\b\\c\\Other", "", "a\\b\\c", "Other", "the empty text, zero included"},
        {base + "k\\名誠", "x", "k", "名誠", "trail byte 5C of the name is no separator"},
        {base + "誠\\Name", "y", "誠", "Name", "key named with a 5C trail byte"},
        {base + "d\\", "default", "d", "", "an empty name is the key's default value"},
        {base + "e\\Gbk", "安装目录", "e", "Gbk", "GBK bytes stored as they are"},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(WriteRegistryText(RootCurrentUser, row.fullPath, row.value), 1) << row.guards;
        StoredValue stored = ReadStoredValue(HKEY_CURRENT_USER, base + row.key, row.name);
        EXPECT_TRUE(stored.found) << row.guards;
        EXPECT_EQ(stored.type, static_cast<DWORD>(REG_SZ)) << row.guards;
        EXPECT_EQ(stored.size, row.value.size() + 1) << row.guards;
        EXPECT_EQ(stored.text, row.value) << row.guards;
    }
    EXPECT_EQ(ValueCount(HKEY_CURRENT_USER, base + "a\\b\\c"), 2) << "an open key is reused";
}

TEST_F(RegistryWrite, RefusesWhatNamesNoKey) {
    const Text path = Text(kTestRoot) + "\\Name";
    EXPECT_EQ(WriteRegistryText(0, path, "x"), 0) << "root 0 is no root";
    EXPECT_EQ(WriteRegistryText(6, path, "x"), 0) << "root 6 is no root";
    EXPECT_EQ(WriteRegistryText(RootCurrentUser, "NoBackslash", "x"), 0) << "no key in the path";
    EXPECT_FALSE(ReadStoredValue(HKEY_CURRENT_USER, "", "NoBackslash").found);
    EXPECT_EQ(ValueCount(HKEY_CURRENT_USER, kTestRoot), -1) << "nothing was created";
}

}  // namespace
