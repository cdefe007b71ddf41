// The built setup.exe under Wine, driven as a person would: real clicks at the
// controls' places and typed text, checked against the files, links, registry
// values and processes that the installation leaves behind.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Owner.h"
#include "tests/install/InstallFixture.h"
#include "tests/support/PlantedLibraries.h"

namespace {

using namespace InstallFixture;

// The product's files as the build packed them, relative to the stage; none
// when the payload came from outside the build.
std::vector<std::string> PayloadMembers() {
    std::vector<std::string> members;
    std::string list = PAYLOAD_MEMBERS;
    // Each pass takes the text from begin up to the next semicolon, or to the end of the string,
    // and an empty stretch adds nothing. With "a;;b" the first pass takes a, the second has begin
    // and end both at 2 and adds nothing, the third takes b, and begin becomes 5, past the length
    // of 4, which ends the loop.
    for (size_t begin = 0; begin < list.size();) {
        size_t end = list.find(';', begin);
        if (end == std::string::npos) end = list.size();
        if (end > begin) members.push_back(list.substr(begin, end - begin));
        begin = end + 1;
    }
    return members;
}

// Runs with nothing changed in the window. Try-now comes last because it closes the window that
// the earlier checks read.
TEST_F(Installation, DefaultInstallThenTryNow) {
    SetupProcess setup;
    HWND window = Open(setup);
    ASSERT_NE(window, nullptr);
    // The proposed folder ends in a backslash, which folder + member below relies on. Where a
    // check adds another one, as in folder + "\\zadirev.rar", Windows takes the doubled backslash
    // as one.
    const std::string folder = ProposedFolder();
    ASSERT_EQ(PathText(window), folder);
    InstallDriver::SaveScreenshot("before-install");

    Click(window, 按钮EX_安装按钮);
    ASSERT_TRUE(WaitForPacing(window));
    Sleep(800);
    InstallDriver::SaveScreenshot("pacing");
    ASSERT_TRUE(WaitForTryNow(window));
    Sleep(300);
    InstallDriver::SaveScreenshot("installed");

    EXPECT_EQ(ReadPosition(Control(window, 进度条EX1)), 100);
    RECT tryNow = PlaceInWindow(window, Control(window, 按钮EX_立即体验));
    EXPECT_EQ(tryNow.left, 220);
    EXPECT_EQ(tryNow.top, 239);
    EXPECT_FALSE(IsShown(Control(window, 按钮EX_安装按钮)));

    std::string payload, written;
    ASSERT_TRUE(ReadWholeFile(PAYLOAD_ARCHIVE, payload));
    ASSERT_TRUE(ReadWholeFile(folder + "\\zadirev.rar", written));
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both archives in full on a
    // mismatch.
    EXPECT_TRUE(payload == written) << "zadirev.rar is not the payload byte for byte";
    // With an empty member list this loop checks nothing, and the comparison of the archive above
    // is what vouches for the content.
    for (const std::string& member : PayloadMembers()) {
        std::string packed, installed;
        ASSERT_TRUE(ReadWholeFile(std::string(PAYLOAD_STAGE) + "\\" + member, packed)) << member;
        ASSERT_TRUE(ReadWholeFile(folder + member, installed)) << member;
        EXPECT_TRUE(packed == installed) << member;
    }

    ExpectUninstallEntry(folder);
    EXPECT_TRUE(InstallDriver::IsFile(DesktopLink()));
    // The start menu box starts clear, which is why the tests that want this link click the box
    // first.
    EXPECT_FALSE(InstallDriver::IsFile(StartMenuLink()));

    Click(window, 按钮EX_立即体验);
    EXPECT_EQ(setup.WaitForExit(15000), 0u);
    ExpectRunningFrom(folder);
}

TEST_F(Installation, BoxesCountAsTheyStandWhenTheLinksAreMade) {
    SetupProcess setup;
    HWND window = Open(setup);
    ASSERT_NE(window, nullptr);
    Click(window, 按钮EX_安装按钮);
    ASSERT_TRUE(WaitForPacing(window));
    // Both boxes flip after Install was pressed: the desktop box goes off and the start menu box
    // on. Had setup read them at the press, the two link checks below would come out the other way
    // round.
    Click(window, 选择框EX_系统桌面);
    Click(window, 选择框EX_开始菜单);
    ASSERT_TRUE(WaitForTryNow(window));

    EXPECT_TRUE(InstallDriver::IsFile(StartMenuLink()));
    EXPECT_FALSE(InstallDriver::IsFile(DesktopLink()));
    ExpectUninstallEntry(ProposedFolder());
}

TEST_F(Installation, NeitherBoxTickedStillWritesTheEntryAndSwapsTheButtons) {
    SetupProcess setup;
    HWND window = Open(setup);
    ASSERT_NE(window, nullptr);
    // Of the two boxes the desktop one alone starts ticked, so one click clears both. The assert
    // proves that the click landed; a missed one would make a link and fail the test later for the
    // wrong reason.
    Click(window, 选择框EX_系统桌面);
    ASSERT_EQ(ReadChecked(Control(window, 选择框EX_系统桌面)), 0);
    Click(window, 按钮EX_安装按钮);
    ASSERT_TRUE(WaitForTryNow(window));

    EXPECT_FALSE(InstallDriver::IsFile(StartMenuLink()));
    EXPECT_FALSE(InstallDriver::IsFile(DesktopLink()));
    ExpectUninstallEntry(ProposedFolder());
    EXPECT_FALSE(IsShown(Control(window, 按钮EX_安装按钮)));

    // With the program gone, try-now still ends setup at once: a message box
    // would hold the exit back.
    ASSERT_TRUE(DeleteFileA((ProposedFolder() + "\\vextorin.exe").c_str()));
    Click(window, 按钮EX_立即体验);
    EXPECT_EQ(setup.WaitForExit(15000), 0u);
}

TEST_F(Installation, TypedFolderWithSpacesAndNoFinalBackslash) {
    const std::string folder = "C:\\Quill Test\\tolvan";
    // The parent is removed too, so setup has to create two levels of folder and files from an
    // earlier run cannot satisfy the checks.
    Cleanup::RemovePath("C:\\Quill Test");
    SetupProcess setup;
    HWND window = Open(setup);
    ASSERT_NE(window, nullptr);
    TypeFolder(window, L"C:\\Quill Test\\tolvan");
    ASSERT_EQ(PathText(window), folder);
    Click(window, 按钮EX_安装按钮);
    ASSERT_TRUE(WaitForTryNow(window));

    EXPECT_TRUE(InstallDriver::IsFile(folder + "\\zadirev.rar"));
    EXPECT_TRUE(InstallDriver::IsFile(folder + "\\vextorin.exe"));
    ExpectUninstallEntry(folder);

    // Browsing afterwards changes the box and nothing else.
    BrowseTo(setup, window, "C:\\windows");
    // The comparison ignores case, so a folder dialog that spells the path in another case still
    // passes.
    EXPECT_EQ(lstrcmpiA(PathText(window).c_str(), "C:\\windows\\tolvan\\"), 0) << PathText(window);
    Click(window, 按钮EX_立即体验);
    EXPECT_EQ(setup.WaitForExit(15000), 0u);
    ExpectRunningFrom(folder);
    // The image of a running program cannot be deleted, so the program is ended before its folder
    // is removed.
    EndInstalledProgram();
    Cleanup::RemovePath("C:\\Quill Test");
}

TEST_F(Installation, RejectedFolderShowsTheMessageThenACorrectedOneInstalls) {
    SetupProcess setup;
    HWND window = Open(setup);
    ASSERT_NE(window, nullptr);
    // One window takes both rejected folders and then a good one, so each attempt also proves that
    // the one before left setup ready to start again.
    const struct {
        const char* name;
        const wchar_t* typed;
    } rejected[] = {
        {"empty text", L""},
        {"an existing file", L"C:\\windows\\win.ini"},
    };
    for (const auto& row : rejected) {
        TypeFolder(window, row.typed);
        Click(window, 按钮EX_安装按钮);
        MessageBoxes::View box;
        ASSERT_TRUE(MessageBoxes::WaitFor(setup.Id(), 10000, box)) << row.name;
        EXPECT_EQ(box.caption, "信息：") << row.name;
        EXPECT_EQ(box.text, "所写目录格式错误，请重新选择目录!") << row.name;
        EXPECT_TRUE(MessageBoxes::ShowsErrorIcon(box)) << row.name;
        InstallDriver::SaveDialogScreenshot(box.window, "rejected-folder");
        ASSERT_TRUE(InstallDriver::PressOk(box)) << row.name;
        // After OK the starting state must be back: the Install button takes clicks and the bar
        // stands at 0. The next attempt depends on that button.
        EXPECT_FALSE(IsDisabled(Control(window, 按钮EX_安装按钮))) << row.name;
        EXPECT_EQ(ReadPosition(Control(window, 进度条EX1)), 0) << row.name;
    }
    TypeFolder(window, L"C:\\Quill Corrected");
    Click(window, 按钮EX_安装按钮);
    ASSERT_TRUE(WaitForTryNow(window));
    ExpectUninstallEntry("C:\\Quill Corrected");
    Cleanup::RemovePath("C:\\Quill Corrected");
}

// A folder standing where the payload must be written makes the write fail.
// (A failed unpacking has a test of its own below.)
TEST_F(Installation, AFailedWriteEndsWithTheFailureMessage) {
    // This call also creates missing parent folders. For a folder that already exists it returns
    // an error code, so the assert holds only if the folder was newly made here.
    ASSERT_EQ(SHCreateDirectoryExA(nullptr, (ProposedFolder() + "zadirev.rar").c_str(), nullptr), ERROR_SUCCESS);
    SetupProcess setup;
    HWND window = Open(setup);
    ASSERT_NE(window, nullptr);
    ExpectInstallFailureThenExit(setup, window);
    EXPECT_FALSE(InstallDriver::IsFile(ProposedFolder() + "\\zadirev.rar"));
    ExpectNoEntryAndNoLink();
}

TEST_F(Installation, MissingRarLibraryStopsWithMinusOneAfterTheReport) {
    const std::string alone = "C:\\setup without library";
    Cleanup::RemovePath(alone);
    CreateDirectoryA(alone.c_str(), nullptr);
    // setup.exe is copied by itself. The planted-DLL test further down copies unrar.dll along with
    // it, and that is the library missing here.
    ASSERT_TRUE(CopyFileA(SetupExecutable().c_str(), (alone + "\\setup.exe").c_str(), FALSE));
    SetupProcess setup;
    HWND window = Open(setup, alone + "\\setup.exe");
    ASSERT_NE(window, nullptr);
    Click(window, 按钮EX_安装按钮);
    MessageBoxes::View box;
    ASSERT_TRUE(MessageBoxes::WaitFor(setup.Id(), 20000, box));
    EXPECT_TRUE(MessageBoxes::ShowsErrorIcon(box));
    ASSERT_TRUE(InstallDriver::PressOk(box));
    // Exit codes are unsigned 32-bit numbers, so minus one reads as 0xFFFFFFFF.
    EXPECT_EQ(setup.WaitForExit(10000), 0xFFFFFFFFu);
    // The archive is written before the library is needed to unpack it, so it is there, while the
    // stop comes too early for the entry and the links.
    EXPECT_TRUE(InstallDriver::IsFile(ProposedFolder() + "\\zadirev.rar"));
    ExpectNoEntryAndNoLink();
    Cleanup::RemovePath(alone);
}

TEST_F(Installation, InstallingAgainWritesLinksAndEntryAnew) {
    for (int run = 1; run <= 2; ++run) {
        // The second run meets the files, links and entry of the first and must finish the same
        // way. Each run is a new process whose start menu box is clear again, so both runs click
        // it.
        SCOPED_TRACE("run " + std::to_string(run));
        SetupProcess setup;
        HWND window = Open(setup);
        ASSERT_NE(window, nullptr);
        Click(window, 选择框EX_开始菜单);
        Click(window, 按钮EX_安装按钮);
        ASSERT_TRUE(WaitForTryNow(window));
        ExpectUninstallEntry(ProposedFolder());
        EXPECT_TRUE(InstallDriver::IsFile(DesktopLink()));
        EXPECT_TRUE(InstallDriver::IsFile(StartMenuLink()));
        PressKey(window, VK_ESCAPE);
        EXPECT_EQ(setup.WaitForExit(10000), 0u);
    }
}

TEST_F(Installation, ClosingWhilePacingTakesEffectOnceInstalled) {
    SetupProcess setup;
    HWND window = Open(setup);
    ASSERT_NE(window, nullptr);
    Click(window, 按钮EX_安装按钮);
    ASSERT_TRUE(WaitForPacing(window));
    PressKey(window, VK_ESCAPE);
    // The exit waits for the installation to finish, so it gets the time allowed for a whole
    // installation, not the few seconds given to a close with nothing left to do.
    EXPECT_EQ(setup.WaitForExit(kInstallTimeout), 0u);
    EXPECT_TRUE(InstallDriver::IsFile(ProposedFolder() + "\\vextorin.exe"));
    EXPECT_TRUE(InstallDriver::IsFile(DesktopLink()));
    ExpectUninstallEntry(ProposedFolder());
}

TEST_F(Installation, BrowseCancelKeepsTheTextAndAChoiceGetsTheSubFolder) {
    SetupProcess setup;
    HWND window = Open(setup);
    ASSERT_NE(window, nullptr);
    const std::string proposed = PathText(window);

    Click(window, 图片按钮EX_浏览);
    HWND dialog = nullptr;
    // The lambda assigns as it tests: each try stores what the search found, and null means try
    // again. #32770 is the window class of standard Windows dialogs.
    ASSERT_TRUE(WaitUntil([&] { return (dialog = MessageBoxes::FindProcessWindow(setup.Id(), "#32770")); },
                          10000));
    EXPECT_FALSE(IsWindowEnabled(window));
    Sleep(500);  // the tree fills after the dialog shows
    InstallDriver::SaveDialogScreenshot(dialog, "folder-dialog");
    // Posting returns at once, while sending would hold the test until the dialog had handled the
    // message. IDCANCEL is what a Cancel button sends. The wait that follows has to come before
    // setup's window is checked, as the dialog closes in its own time.
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, 5000));
    EXPECT_TRUE(IsWindowEnabled(window));
    EXPECT_EQ(PathText(window), proposed);

    const struct {
        const char* chosen;
        const char* shown;
    } choices[] = {
        {"C:\\windows", "C:\\windows\\tolvan\\"},
        {"C:\\", "C:\\\\tolvan\\"},
    };
    for (const auto& choice : choices) {
        BrowseTo(setup, window, choice.chosen);
        EXPECT_EQ(lstrcmpiA(PathText(window).c_str(), choice.shown), 0) << PathText(window);
    }
}

