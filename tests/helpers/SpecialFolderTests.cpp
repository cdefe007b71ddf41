#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include "helpers/SpecialFolders.h"
#include "platform/Owner.h"
#include "platform/shell/ShellFunctions.h"
#include "tests/support/LinkFiles.h"

namespace {

const Text kCheng = "\xD5\x5C";  // 誠: its trail byte is the code of "\"

Text WithBackslash(const char* folder) {
    Text text = folder;
    return text.back() == '\\' ? text : text + "\\";
}

Text SystemCall(UINT(WINAPI* call)(LPSTR, UINT)) {
    char buffer[MAX_PATH] = {};
    call(buffer, MAX_PATH);
    return WithBackslash(buffer);
}

Text TempFolder() {
    char buffer[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, buffer);
    return WithBackslash(buffer);
}

struct FolderCase {
    SpecialFolderNumber number;
    Text expected;
};

// Each number against the platform's own answer for the folder the table names;
// a swapped pair of rows would show here.
TEST(GetFolderPathByNumber, EveryNumberOfTheTable) {
    const FolderCase cases[] = {
        {0, ShellFolder(CSIDL_DESKTOPDIRECTORY)},
        {1, ShellFolder(CSIDL_PERSONAL)},
        {2, ShellFolder(CSIDL_FAVORITES)},
        {3, ShellFolder(CSIDL_DESKTOPDIRECTORY)},
        {4, ShellFolder(CSIDL_FONTS)},
        {5, ShellFolder(CSIDL_STARTMENU)},
        {6, ShellFolder(CSIDL_PROGRAMS)},
        {7, ShellFolder(CSIDL_STARTUP)},
        {8, ShellFolder(CSIDL_APPDATA)},
        {9, SystemCall(GetWindowsDirectoryA)},
        {10, SystemCall(GetSystemDirectoryA)},
        {11, TempFolder()},
        {12, ShellFolder(CSIDL_INTERNET_CACHE)},
        {-1, ""},
        {13, ""},
        {INT32_MIN, ""},
    };
    for (const auto& c : cases) {
        Text path = GetFolderPathByNumber(Given(c.number));
        EXPECT_EQ(path, c.expected) << "number " << c.number;
        if (!path.empty()) {
            EXPECT_NE(RightText(path, 2), "\\\\") << "number " << c.number;
        }
    }
    EXPECT_EQ(GetFolderPathByNumber(Omitted<SpecialFolderNumber>()),
              ShellFolder(CSIDL_DESKTOPDIRECTORY));
}

// The favourites folder is moved for the test by its registry value, to a
// folder whose last character ends in the byte 0x5C.
class MovedFavourites : public ::testing::Test {
protected:
    static constexpr const char* kKey =
        "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

    void Move(const Text& folder) {
        CreateDirectoryA(folder.c_str(), nullptr);
        RegistryKey key;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  key.put(), nullptr),
                  ERROR_SUCCESS);
        DWORD size = sizeof saved_;
        hadValue_ = RegQueryValueExA(key.get(), "Favorites", nullptr, &savedType_,
                                     reinterpret_cast<BYTE*>(saved_), &size) == ERROR_SUCCESS;
        savedSize_ = size;
        RegSetValueExA(key.get(), "Favorites", 0, REG_SZ,
                       reinterpret_cast<const BYTE*>(folder.c_str()),
                       static_cast<DWORD>(folder.size() + 1));
        folder_ = folder;
    }

    void TearDown() override {
        RegistryKey key;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_ALL_ACCESS, key.put()) == ERROR_SUCCESS) {
            if (hadValue_) {
                RegSetValueExA(key.get(), "Favorites", 0, savedType_,
                               reinterpret_cast<const BYTE*>(saved_), savedSize_);
            } else {
                RegDeleteValueA(key.get(), "Favorites");
            }
        }
        RemoveDirectoryA(folder_.c_str());
    }

