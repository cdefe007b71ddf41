// The product's uninstaller, run for real: it removes what the installation put
// in place and nothing the user added, nothing at all when the user declines,
// touches another copy's entry and links not at all, and says truthfully what
// it could not remove or left for the next restart.
#include <windows.h>
#include <objidl.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProductMembers.h"
#include "platform/Files.h"
#include "platform/Owner.h"
#include "platform/Scopes.h"
#include "setup/ProductNames.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/PlantedLibraries.h"
#include "tests/support/Scratch.h"

namespace {

using ProductNames::kUninstallKey;
const char kSessionManagerKey[] = "System\\CurrentControlSet\\Control\\Session Manager";
const char kDone[] = "Quillmere 已从您的计算机中卸载。";
const char kDoneAtRestart[] =
    "Quillmere 已从您的计算机中卸载。\n部分文件正在使用中，将在您重新启动计算机后删除。";
const char kNotRemoved[] = "Quillmere 未能完全卸载，以下文件无法删除：";

std::string SpecialFolder(int folderNumber) {
    char folder[MAX_PATH] = {};
    SHGetSpecialFolderPathA(nullptr, folder, folderNumber, TRUE);
    return folder;
}

std::string DesktopLink() { return SpecialFolder(CSIDL_DESKTOPDIRECTORY) + "\\" + ProductNames::kLinkFile; }
std::string StartMenuLink() { return SpecialFolder(CSIDL_STARTMENU) + "\\" + ProductNames::kLinkFile; }

// A shell link to `target`, written through the shell's own link object.
void WriteLink(const std::string& linkPath, const std::string& target) {
    ComPointer<IShellLinkA> link;
    ComPointer<IPersistFile> file;
    ASSERT_TRUE(SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                           link.putVoid())));
    ASSERT_TRUE(SUCCEEDED(link->SetPath(target.c_str())));
    ASSERT_TRUE(SUCCEEDED(link->QueryInterface(IID_IPersistFile, file.putVoid())));
    wchar_t widePath[MAX_PATH] = {};
    MultiByteToWideChar(CP_ACP, 0, linkPath.c_str(), -1, widePath, MAX_PATH);
    ASSERT_TRUE(SUCCEEDED(file->Save(widePath, TRUE)));
}

void WriteEntry(const char* valueName, const std::string& value) {
    RegistryKey key;
    RegCreateKeyExA(HKEY_CURRENT_USER, kUninstallKey, 0, nullptr, 0, KEY_WRITE, nullptr, key.put(), nullptr);
    RegSetValueExA(key.get(), valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
}

// The entry as setup writes it for a product installed in `folder`.
void WriteEntryFor(const std::string& folder) {
    WriteEntry("DisplayName", "Quillmere");
    WriteEntry("UninstallString", folder + "\\Uninstall.exe");
    WriteEntry("lujing", folder);
}

bool EntryExists() {
    RegistryKey key;
    return RegOpenKeyExA(HKEY_CURRENT_USER, kUninstallKey, 0, KEY_READ, key.put()) == ERROR_SUCCESS;
}

// What waits for the next restart, as Windows keeps it.
std::wstring PendingRemovals() {
    wchar_t data[16384] = {};
    DWORD size = sizeof data - sizeof(wchar_t) * 2;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, L"System\\CurrentControlSet\\Control\\Session Manager",
                     L"PendingFileRenameOperations", RRF_RT_REG_MULTI_SZ, nullptr, data, &size) != ERROR_SUCCESS) {
        return std::wstring();
    }
    std::wstring pending(data, size / sizeof(wchar_t));
    for (wchar_t& character : pending) {
        if (character == L'\0') character = L'\n';
    }
    return pending;
}

bool IsPendingRemoval(const std::string& path) {
    wchar_t widePath[MAX_PATH] = {};
    MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, widePath, MAX_PATH);
    std::wstring pending = PendingRemovals();
    CharLowerW(&pending[0]);
    CharLowerW(widePath);
    return pending.find(widePath) != std::wstring::npos;
}