// While the test runs, https addresses open in the recorder instead of a browser.
class WebsiteHandler {
public:
    WebsiteHandler() {
        // The inner quotes keep a program path with spaces in one piece and hand the address over
        // as a single argument.
        std::string command = "\"" + OwnExecutableFolder() + "\\url_recorder.exe\" \"%1\"";
        RegCreateKeyExA(HKEY_CLASSES_ROOT, "https\\shell\\open\\command", 0, nullptr, 0, KEY_ALL_ACCESS,
                        nullptr, key_.put(), nullptr);
        // The old command must be read before the new one is written over it. size goes in as the
        // buffer's capacity and comes back as the length of the value.
        DWORD size = sizeof saved_;
        hadDefault_ = RegQueryValueExA(key_.get(), nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(saved_),
                                       &size) == ERROR_SUCCESS;
        // The null name stands for the key's default value, which holds the command the shell
        // runs. The size of a REG_SZ value counts the terminating null, hence the plus one.
        RegSetValueExA(key_.get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                       static_cast<DWORD>(command.size() + 1));
    }
    ~WebsiteHandler() {
        if (hadDefault_) {
            RegSetValueExA(key_.get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(saved_),
                           static_cast<DWORD>(lstrlenA(saved_) + 1));
        }
    }
    WebsiteHandler(const WebsiteHandler&) = delete;
    WebsiteHandler& operator=(const WebsiteHandler&) = delete;

private:
    RegistryKey key_;
    char saved_[1024] = {};
    bool hadDefault_ = false;
};

