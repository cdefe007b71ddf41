// The folder dialog on a real window: a helper thread finds the dialog, looks at
// the program's windows while it is open, then selects or cancels.
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "platform/shell/ShellFunctions.h"
#include "tests/support/Scratch.h"

namespace {

const char kPrompt[] = "请选择Dovrantel安装目录";

// Stops at the first visible window of this process with the class #32770, which Windows gives its
// standard dialogs. The process check keeps out dialogs of other programs. Returning TRUE goes on
// with the enumeration and FALSE ends it; found is written only on a match.
BOOL CALLBACK TakeFolderDialog(HWND window, LPARAM found) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    char className[64] = {};
    GetClassNameA(window, className, sizeof className);
    if (processId != GetCurrentProcessId() || lstrcmpA(className, "#32770") != 0 ||
        !IsWindowVisible(window)) {
        return TRUE;
    }
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// Copies the text of the child whose caption equals the prompt. Without such a child the caller's
// string stays empty, and ExpectWindowsGivenBack reports the difference.
BOOL CALLBACK TakePromptLabel(HWND child, LPARAM found) {
    char text[256] = {};
    GetWindowTextA(child, text, sizeof text);
    if (lstrcmpA(text, kPrompt) != 0) return TRUE;
    *reinterpret_cast<std::string*>(found) = text;
    return FALSE;
}

// EnumChildWindows also visits children of children, so the tree is found even when it sits inside
// another control of the dialog.
BOOL CALLBACK TakeTreeView(HWND child, LPARAM found) {
    char className[64] = {};
    GetClassNameA(child, className, sizeof className);
    if (lstrcmpA(className, WC_TREEVIEWA) != 0) return TRUE;
    *reinterpret_cast<HWND*>(found) = child;
    return FALSE;
}

// Gives null while the dialog has no tree view yet; FindFolderDialog relies on this to keep
// waiting.
HWND FolderTree(HWND dialog) {
    HWND tree = nullptr;
    EnumChildWindows(dialog, TakeTreeView, reinterpret_cast<LPARAM>(&tree));
    return tree;
}

// The dialog once its folder tree has been filled, so that a selection sticks.
HWND FindFolderDialog() {
    // Up to 400 tries 50 ms apart, so about 20 s, before null is returned.
    for (int attempt = 0; attempt < 400; ++attempt) {
        HWND found = nullptr;
        EnumWindows(TakeFolderDialog, reinterpret_cast<LPARAM>(&found));
        HWND tree = found != nullptr ? FolderTree(found) : nullptr;
        if (tree != nullptr && SendMessageA(tree, TVM_GETCOUNT, 0, 0) > 0) return found;
        Sleep(50);
    }
    return nullptr;
}

// Posted and not sent, so the helper thread doesn't wait inside a dialog that is closing. The
// message has the form of a real click: the id and BN_CLICKED in wParam, the button's handle in
// lParam.
void PressButton(HWND dialog, int id) {
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// Selects until the tree's caret has moved off the root where the dialog opens.
void Select(HWND dialog, BOOL byPath, LPARAM item) {
    // Success is seen as a caret that differs from the one at the start. Selecting the item on
    // which the dialog opens would therefore use up all tries and fail.
    HWND tree = FolderTree(dialog);
    LRESULT opening = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0);
    // A loaded machine fills the tree slowly; give the selection up to 20 s.
    for (int attempt = 0; attempt < 400; ++attempt) {
        // With byPath TRUE the item is a path text, with FALSE an item ID list. SendMessage
        // returns only after the dialog has handled it, so the caller's pointer need not outlive
        // Select.
        SendMessageA(dialog, BFFM_SETSELECTIONA, byPath, item);
        if (SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0) != opening) return;
        Sleep(50);
    }
    // Not fatal, and the callers press OK regardless: the dialog must close, or BrowseForFolder
    // would keep the test's main thread waiting.
    ADD_FAILURE() << "the selection did not take";
}

void SelectAndConfirm(HWND dialog, const std::string& path) {
    Select(dialog, TRUE, reinterpret_cast<LPARAM>(path.c_str()));
    PressButton(dialog, IDOK);
}

// The computer item has no path in the file system, so it can only be selected by its item ID
// list. The list is freed here once Select has finished with it.
void SelectComputerAndConfirm(HWND dialog) {
    LPITEMIDLIST computer = nullptr;
    ASSERT_EQ(S_OK, SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &computer));
    Select(dialog, FALSE, reinterpret_cast<LPARAM>(computer));
    CoTaskMemFree(computer);
    PressButton(dialog, IDOK);
}

LRESULT CALLBACK PlainWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

