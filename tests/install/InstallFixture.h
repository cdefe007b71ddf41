// The fixture of the end-to-end installation tests: setup.exe started under
// Wine and driven through its window, and the places an installation writes.
#pragma once

#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>

#include "helpers/Processes.h"
#include "setup/Globals.h"
#include "setup/ProductNames.h"
#include "setup/SetupWindow.h"
#include "tests/install/InstallDriver.h"
#include "tests/support/Cleanup.h"
#include "tests/support/RegistryRead.h"
#include "tests/support/Scratch.h"
#include "tests/support/SetupWindowProbe.h"

namespace InstallFixture {

using namespace SetupWindowProbe;
using InstallDriver::WaitUntil;

using ProductNames::kUninstallKey;
inline constexpr DWORD kInstallTimeout = 60000;

inline std::string SpecialFolder(int csidl) {
    char path[MAX_PATH] = {};
    SHGetSpecialFolderPathA(nullptr, path, csidl, FALSE);
    std::string folder = path;
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    return folder;
}

inline std::string ProposedFolder() { return SpecialFolder(CSIDL_APPDATA) + ProductNames::kSubFolder; }
inline std::string DesktopLink() { return SpecialFolder(CSIDL_DESKTOPDIRECTORY) + ProductNames::kLinkFile; }
inline std::string StartMenuLink() { return SpecialFolder(CSIDL_STARTMENU) + ProductNames::kLinkFile; }

inline void EndInstalledProgram() {
    Text name = ProductNames::kProgramFile;
    while (TerminateProcessByName(GivenVariable(name), Omitted<Truth>())) Sleep(200);
}

// The folder dialog belongs to setup's process; a selection is handed to it the
// way the dialog's own owner would, with the path placed in setup's memory.
inline void SelectInFolderDialog(DWORD processId, HWND dialog, const std::string& path) {
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId);
    ASSERT_NE(process, nullptr);
    void* remote = VirtualAllocEx(process, nullptr, path.size() + 1, MEM_COMMIT, PAGE_READWRITE);
    ASSERT_NE(remote, nullptr);
    WriteProcessMemory(process, remote, path.c_str(), path.size() + 1, nullptr);
    SendMessageA(dialog, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(remote));
    Sleep(300);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
}

class Installation : public ::testing::Test {
protected:
    void SetUp() override {
        Cleanup::RemovePath(ProposedFolder());
        DeleteFileA(DesktopLink().c_str());
        DeleteFileA(StartMenuLink().c_str());
        RegDeleteTreeA(HKEY_CURRENT_USER, kUninstallKey);
        EndInstalledProgram();
    }
    void TearDown() override { EndInstalledProgram(); }

    // Starts setup.exe and waits for its window with the proposed folder in it.
    HWND Open(SetupProcess& setup, const std::string& executable = SetupExecutable(),
              const std::string& currentFolder = "") {
        if (!setup.Start(executable, currentFolder)) return nullptr;
        HWND window = FindSetupWindow(setup.Id());
        if (window == nullptr) return nullptr;
        WaitUntil([&] { return !ReadContent(Control(window, 编辑框EX_安装路径)).empty(); }, 5000);
        return window;
    }

    static HWND Control(HWND window, const char* name) { return FindControl(window, name); }
    static void Click(HWND window, const char* name) { ClickAt(CentreOf(Control(window, name))); }
    static std::string PathText(HWND window) { return ReadContent(Control(window, 编辑框EX_安装路径)); }

    static bool WaitForPacing(HWND window) {
        return WaitUntil([&] { return IsDisabled(Control(window, 按钮EX_安装按钮)); }, 5000);
    }
    static bool WaitForTryNow(HWND window) {
        return WaitUntil([&] { return IsShown(Control(window, 按钮EX_立即体验)); }, kInstallTimeout);
    }