TEST_F(Installation, CompanyLabelOpensTheWebsiteOnEachReleaseOverIt) {
    const std::string log = OwnExecutableFolder() + "\\urls.log";
    // The recorder appends to this log, so lines from an earlier run would spoil the exact
    // comparisons below.
    DeleteFileA(log.c_str());
    // Declared before setup, so the recorder is registered before setup can open an address.
    // Locals are destroyed in reverse order, so the handler also outlasts setup's object.
    WebsiteHandler handler;
    SetupProcess setup;
    HWND window = Open(setup);
    ASSERT_NE(window, nullptr);

    const std::string once = std::string(kWebsiteAddress) + "\n";
    std::string recorded;
    Click(window, 标签EX5);
    // The shell starts the recorder as a separate process, so the log is polled and may not exist
    // on the first tries. Equality with one line also shows that one click opens the address once.
    ASSERT_TRUE(WaitUntil([&] { return ReadWholeFile(log, recorded) && recorded == once; }, 10000))
        << recorded;
    Click(window, 标签EX5);
    ASSERT_TRUE(WaitUntil([&] { return ReadWholeFile(log, recorded) && recorded == once + once; },
                          10000))
        << recorded;
    // A release anywhere else opens nothing.
    ClickAt(OnScreen(window, 30, 300));
    Click(window, 标签EX4);
    // Something that must not happen gives no signal to wait for, so a stray address gets two
    // seconds to arrive before the log is compared again.
    Sleep(2000);
    ReadWholeFile(log, recorded);
    EXPECT_EQ(recorded, once + once);
}

