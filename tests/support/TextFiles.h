// Small text files for the file and folder tests, inside a scratch folder.
#pragma once

#include <windows.h>

#include "platform/Text.h"
#include "tests/support/Scratch.h"

inline void WriteTextFile(const Text& path, const Text& content) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    CloseHandle(file);
}

// The whole content of a file, or "<missing>" when it cannot be opened.
inline Text ReadTextFile(const Text& path) {
    Text content;
    return ReadWholeFile(path, content) ? content : Text("<missing>");
}
