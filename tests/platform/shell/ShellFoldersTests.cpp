// The numbered special folders of the shell-function library.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include "platform/shell/ShellFunctions.h"

namespace {

// The last argument asks for no folder to be created. When the call fails, the zeroed buffer gives
// the empty text, which the test rejects with its own ASSERT.
std::string ShellFolder(int csidl) {
    char path[MAX_PATH] = {};
    SHGetSpecialFolderPathA(nullptr, path, csidl, FALSE);
    return path;
}

// "C:\Windows" becomes "C:\Windows\", and a path that already ends in a backslash comes back
// unchanged.
std::string WithBackslash(std::string path) {
    if (path.empty() || path.back() != '\\') path += '\\';
    return path;
}

// The expected paths are asked from Windows at run time, so the test holds on machines with moved
// or renamed folders.
TEST(SpecialFolders, EveryNumberGivesItsFolderEndingInABackslash) {
    char windows[MAX_PATH] = {}, system[MAX_PATH] = {}, temp[MAX_PATH] = {};
    GetWindowsDirectoryA(windows, MAX_PATH);
    GetSystemDirectoryA(system, MAX_PATH);
    GetTempPathA(MAX_PATH, temp);
    const struct {
        int32_t Number;
        std::string Expected;
    } folders[] = {
        {1, ShellFolder(CSIDL_PERSONAL)},  {2, ShellFolder(CSIDL_FAVORITES)},
        {3, ShellFolder(CSIDL_DESKTOPDIRECTORY)}, {4, ShellFolder(CSIDL_FONTS)},
        {5, ShellFolder(CSIDL_STARTMENU)}, {6, ShellFolder(CSIDL_PROGRAMS)},
        {7, ShellFolder(CSIDL_STARTUP)},   {8, ShellFolder(CSIDL_APPDATA)},
        {9, windows},                      {10, system},
        {11, temp},
    };
    for (const auto& folder : folders) {
        Text path = ShellFunctions::GetSpecialFolderPath(folder.Number);
        // Needed before the comparison, because WithBackslash turns an empty path into a lone
        // backslash.
        ASSERT_FALSE(folder.Expected.empty()) << folder.Number;
        EXPECT_EQ(path, WithBackslash(folder.Expected)) << folder.Number;
        // The temporary folder already ends in one: it gets no second.
        EXPECT_NE(path.substr(path.size() - 2), "\\\\") << folder.Number;
    }
}

// 0 and 12 are the direct neighbours of the valid range, where a bound off by one would show.
TEST(SpecialFolders, NumbersOutsideOneToElevenGiveTheEmptyText) {
    for (int32_t number : {0, 12, -1, 100}) EXPECT_EQ(ShellFunctions::GetSpecialFolderPath(number), "") << number;
}

}  // namespace
