// The frame of setup: its entry, its exit callback and the window's created event.
#pragma once

// Brings up the setup window and runs until it is gone; ends the process with
// exit code 0 and never returns.
[[noreturn]] void ProgramEntry();

// Exit callback: releases the text held by InstallFolder.
void ReleaseGlobals();

// Raised once when the window and all its controls exist: ends a running
// marlquest.exe and proposes the install folder.
void OnSetupWindowCreated();