// A product laid out as the installation leaves it, with the real uninstaller
// and files of the user's own beside the members.
std::string InstallCopy(const ScratchFolder& scratch, const std::string& name) {
    std::string folder = scratch.MakeFolder(name);
    for (const char* const* member = kProductFolders; *member != nullptr; ++member) {
        scratch.MakeFolder(name + "\\" + *member);
    }
    for (const char* member : kProductFiles) WriteWholeFile(folder + "\\" + member, "");
    CopyFileA((TestProgramFolder() + "\\Uninstall.exe").c_str(), (folder + "\\Uninstall.exe").c_str(), FALSE);
    CopyFileA((TestProgramFolder() + "\\vextorin.exe").c_str(), (folder + "\\vextorin.exe").c_str(), FALSE);
    WriteWholeFile(folder + "\\my notes.txt", "");
    WriteWholeFile(folder + "\\" + kProductFolders[0] + "\\mine.txt", "");
    return folder;
}

class UninstallTest : public testing::Test {
protected:
    UninstallTest()
        : folder_(InstallCopy(scratch_, "Quillmere Product")),
          otherLink_(SpecialFolder(CSIDL_DESKTOPDIRECTORY) + "\\Other Program.lnk") {
        WriteLink(DesktopLink(), folder_ + "\\vextorin.exe");
        WriteLink(StartMenuLink(), folder_ + "\\vextorin.exe");
        WriteLink(otherLink_, folder_ + "\\vextorin.exe");
        WriteEntryFor(folder_);
    }
    ~UninstallTest() override {
        DeleteFileA(DesktopLink().c_str());
        DeleteFileA(StartMenuLink().c_str());
        DeleteFileA(otherLink_.c_str());
        RegDeleteKeyA(HKEY_CURRENT_USER, kUninstallKey);
        // Nothing of the scratch folders is to go at a later restart.
        RegistryKey key;
        RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSessionManagerKey, 0, KEY_SET_VALUE, key.put());
        RegDeleteValueA(key.get(), "PendingFileRenameOperations");
    }

    // Runs the uninstaller of the copy in `folder`, answers its question with
    // `answer` and gives the text of the box it closes with ("" for none).
    static std::string RunUninstaller(const std::string& folder, int answer) {
        std::vector<std::string> texts = MessageBoxes::RunAnswering(folder + "\\Uninstall.exe", {answer, IDOK});
        EXPECT_EQ(texts.size(), answer == IDYES ? 2u : 1u);
        return texts.size() == 2 ? texts[1] : std::string();
    }

    void ExpectProductGone(const std::string& folder) {
        for (const char* member : kProductFiles) {
            // Its own running image can only go at the next restart.
            if (lstrcmpA(member, "Uninstall.exe") == 0) {
                EXPECT_TRUE(IsPendingRemoval(folder + "\\" + member));
                continue;
            }
            EXPECT_FALSE(FileExists(folder + "\\" + member)) << member;
        }
    }

    ComScope com_;
    ScratchFolder scratch_;
    std::string folder_;
    std::string otherLink_;
};

// A read-only member is the product's all the same.
TEST_F(UninstallTest, RemovesTheProductAndKeepsWhatTheUserAdded) {
    const std::string readOnly = folder_ + "\\" + kProductFiles[2];
    ASSERT_TRUE(SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));

    EXPECT_EQ(RunUninstaller(folder_, IDYES), kDone);
    ExpectProductGone(folder_);
    EXPECT_FALSE(FileExists(readOnly));
    EXPECT_FALSE(FileExists(DesktopLink()));
    EXPECT_FALSE(FileExists(StartMenuLink()));
    EXPECT_FALSE(EntryExists());
    EXPECT_TRUE(FileExists(folder_ + "\\my notes.txt"));
    EXPECT_TRUE(FileExists(folder_ + "\\" + kProductFolders[0] + "\\mine.txt"));
    EXPECT_TRUE(PathIsDirectoryA(folder_.c_str()));
    // Another program's link goes only by its name, and this one is not ours.
    EXPECT_TRUE(FileExists(otherLink_));
}

TEST_F(UninstallTest, DecliningRemovesNothing) {
    EXPECT_EQ(RunUninstaller(folder_, IDNO), "");
    for (const char* member : kProductFiles) EXPECT_TRUE(FileExists(folder_ + "\\" + member)) << member;
    EXPECT_TRUE(FileExists(DesktopLink()));
    EXPECT_TRUE(FileExists(StartMenuLink()));
    EXPECT_TRUE(EntryExists());
    EXPECT_TRUE(PendingRemovals().empty());
}

