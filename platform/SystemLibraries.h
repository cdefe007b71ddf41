// The one way the program binds functions at run time: from a DLL by its full
// path (a system DLL from the system folder), each function typed once. Kept in
// a header so that the product's uninstaller, which links none of the runtime,
// restricts its DLL search the same way.
#pragma once

#include <windows.h>

#include <string>

#include "platform/Owner.h"

// The path of `fileName` in the system folder; empty when the folder is unknown.
inline std::string SystemFolderPath(const std::string& fileName) {
    char folder[MAX_PATH] = {};
    UINT length = GetSystemDirectoryA(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return std::string();
    return std::string(folder, length) + "\\" + fileName;
}

// A DLL that is not a known system DLL, bound from the system folder by its
// full path so that a copy beside the program is never picked up.
inline LoadedModule LoadSystemLibrary(const char* fileName) {
    const std::string path = SystemFolderPath(fileName);
    if (path.empty()) return LoadedModule();
    return LoadedModule(LoadLibraryA(path.c_str()));
}

// The function `name` exported by `module`, as the type the caller declares;
// null when the module is null or lacks it.
template <typename Function>
Function BoundFunction(HMODULE module, const char* name) {
    if (module == nullptr) return nullptr;
    // void (*)() converts to every function type without a warning.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// DLLs loaded by name, by the program or by system libraries on its behalf,
// come from the system folder only and never from the program's own folder (a
// download folder, often). Called first thing in the process entry; systems
// without the call at least leave the current folder out.
inline void RestrictDllSearchToSystemFolder() {
    using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);
    auto setDefaultDllDirectories = BoundFunction<SetDefaultDllDirectoriesFunction>(
        GetModuleHandleA("kernel32.dll"), "SetDefaultDllDirectories");
    if (setDefaultDllDirectories == nullptr || !setDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32)) {
        SetDllDirectoryA("");
    }
}
