// The shell-function library's folder dialog.
#include <windows.h>
#include <objbase.h>
#include <ole2.h>
#include <shlobj.h>

#include <vector>

#include "platform/Owner.h"
#include "platform/Scopes.h"
#include "platform/shell/ShellFunctions.h"

namespace {

// An item id list that the shell allocated for us.
struct ItemIdListPolicy {
    using Resource = LPITEMIDLIST;
    static Resource Invalid() { return nullptr; }
    static bool IsValid(Resource list) { return list != nullptr; }
    static void Release(Resource list) { CoTaskMemFree(list); }
};
using ItemIdList = Owner<ItemIdListPolicy>;

// Every top-level window of the program is disabled for the scope's lifetime;
// afterwards each gets back the enabled state it had, and the window that was in
// front comes to the front again.
class ProgramWindowsDisabled {
public:
    ProgramWindowsDisabled() : foreground_(GetForegroundWindow()) {
        EnumWindows(CollectProgramWindow, reinterpret_cast<LPARAM>(&windows_));
        for (SavedWindow& saved : windows_) EnableWindow(saved.window, FALSE);
    }
    ProgramWindowsDisabled(const ProgramWindowsDisabled&) = delete;
    ProgramWindowsDisabled& operator=(const ProgramWindowsDisabled&) = delete;
    ~ProgramWindowsDisabled() {
        for (const SavedWindow& saved : windows_) {
            if (IsWindow(saved.window)) EnableWindow(saved.window, saved.enabled);
        }
        if (foreground_ != nullptr && IsWindow(foreground_)) SetForegroundWindow(foreground_);
    }

private:
    struct SavedWindow {
        HWND window;
        BOOL enabled;
    };

    static BOOL CALLBACK CollectProgramWindow(HWND window, LPARAM windows) {
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        if (processId == GetCurrentProcessId()) {
            reinterpret_cast<std::vector<SavedWindow>*>(windows)->push_back(
                SavedWindow{window, IsWindowEnabled(window)});
        }
        return TRUE;
    }

    HWND foreground_;
    std::vector<SavedWindow> windows_;
};

LPITEMIDLIST ShowFolderDialog(BROWSEINFOA& browse) {
    ProgramWindowsDisabled disabled;
    return SHBrowseForFolderA(&browse);
}

}  // namespace

namespace ShellFunctions {

Text BrowseForFolder(const Text& prompt, OptionalArgument<Truth> includeFiles) {
    // The dialog's new style needs OLE on this thread.
    OleScope ole;
    char displayName[MAX_PATH] = {};
    BROWSEINFOA browse = {};
    browse.hwndOwner = GetActiveWindow();
    browse.pidlRoot = nullptr;  // the desktop
    browse.pszDisplayName = displayName;
    browse.lpszTitle = prompt.c_str();
    browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_EDITBOX | BIF_NEWDIALOGSTYLE;
    if (includeFiles.IsGiven && includeFiles.Value) browse.ulFlags |= BIF_BROWSEINCLUDEFILES;

    ItemIdList item(ShowFolderDialog(browse));
    if (item.get() == nullptr) return Text();

    char path[MAX_PATH] = {};
    if (!SHGetPathFromIDListA(item.get(), path)) return Text();
    return Text(path);
}

}  // namespace ShellFunctions
