// The runtime services setup is written against: start and end of the program,
// the message loop, pending-event processing and the message box.
#pragma once

#include "platform/Text.h"

struct tagMSG;

using ExitCallback = void (*)();

// The routine that runs when the program ends through EndProgram.
void RegisterExitCallback(ExitCallback callback);

// Runs the exit callback, lets threads started through the thread library finish
// their work (bounded), and ends the process with `exitCode`.
[[noreturn]] void EndProgram(int32_t exitCode);

// Reports a runtime error in a message box with the error icon, then ends the
// program through EndProgram with exit code -1.
[[noreturn]] void StopWithRuntimeError(const Text& message);

// Dispatches messages until the program has no window left (WM_QUIT).
void RunMessageLoop();

// Handles every message waiting in the thread's queue exactly as the message loop
// does, until the queue is empty or the next message is the quit request, which
// stays queued for the loop.
void ProcessPendingEvents();

// The runtime's own handling of a message before translation and dispatch (the
// window layer installs one for keys such as Esc); true when it consumed it.
using PreTranslateHook = bool (*)(tagMSG* message);
void SetPreTranslateHook(PreTranslateHook hook);

// Message-box styles setup uses: an OK button alone, or with the error icon.
enum MessageBoxStyle : uint32_t {
    kMessageOk = 0x00,
    kMessageErrorIcon = 0x10,
};

// The caption every message box of the program carries unless told otherwise.
extern const char kDefaultMessageCaption[];

// A task-modal message box without an owner window; gives the button pressed.
int32_t ShowMessageBox(const Text& text, uint32_t style = 0,
                       const Text& caption = kDefaultMessageCaption);

// The file name of the program's own executable, with extension, without folder.
Text OwnExecutableFileName();

// The folder of the program's own executable, without a final backslash.
Text OwnExecutableFolder();
