/*
 * Starts the target in a normal window, without waiting for it.
 */
#include "helpers/ShellOpen.h"

#include <windows.h>
#include <shellapi.h>

void ShellOpen(const Text& target) {
    ShellExecuteA(nullptr, "open", target.c_str(), "", "", SW_SHOWNORMAL);
}