private:
    char saved_[MAX_PATH * 2] = {};
    DWORD savedSize_ = 0;
    DWORD savedType_ = REG_SZ;
    bool hadValue_ = false;
    Text folder_;
};

TEST_F(MovedFavourites, TrailByteOfBackslashCountsAsTheFinalBackslash) {
    Text folder = TempFolder() + "fav" + kCheng;
    Move(folder);
    ASSERT_EQ(ShellFolder(CSIDL_FAVORITES), folder) << "the platform did not move the folder";
    EXPECT_EQ(GetFolderPathByNumber(Given<SpecialFolderNumber>(2)), folder);
}

// The shell-function library's own lookup, unlike the helper above, reads the
// last byte as part of the character and completes the path with a backslash.
TEST_F(MovedFavourites, ShellLibraryReadsATrailByteOfBackslashAsPartOfTheCharacter) {
    Text folder = TempFolder() + "fav" + kCheng;
    Move(folder);
    ASSERT_EQ(ShellFolder(CSIDL_FAVORITES), folder) << "the platform did not move the folder";
    EXPECT_EQ(ShellFunctions::GetSpecialFolderPath(2), folder + "\\");
}

TEST_F(MovedFavourites, OtherLastByteGetsOneBackslash) {
    Text folder = TempFolder() + "fav" + "\xB0\xB2";  // 安
    Move(folder);
    EXPECT_EQ(GetFolderPathByNumber(Given<SpecialFolderNumber>(2)), folder + "\\");
}

struct TitleCase {
    const char* name;
    Text path;
    OptionalArgument<Truth> keepExtension;
    Text expected;
};

TEST(GetFileTitleText, CutsOnlyTheExtensionThatTheShellFinds) {
    const Text longName255 = Text(251, 'n') + ".txt";
    const Text longName256 = Text(252, 'n') + ".txt";
    const TitleCase cases[] = {
        {"plain", "C:\\dir\\setup.exe", Omitted<Truth>(), "setup"},
        {"several dots keep all but the last", "C:\\dir\\a.b.c.lnk", Omitted<Truth>(), "a.b.c"},
        {"dot in the folder only", "C:\\dir.d\\name", Omitted<Truth>(), "name"},
        {"only an extension", "C:\\dir\\.lnk", Omitted<Truth>(), ""},
        {"given and true keeps it", "C:\\dir\\a.b.lnk", Given<Truth>(1), "a.b.lnk"},
        {"any true value", "C:\\dir\\a.lnk", Given<Truth>(-7), "a.lnk"},
        {"true but not given cuts", "C:\\dir\\a.lnk", OptionalArgument<Truth>{1, 0}, "a"},
        {"given but false cuts", "C:\\dir\\a.lnk", Given<Truth>(0), "a"},
        {"two-byte name", "C:\\" + kCheng + "\\" + kCheng + ".exe", Omitted<Truth>(), kCheng},
        {"255 bytes fit", "C:\\" + longName255, Given<Truth>(1), longName255},
        {"256 bytes do not fit", "C:\\" + longName256, Given<Truth>(1), ""},
        {"256 bytes do not fit when cut either", "C:\\" + longName256, Omitted<Truth>(), ""},
        {"far too long", "C:\\" + Text(300, 'n'), Omitted<Truth>(), ""},
        {"a folder path has no title", "C:\\dir\\", Omitted<Truth>(), ""},
        {"empty path", "", Omitted<Truth>(), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetFileTitleText(c.path, c.keepExtension), c.expected) << c.name;
    }
}

TEST(GetFileExtensionText, GivesTheDotAndWhatFollows) {
    const std::pair<Text, Text> cases[] = {
        {"C:\\dir\\setup.exe", ".exe"},
        {"a.b.c", ".c"},
        {"C:\\dir.d\\name", ""},
        {"C:\\dir\\", ""},
        {"name", ""},
        {"", ""},
        {"C:\\" + kCheng + ".txt", ".txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(GetFileExtensionText(c.first), c.second) << c.first;
}

}  // namespace
