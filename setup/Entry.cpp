// The process entry: the runtime's preparations before the program's own entry.
#include <windows.h>

#include "platform/Runtime.h"
#include "platform/Scopes.h"
#include "platform/SystemLibraries.h"
#include "setup/Program.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // Before any window or shell call: those load DLLs of their own by name.
    RestrictDllSearchToSystemFolder();
    // Relative names then resolve beside setup.exe, wherever it was started from.
    SetCurrentDirectoryA(OwnExecutableFolder().c_str());
    // Shell links and automation objects are made on this thread.
    ComScope com;
    ProgramEntry();
}
