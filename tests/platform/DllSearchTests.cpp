// The DLL search as setup and the uninstaller restrict it first thing: a name
// is looked up in the system folder only, so a copy beside the program never
// loads, while a library named by its full path (unrar.dll beside setup) does.
// The restriction holds for the rest of the process, so this program has it
// from its first test on.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/Owner.h"
#include "platform/rar/RarLibrary.h"
#include "platform/SystemLibraries.h"
#include "tests/support/Scratch.h"

namespace {

// planted.dll is no name that Wine or Windows ship, so without the restriction
// the search would find it beside this program; it leaves this file when loaded.
std::string Marker() { return TestProgramFolder() + "\\planted.dll.loaded"; }

class DllSearchTest : public testing::Test {
protected:
    static void SetUpTestSuite() { RestrictDllSearchToSystemFolder(); }
    void SetUp() override { DeleteFileA(Marker().c_str()); }
    void TearDown() override { DeleteFileA(Marker().c_str()); }
};

TEST_F(DllSearchTest, ANameIsNotLookedUpBesideTheProgram) {
    EXPECT_EQ(LoadLibraryA("planted.dll"), nullptr);
    EXPECT_EQ(GetFileAttributesA(Marker().c_str()), INVALID_FILE_ATTRIBUTES);
    LoadedModule system(LoadLibraryA("shfolder.dll"));
    EXPECT_TRUE(system.valid());
}

TEST_F(DllSearchTest, AFullPathStillLoads) {
    // The marker refuses its load, but its code ran.
    LoadedModule planted(LoadLibraryA((TestProgramFolder() + "\\planted.dll").c_str()));
    EXPECT_NE(GetFileAttributesA(Marker().c_str()), INVALID_FILE_ATTRIBUTES);

    // The RAR library is found beside the program: a missing archive is the
    // library's answer, not the runtime's stop for a library not found.
    char missing[] = "no such archive.rar";
    RAROpenArchiveDataEx archive = {};
    archive.ArcName = missing;
    archive.OpenMode = RAR_OM_LIST;
    RarLibrary::OpenArchive handle(RarLibrary::RAROpenArchiveEx(&archive));
    EXPECT_EQ(archive.OpenResult, static_cast<unsigned>(ERAR_EOPEN));
}

TEST_F(DllSearchTest, SystemLibrariesComeFromTheSystemFolderOnly) {
    // A copy beside the program does not stand in for a system DLL.
    EXPECT_FALSE(LoadSystemLibrary("planted.dll").valid());
    EXPECT_EQ(GetFileAttributesA(Marker().c_str()), INVALID_FILE_ATTRIBUTES);

    LoadedModule version = LoadSystemLibrary("version.dll");
    ASSERT_TRUE(version.valid());
    char path[MAX_PATH] = {};
    GetModuleFileNameA(version.get(), path, MAX_PATH);
    EXPECT_EQ(lstrcmpiA(path, SystemFolderPath("version.dll").c_str()), 0) << path;

    using GetSizeFunction = DWORD(WINAPI*)(LPCSTR, LPDWORD);
    EXPECT_NE(BoundFunction<GetSizeFunction>(version.get(), "GetFileVersionInfoSizeA"), nullptr);
    EXPECT_EQ(BoundFunction<GetSizeFunction>(version.get(), "NoSuchFunction"), nullptr);
    EXPECT_EQ(BoundFunction<GetSizeFunction>(nullptr, "GetFileVersionInfoSizeA"), nullptr);
}

}  // namespace