// Two windows of the program: the one in front, enabled, and a second one that
// was disabled before the dialog and must stay so.
class FolderDialogTest : public testing::Test {
protected:
    FolderDialogTest() {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = PlainWindowProcedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "FolderDialogTestWindow";
        // The class stays registered after the first test, so later calls fail because it exists
        // already. The result is not checked, as the windows can be created either way.
        RegisterClassA(&windowClass);
        other_ = CreateWindowA("FolderDialogTestWindow", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               300, 100, 200, 150, nullptr, nullptr, windowClass.hInstance, nullptr);
        front_ = CreateWindowA("FolderDialogTestWindow", "front", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               50, 50, 200, 150, nullptr, nullptr, windowClass.hInstance, nullptr);
        // Disabled before the dialog opens, so that code which simply enables every window
        // afterwards is caught. front_ is then made the active window, the one the dialog is
        // expected to take as its owner.
        EnableWindow(other_, FALSE);
        SetForegroundWindow(front_);
        SetActiveWindow(front_);
    }
    ~FolderDialogTest() override {
        DestroyWindow(front_);
        DestroyWindow(other_);
    }

    // Opens the dialog; `drive` runs on a helper thread once the dialog shows.
    Text Browse(std::function<void(HWND)> drive, OptionalArgument<Truth> includeFiles = Omitted<Truth>()) {
        // A test may browse more than once; clearing these keeps the findings of one dialog from
        // standing in for the next.
        dialogFound_ = false;
        dialogOwner_ = nullptr;
        promptShown_.clear();
        // Started before the dialog opens, because BrowseForFolder blocks this thread until the
        // dialog is closed.
        std::thread driver([&] {
            HWND dialog = FindFolderDialog();
            dialogFound_ = dialog != nullptr;
            if (dialog == nullptr) return;
            dialogOwner_ = GetWindow(dialog, GW_OWNER);
            // Read before drive runs, since drive closes the dialog and the windows are then given
            // back.
            frontEnabledWhileOpen_ = IsWindowEnabled(front_);
            otherEnabledWhileOpen_ = IsWindowEnabled(other_);
            EnumChildWindows(dialog, TakePromptLabel, reinterpret_cast<LPARAM>(&promptShown_));
            drive(dialog);
        });
        Text chosen = ShellFunctions::BrowseForFolder(kPrompt, includeFiles);
        // The helper thread writes the members that ExpectWindowsGivenBack reads, so they may be
        // looked at only after the join.
        driver.join();
        return chosen;
    }

    // Call after Browse. Both windows must be disabled while the dialog is open; afterwards front_
    // is enabled and in the foreground again, and other_ is still disabled, as the constructor
    // left it.
    void ExpectWindowsGivenBack() {
        EXPECT_TRUE(dialogFound_);
        EXPECT_EQ(front_, dialogOwner_);
        EXPECT_EQ(kPrompt, promptShown_);
        EXPECT_FALSE(frontEnabledWhileOpen_);
        EXPECT_FALSE(otherEnabledWhileOpen_);
        EXPECT_TRUE(IsWindowEnabled(front_));
        EXPECT_FALSE(IsWindowEnabled(other_));
        EXPECT_EQ(front_, GetForegroundWindow());
    }

    ScratchFolder scratch_;
    HWND front_ = nullptr;
    HWND other_ = nullptr;
    bool dialogFound_ = false;
    HWND dialogOwner_ = nullptr;
    BOOL frontEnabledWhileOpen_ = TRUE;
    BOOL otherEnabledWhileOpen_ = TRUE;
    std::string promptShown_;
};

TEST_F(FolderDialogTest, ASelectedFolderComesBackWithoutABackslashAdded) {
    struct Row {
        std::string folder;
        std::string expected;
    };
    const Row rows[] = {
        {scratch_.MakeFolder("Selected 目录"), scratch_.Path() + "\\Selected 目录"},
        {"C:\\", "C:\\"},  // a drive root keeps its own backslash
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.folder);
        EXPECT_EQ(row.expected, Browse([&](HWND dialog) { SelectAndConfirm(dialog, row.folder); }));
        ExpectWindowsGivenBack();
    }
}

// Two ways to no path: the dialog is cancelled, or it is confirmed on an item that has none.
TEST_F(FolderDialogTest, CancelAndItemsWithoutAPathGiveTheEmptyText) {
    EXPECT_EQ("", Browse([](HWND dialog) { PressButton(dialog, IDCANCEL); }));
    ExpectWindowsGivenBack();
    EXPECT_EQ("", Browse(SelectComputerAndConfirm));
    ExpectWindowsGivenBack();
}

TEST_F(FolderDialogTest, FilesCanBeChosenWhenAsked) {
    std::string file = scratch_.MakeFolder("With Files") + "\\readme.txt";
    // The file only has to exist, so it is created empty and its handle closed at once.
    CloseHandle(CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    EXPECT_EQ(file, Browse([&](HWND dialog) { SelectAndConfirm(dialog, file); }, Given<Truth>(1)));
    ExpectWindowsGivenBack();
}

}  // namespace