    // Browses to `folder` in the folder dialog and confirms it with OK; with
    // `positionWhileOpen` given, the progress bar's position while the dialog was up.
    static void BrowseTo(const SetupProcess& setup, HWND window, const char* folder,
                         int32_t* positionWhileOpen = nullptr) {
        Click(window, 图片按钮EX_浏览);
        HWND dialog = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return (dialog = MessageBoxes::FindProcessWindow(setup.Id(), "#32770")); },
                              10000));
        if (positionWhileOpen != nullptr) *positionWhileOpen = ReadPosition(Control(window, 进度条EX1));
        Sleep(500);  // the tree fills after the dialog shows
        SelectInFolderDialog(setup.Id(), dialog, folder);
        ClickAt(CentreOf(GetDlgItem(dialog, IDOK)));
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, 5000));
    }

    // Replaces the edit box's text as a user does: select it all, then type.
    // Wine under load can lose a key now and then; the text is typed again until
    // the box holds it, so a lost key never sends the product somewhere else.
    static void TypeFolder(HWND window, const wchar_t* folder) {
        char expected[2 * MAX_PATH] = {};
        WideCharToMultiByte(CP_ACP, 0, folder, -1, expected, sizeof expected, nullptr, nullptr);
        for (int attempt = 0; attempt < 3; ++attempt) {
            Click(window, 编辑框EX_安装路径);
            PressKey(window, VK_END);
            INPUT select[4]{};
            for (INPUT& input : select) input.type = INPUT_KEYBOARD;
            select[0].ki.wVk = VK_SHIFT;
            select[1].ki.wVk = VK_HOME;
            select[2].ki.wVk = VK_HOME;
            select[2].ki.dwFlags = KEYEVENTF_KEYUP;
            select[3].ki.wVk = VK_SHIFT;
            select[3].ki.dwFlags = KEYEVENTF_KEYUP;
            SendInput(4, select, sizeof select[0]);
            Sleep(200);
            if (*folder == 0) {
                PressKey(window, VK_DELETE);
            } else {
                TypeText(window, folder);
            }
            if (WaitUntil([&] { return PathText(window) == expected; }, 2000)) return;
        }
        ADD_FAILURE() << "the folder box does not hold what was typed: " << PathText(window);
    }

    static void ExpectUninstallEntry(const std::string& folder) {
        const struct {
            const char* name;
            std::string value;
        } expected[] = {
            {"DisplayName", "Quillmere"},
            {"DisplayIcon", folder + "\\vextorin.exe"},
            {"DisplayVersion", "v1.2"},
            {"URLInfoAbout", std::string(kWebsiteAddress) + "/"},
            {"UninstallString", folder + "\\Uninstall.exe"},
            {"Publisher", "Brenholt"},
            {"lujing", folder},
        };
        // The entry comes from a thread of its own; give it a moment.
        WaitUntil([] { return ReadStoredValue(HKEY_CURRENT_USER, kUninstallKey, "lujing").found; }, 10000);
        for (const auto& value : expected) {
            StoredValue stored = ReadStoredValue(HKEY_CURRENT_USER, kUninstallKey, value.name);
            ASSERT_TRUE(stored.found) << value.name;
            EXPECT_EQ(stored.type, static_cast<DWORD>(REG_SZ)) << value.name;
            EXPECT_EQ(stored.text, value.value) << value.name;
            EXPECT_EQ(stored.size, value.value.size() + 1) << value.name;
        }
    }

    // Install shows the failure message with no try-now button; OK ends setup
    // with exit code 0.
    static void ExpectInstallFailureThenExit(SetupProcess& setup, HWND window) {
        Click(window, 按钮EX_安装按钮);
        MessageBoxes::View box;
        ASSERT_TRUE(MessageBoxes::WaitFor(setup.Id(), 20000, box));
        EXPECT_EQ(box.caption, "信息：");
        EXPECT_EQ(box.text, "安装失败，请关闭程序及安全软件重新运行安装");
        EXPECT_EQ(box.icon, nullptr);
        EXPECT_FALSE(IsShown(Control(window, 按钮EX_立即体验)));
        ASSERT_TRUE(InstallDriver::PressOk(box));
        EXPECT_EQ(setup.WaitForExit(15000), 0u);
    }

    static void ExpectNoEntryAndNoLink() {
        EXPECT_FALSE(ReadStoredValue(HKEY_CURRENT_USER, kUninstallKey, "DisplayName").found);
        EXPECT_FALSE(InstallDriver::IsFile(DesktopLink()));
        EXPECT_FALSE(InstallDriver::IsFile(StartMenuLink()));
    }

    static void ExpectRunningFrom(const std::string& folder) {
        Text name = ProductNames::kProgramFile;
        DWORD id = 0;
        ASSERT_TRUE(WaitUntil([&] { return (id = FindProcessIdByName(name, Omitted<Truth>())) != 0; }, 10000));
        HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
        ASSERT_NE(process, nullptr);
        char image[MAX_PATH] = {};
        DWORD size = sizeof image;
        EXPECT_TRUE(QueryFullProcessImageNameA(process, 0, image, &size));
        CloseHandle(process);
        char expected[MAX_PATH] = {};
        GetFullPathNameA((folder + "\\vextorin.exe").c_str(), sizeof expected, expected, nullptr);
        EXPECT_EQ(lstrcmpiA(image, expected), 0) << image;
    }
};

}  // namespace InstallFixture
