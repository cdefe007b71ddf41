// DLLs a test binds at run time: loaded by their full path from beside the test
// program, as setup binds unrar.dll, and their exports taken by name.
#pragma once

#include <windows.h>

#include <string>

#include "platform/Owner.h"
#include "tests/support/Scratch.h"

// `fileName` from the test program's own folder; empty when it does not load.
inline LoadedModule LoadBesideTest(const char* fileName) {
    return LoadedModule(LoadLibraryA((TestProgramFolder() + "\\" + fileName).c_str()));
}

// The export `name` of `module` as a `Function`; null when there is none.
template <typename Function>
Function Export(HMODULE module, const char* name) {
    // Through a plain function pointer: GCC rightly warns about casting one function type to another.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}