TEST_F(UninstallTest, ARunningProductGoesAtTheRestartAndTheMessageSaysSo) {
    const std::string program = folder_ + "\\vextorin.exe";
    ChildProcess running;
    ASSERT_TRUE(running.Start(program, "", folder_));
    WaitForInputIdle(running.Handle(), 10000);

    EXPECT_EQ(RunUninstaller(folder_, IDYES), kDoneAtRestart);
    running.End();
    EXPECT_TRUE(IsPendingRemoval(program));
    EXPECT_FALSE(FileExists(folder_ + "\\zadirev.rar"));
    EXPECT_FALSE(EntryExists());
}

// A link held open by another program cannot be removed, and links are not
// left for the restart: the closing message names it instead of claiming
// success, and the rest goes all the same.
TEST_F(UninstallTest, WhatCannotBeRemovedIsNamed) {
    const std::string held = DesktopLink();
    KernelHandle holder(
        CreateFileA(held.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(holder.valid());

    std::string closing = RunUninstaller(folder_, IDYES);
    EXPECT_EQ(closing.rfind(kNotRemoved, 0), 0u) << closing;
    EXPECT_NE(closing.find(held), std::string::npos) << closing;
    EXPECT_EQ(closing.find(StartMenuLink()), std::string::npos) << closing;
    EXPECT_TRUE(FileExists(held));
    EXPECT_FALSE(FileExists(StartMenuLink()));
    ExpectProductGone(folder_);
    EXPECT_FALSE(EntryExists());
}

// Two copies of the product: the entry and the links name the one installed
// last. Each copy's uninstaller removes them only when they name its own folder,
// written as setup may write it (any case, a doubled backslash).
TEST_F(UninstallTest, AnotherCopysEntryAndLinksStayWhole) {
    const std::string qa = scratch_ / "qa";
    const std::string qb = scratch_ / "qb";
    auto upperDoubled = [](std::string path) {
        CharUpperA(&path[0]);
        size_t last = path.find_last_of('\\');
        return path.insert(last, "\\") + "\\";
    };
    const struct {
        const char* name;
        std::string entryFolder;
        std::string runFrom;
        std::string other;
        bool removed;
    } rows[] = {
        {"qa after qb was installed", qb, qa, qb, false},
        {"qb after qa was installed", qa, qb, qa, false},
        {"qa, its own entry in capitals with a doubled backslash", upperDoubled(qa), qa, qb, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        InstallCopy(scratch_, "qa");
        InstallCopy(scratch_, "qb");
        RegDeleteKeyA(HKEY_CURRENT_USER, kUninstallKey);
        WriteEntryFor(row.entryFolder);
        WriteLink(DesktopLink(), row.entryFolder + "\\vextorin.exe");
        WriteLink(StartMenuLink(), row.entryFolder + "\\vextorin.exe");

        EXPECT_EQ(RunUninstaller(row.runFrom, IDYES), kDone);
        ExpectProductGone(row.runFrom);
        EXPECT_EQ(EntryExists(), !row.removed);
        EXPECT_EQ(FileExists(DesktopLink()), !row.removed);
        EXPECT_EQ(FileExists(StartMenuLink()), !row.removed);
        for (const char* member : kProductFiles) EXPECT_TRUE(FileExists(row.other + "\\" + member)) << member;
    }
}

// The uninstaller runs from the product's folder, where anything may have been
// put: what the window, the shell and COM load by name comes from the system.
TEST_F(UninstallTest, DllsPlantedBesideItAreNeverLoaded) {
    ASSERT_TRUE(PlantedLibraries::PlantIn(folder_, PlantedLibraries::SystemNames()));
    EXPECT_EQ(RunUninstaller(folder_, IDYES), kDone);
    EXPECT_EQ(PlantedLibraries::Markers(folder_), std::vector<std::string>());
    EXPECT_FALSE(EntryExists());
}

// The folder of the uninstaller named by the entry is enough when the folder
// value is gone.
TEST_F(UninstallTest, TheUninstallStringAloneIdentifiesTheEntry) {
    RegDeleteKeyA(HKEY_CURRENT_USER, kUninstallKey);
    WriteEntry("UninstallString", "\"" + folder_ + "\\\\Uninstall.exe\"");
    EXPECT_EQ(RunUninstaller(folder_, IDYES), kDone);
    EXPECT_FALSE(EntryExists());
}

}  // namespace