// What a folder holds, every file and folder by its path inside it, sorted.
std::vector<std::string> FolderListing(const std::string& folder, const std::string& prefix = "") {
    std::vector<std::string> listing;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return listing;
    do {
        std::string name = found.cFileName;
        // A search also returns the folder itself and its parent; following either would recurse
        // without end.
        if (name == "." || name == "..") continue;
        listing.push_back(prefix + name);
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            // The full path is passed on for searching, the prefix for naming. A file a.txt in sub
            // comes back from the inner call as sub\a.txt and joins the list next to sub itself.
            for (const std::string& inner : FolderListing(folder + "\\" + name, prefix + name + "\\")) {
                listing.push_back(inner);
            }
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
    // The search promises no order, so sorting is what lets two listings be compared with plain
    // equality.
    std::sort(listing.begin(), listing.end());
    return listing;
}

// Carries out what waits for the next restart, as Wine's restart does.
void RestartWine() {
    char command[] = "wineboot.exe -r";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));
    WaitForSingleObject(info.hProcess, 60000);
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
}

// A member that cannot be unpacked (a folder stands where the program goes):
// the failure message, no links and no try-now, but the entry is whole before
// setup has ended, and the uninstaller, unpacked first, puts the folder back
// as it was, files of the user's own included.
TEST_F(Installation, AFailedUnpackingLeavesTheEntryAndTheUninstallerCleansUp) {
    const std::string folder = ProposedFolder();
    ASSERT_EQ(SHCreateDirectoryExA(nullptr, (folder + "vextorin.exe").c_str(), nullptr), ERROR_SUCCESS);
    const char mine[] = "mine";
    ASSERT_TRUE(WriteBytesToFile(folder + "my notes.txt", mine, sizeof mine - 1));
    // Taken once the blocking folder and the notes are in place but before setup starts, so both
    // belong to what must remain. With nothing else there the list is my notes.txt, vextorin.exe.
    const std::vector<std::string> before = FolderListing(folder);

    SetupProcess setup;
    HWND window = Open(setup);
    ASSERT_NE(window, nullptr);
    // This click asks for the second link too, so the absence of both below comes from the failure
    // and not from a clear box.
    Click(window, 选择框EX_开始菜单);
    ExpectInstallFailureThenExit(setup, window);

    // All seven are there the moment setup has gone.
    EXPECT_EQ(ValueCount(HKEY_CURRENT_USER, kUninstallKey), 7);
    ExpectUninstallEntry(folder);
    EXPECT_FALSE(InstallDriver::IsFile(DesktopLink()));
    EXPECT_FALSE(InstallDriver::IsFile(StartMenuLink()));
    ASSERT_TRUE(InstallDriver::IsFile(folder + "\\Uninstall.exe"));

    // The uninstaller is answered Yes, then OK. The number of texts is asserted, not just
    // expected, because texts[1] is read next.
    std::vector<std::string> texts = MessageBoxes::RunAnswering(folder + "\\Uninstall.exe", {IDYES, IDOK});
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], "Quillmere 已从您的计算机中卸载。");
    EXPECT_FALSE(ReadStoredValue(HKEY_CURRENT_USER, kUninstallKey, "DisplayName").found);
    // The uninstaller's own image goes at the restart.
    RestartWine();
    EXPECT_EQ(FolderListing(folder), before);
}

