// The product's uninstaller, run for real: it removes what the installation put
// in place and nothing the user added, and nothing at all when the user declines.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>

#include "ProductMembers.h"
#include "platform/Files.h"
#include "tests/support/Scratch.h"
#include "tests/support/MessageBoxes.h"

namespace {

const char kUninstallKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\vextorin";

// TRUE has the shell create the folder when it is missing, so that a link can be written there.
std::string SpecialFolder(int folderNumber) {
    char folder[MAX_PATH] = {};
    SHGetSpecialFolderPathA(nullptr, folder, folderNumber, TRUE);
    return folder;
}

// Leaves an empty file, emptying one that already exists; the tests look only at whether it is
// there.
void WriteFile(const std::string& path) {
    CloseHandle(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
}

// Answers the uninstaller's message boxes in turn, until it has ended.
void AnswerUntilEnded(const PROCESS_INFORMATION& process, int firstAnswer) {
    int answer = firstAnswer;
    // With no box showing, 600 waits of 50 ms give up after about 30 seconds. Giving up is silent
    // here; RunUninstaller finds out by asking for the process state again.
    for (int attempt = 0; attempt < 600; ++attempt) {
        if (WaitForSingleObject(process.hProcess, 50) == WAIT_OBJECT_0) return;
        HWND box = MessageBoxes::FindProcessWindow(process.dwProcessId, "#32770");
        if (box == nullptr) continue;
        // Posts what a click on the button would send. Only the first box gets the caller's
        // answer, the later ones get OK. The pause lets the answered box close, or the next round
        // could find it again and spend the next answer on it.
        PostMessageA(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), 0);
        answer = IDOK;
        Sleep(200);
    }
}

// An installed product in a scratch folder, the two links, the uninstall entry,
// and files of the user's own beside them.
class UninstallTest : public testing::Test {
protected:
    UninstallTest()
        : folder_(scratch_.MakeFolder("Quillmere Product")),
          desktopLink_(SpecialFolder(CSIDL_DESKTOPDIRECTORY) + "\\Quillmere.lnk"),
          startMenuLink_(SpecialFolder(CSIDL_STARTMENU) + "\\Quillmere.lnk"),
          otherLink_(SpecialFolder(CSIDL_DESKTOPDIRECTORY) + "\\Other Program.lnk") {
        // This list ends with a null pointer, whereas kProductFiles is an array with a known
        // length.
        for (const char* const* member = kProductFolders; *member != nullptr; ++member) {
            scratch_.MakeFolder(std::string("Quillmere Product\\") + *member);
        }
        for (const char* member : kProductFiles) WriteFile(folder_ + "\\" + member);
        CopyFileA((TestProgramFolder() + "\\Uninstall.exe").c_str(), (folder_ + "\\Uninstall.exe").c_str(),
                  FALSE);
        WriteFile(folder_ + "\\my notes.txt");
        // A user's file inside a product folder, so that folder has to outlive the uninstall too.
        WriteFile(folder_ + "\\" + kProductFolders[0] + "\\mine.txt");
        WriteFile(desktopLink_);
        WriteFile(startMenuLink_);
        WriteFile(otherLink_);
        HKEY key = nullptr;
        RegCreateKeyExA(HKEY_CURRENT_USER, kUninstallKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
        // Ten bytes: the nine letters and the terminating zero, which REG_SZ data must include.
        RegSetValueExA(key, "DisplayName", 0, REG_SZ, reinterpret_cast<const BYTE*>("Quillmere"), 10);
        RegCloseKey(key);
    }
    // These lie outside the scratch folder, in the account's real desktop, start menu and
    // registry, so scratch_ does not remove them. Those the uninstaller already took simply fail
    // to delete.
    ~UninstallTest() override {
        DeleteFileA(desktopLink_.c_str());
        DeleteFileA(startMenuLink_.c_str());
        DeleteFileA(otherLink_.c_str());
        RegDeleteKeyA(HKEY_CURRENT_USER, kUninstallKey);
    }

    void RunUninstaller(int answer) {
        std::string program = folder_ + "\\Uninstall.exe";
        std::string commandLine = "\"" + program + "\"";
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process = {};
        // The path holds a space, hence the quotes, and the command line parameter needs a
        // writable buffer. A failed ASSERT leaves only this method, not the test that called it.
        ASSERT_TRUE(CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                                   folder_.c_str(), &startup, &process));
        AnswerUntilEnded(process, answer);
        // A zero timeout only asks whether the process has ended, which fails the test if the
        // answering loop ran out of rounds.
        EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process.hProcess, 0));
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }

    static bool KeyExists() {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, kUninstallKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
        RegCloseKey(key);
        return true;
    }

    // Must stay ahead of folder_, whose initialiser calls MakeFolder on it: members are
    // initialised in the order of declaration.
    ScratchFolder scratch_;
    std::string folder_;
    std::string desktopLink_;
    std::string startMenuLink_;
    std::string otherLink_;
};

TEST_F(UninstallTest, RemovesTheProductAndKeepsWhatTheUserAdded) {
    RunUninstaller(IDYES);
    for (const char* member : kProductFiles) {
        // Its own running image can only go at the next restart.
        if (lstrcmpA(member, "Uninstall.exe") == 0) continue;
        EXPECT_FALSE(FileExists(folder_ + "\\" + member)) << member;
    }
    EXPECT_FALSE(FileExists(desktopLink_));
    EXPECT_FALSE(FileExists(startMenuLink_));
    EXPECT_FALSE(KeyExists());
    EXPECT_TRUE(FileExists(folder_ + "\\my notes.txt"));
    EXPECT_TRUE(FileExists(folder_ + "\\" + kProductFolders[0] + "\\mine.txt"));
    EXPECT_TRUE(FileExists(otherLink_));
}

TEST_F(UninstallTest, DecliningRemovesNothing) {
    RunUninstaller(IDNO);
    // Uninstall.exe is not skipped here, since after a refusal it must still be in place as well.
    for (const char* member : kProductFiles) EXPECT_TRUE(FileExists(folder_ + "\\" + member)) << member;
    EXPECT_TRUE(FileExists(desktopLink_));
    EXPECT_TRUE(FileExists(startMenuLink_));
    EXPECT_TRUE(KeyExists());
}

}  // namespace
