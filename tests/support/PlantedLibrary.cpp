// Stands in for a system DLL planted beside a program: when anything loads it,
// it leaves a file named after itself, "<name>.loaded" for a load while the
// program runs and "<name>.loaded-at-start" for one among the imports resolved
// as the process starts, and refuses the load so that nothing calls into it.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    wchar_t marker[MAX_PATH + 32] = {};
    DWORD length = GetModuleFileNameW(instance, marker, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return FALSE;
    // The loader hands a static load a non-null `reserved`, a dynamic one null.
    lstrcatW(marker, reserved != nullptr ? L".loaded-at-start" : L".loaded");
    CloseHandle(CreateFileW(marker, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    return FALSE;
}
