// A folder of its own for each test, removed with everything in it afterwards.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

#include "platform/Text.h"

class ScratchFolder {
public:
    explicit ScratchFolder(const char* name) {
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        path_ = Text(temp) + "quillmere-" + name + "-" + std::to_string(GetCurrentProcessId());
        Remove();
        CreateDirectoryA(path_.c_str(), nullptr);
    }
    ~ScratchFolder() { Remove(); }

    // The scratch folder, without a final backslash.
    const Text& Path() const { return path_; }
    Text operator/(const Text& relative) const { return path_ + "\\" + relative; }

private:
    // The folder's own name is ASCII, so the wide walk below it also reaches
    // members with two-byte names.
    void Remove() {
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(path_), ignored);
    }
    Text path_;
};

inline void WriteTextFile(const Text& path, const Text& content) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    CloseHandle(file);
}

// The whole content of a file, or "<missing>" when it cannot be opened.
inline Text ReadTextFile(const Text& path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "<missing>";
    Text content;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) {
        content.append(buffer, read);
    }
    CloseHandle(file);
    return content;
}