// DLLs planted beside setup.exe under the names of system DLLs that are loaded
// by name while setup runs: none comes from setup's folder, from opening the
// window through browsing and installing to try-now.
TEST_F(Installation, DllsPlantedBesideSetupAreNeverLoaded) {
    const std::string planted = "C:\\planted setup";
    const std::string target = "C:\\planted target";
    Cleanup::RemovePath(planted);
    Cleanup::RemovePath(target);
    ASSERT_TRUE(CreateDirectoryA(planted.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA(target.c_str(), nullptr));
    ASSERT_TRUE(CopyFileA(SetupExecutable().c_str(), (planted + "\\setup.exe").c_str(), FALSE));
    // Setup needs unrar.dll beside it to unpack, so the real one goes along; without it the run
    // would stop before try-now.
    ASSERT_TRUE(CopyFileA((OwnExecutableFolder() + "\\unrar.dll").c_str(), (planted + "\\unrar.dll").c_str(),
                          FALSE));
    ASSERT_TRUE(PlantedLibraries::PlantIn(planted, PlantedLibraries::SystemNames()));

    SetupProcess setup;
    HWND window = Open(setup, planted + "\\setup.exe");
    ASSERT_NE(window, nullptr);
    BrowseTo(setup, window, target.c_str());
    ASSERT_EQ(lstrcmpiA(PathText(window).c_str(), (target + "\\tolvan\\").c_str()), 0) << PathText(window);
    Click(window, 选择框EX_开始菜单);
    Click(window, 按钮EX_安装按钮);
    ASSERT_TRUE(WaitForTryNow(window));
    Click(window, 按钮EX_立即体验);
    EXPECT_EQ(setup.WaitForExit(15000), 0u);
    ExpectRunningFrom(target + "\\tolvan\\");
    EndInstalledProgram();

    // Read after setup has ended, so a planted DLL loaded at any stage of the run has left its
    // marker by now.
    EXPECT_EQ(PlantedLibraries::Markers(planted), std::vector<std::string>());
    Cleanup::RemovePath(planted);
    Cleanup::RemovePath(target);
}

// Wine's own shlwapi and comdlg32 import these, so Wine's loader takes them
// from setup's folder as the process starts, before setup has run an
// instruction that could restrict the search; each shows as a load at start.
TEST_F(Installation, WineLoadsSomePlantedDllsAsTheProcessStarts) {
    for (const std::string& name : PlantedLibraries::LoadedByWineAtStart()) {
        SCOPED_TRACE(name);
        // Each name gets a folder of its own with one planted DLL in it, so the marker found there
        // can come from no other.
        ScratchFolder planted("planted at start");
        ASSERT_TRUE(CopyFileA(SetupExecutable().c_str(), (planted / "setup.exe").c_str(), FALSE));
        ASSERT_TRUE(PlantedLibraries::PlantIn(planted.Path(), {name}));
        SetupProcess setup;
        setup.Start(planted / "setup.exe");
        setup.WaitForExit(20000);
        EXPECT_EQ(PlantedLibraries::Markers(planted.Path()), std::vector<std::string>{name + ".loaded-at-start"});
    }
}

// Two copies installed by setup, one after the other: the entry and both links
// name the one installed last. The other copy's uninstaller removes its own
// files only; the last copy's then removes its files, the entry and the links.
TEST_F(Installation, UninstallingOneCopyLeavesTheOthersEntryAndLinks) {
    // Both orders run, so a result that hung on the folder's name instead of on which copy came
    // last would fail in one of them. Each path stands twice because typing takes wide text and
    // the file checks take narrow.
    const struct {
        const char* first;
        const wchar_t* firstTyped;
        const char* last;
        const wchar_t* lastTyped;
    } orders[] = {
        {"C:\\qa", L"C:\\qa", "C:\\qb", L"C:\\qb"},
        {"C:\\qb", L"C:\\qb", "C:\\qa", L"C:\\qa"},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(std::string(order.first) + " then " + order.last);
        Cleanup::RemovePath("C:\\qa");
        Cleanup::RemovePath("C:\\qb");
        for (const wchar_t* typed : {order.firstTyped, order.lastTyped}) {
            SetupProcess setup;
            HWND window = Open(setup);
            ASSERT_NE(window, nullptr);
            TypeFolder(window, typed);
            Click(window, 选择框EX_开始菜单);
            Click(window, 按钮EX_安装按钮);
            ASSERT_TRUE(WaitForTryNow(window));
            PressKey(window, VK_ESCAPE);
            EXPECT_EQ(setup.WaitForExit(15000), 0u);
        }
        ExpectUninstallEntry(order.last);

        std::vector<std::string> texts =
            MessageBoxes::RunAnswering(std::string(order.first) + "\\Uninstall.exe", {IDYES, IDOK});
        EXPECT_EQ(texts.size(), 2u);
        EXPECT_FALSE(InstallDriver::IsFile(std::string(order.first) + "\\vextorin.exe"));
        // The entry and links belong to the last copy, so they must outlive the first copy's
        // uninstaller. Checking them here, before the second uninstaller runs, shows which of the
        // two removed them.
        ExpectUninstallEntry(order.last);
        EXPECT_TRUE(InstallDriver::IsFile(DesktopLink()));
        EXPECT_TRUE(InstallDriver::IsFile(StartMenuLink()));
        EXPECT_TRUE(InstallDriver::IsFile(std::string(order.last) + "\\vextorin.exe"));

        texts = MessageBoxes::RunAnswering(std::string(order.last) + "\\Uninstall.exe", {IDYES, IDOK});
        EXPECT_EQ(texts.size(), 2u);
        ExpectNoEntryAndNoLink();
    }
    Cleanup::RemovePath("C:\\qa");
    Cleanup::RemovePath("C:\\qb");
}

}  // namespace
