// DLLs a test binds at run time: loaded by their full path from beside the test
// program, as setup binds unrar.dll; their exports are taken by name through
// BoundFunction, as the program takes its own.
#pragma once

#include <windows.h>

#include <string>

#include "platform/Owner.h"
#include "platform/SystemLibraries.h"
#include "tests/support/Scratch.h"

// `fileName` from the test program's own folder; empty when it does not load.
inline LoadedModule LoadBesideTest(const char* fileName) {
    return LoadedModule(LoadLibraryA((TestProgramFolder() + "\\" + fileName).c_str()));
}
