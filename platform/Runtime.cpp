#include "platform/Runtime.h"

#include <windows.h>
#include <shlwapi.h>

#include "platform/Threads.h"

const char kDefaultMessageCaption[] = "信息：";

namespace {

ExitCallback gExitCallback = nullptr;
PreTranslateHook gPreTranslateHook = nullptr;

// How long the end of the program waits for threads that are still writing.
constexpr DWORD kThreadGraceMilliseconds = 10000;

Text OwnExecutablePath() {
    char path[MAX_PATH * 2] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    return Text(path, length < sizeof path ? length : 0);
}

// Messages are taken and dispatched as UTF-16: an ANSI loop would turn typed
// characters into bytes of the keyboard's code page, not of the program's, and
// lose every Chinese character on its way into the edit box.
void HandleMessage(MSG& message) {
    if (gPreTranslateHook != nullptr && gPreTranslateHook(&message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

}  // namespace

void RegisterExitCallback(ExitCallback callback) { gExitCallback = callback; }

void EndProgram(int32_t exitCode) {
    ExitCallback callback = gExitCallback;
    gExitCallback = nullptr;
    if (callback != nullptr) callback();
    WaitForProgramThreads(kThreadGraceMilliseconds);
    ExitProcess(static_cast<UINT>(exitCode));
}

void StopWithRuntimeError(const Text& message) {
    ShowMessageBox(message, MB_OK | MB_ICONERROR);
    EndProgram(-1);
}

void RunMessageLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) HandleMessage(message);
}

void ProcessPendingEvents() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
        if (message.message == WM_QUIT) return;
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return;
        if (message.message == WM_QUIT) {
            // Another quit request arrived between the two peeks: put it back.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        HandleMessage(message);
    }
}

void SetPreTranslateHook(PreTranslateHook hook) { gPreTranslateHook = hook; }

int32_t ShowMessageBox(const Text& text, uint32_t style, const Text& caption) {
    return MessageBoxA(nullptr, text.c_str(), caption.c_str(), style | MB_TASKMODAL);
}

// The shell's path functions know the two-byte characters of the code page, so a
// trail byte of 0x5C is never taken for a separator.
Text OwnExecutableFileName() {
    Text path = OwnExecutablePath();
    return Text(PathFindFileNameA(path.c_str()));
}

Text OwnExecutableFolder() {
    Text path = OwnExecutablePath();
    PathRemoveFileSpecA(&path[0]);
    return Text(path.c_str());
}
