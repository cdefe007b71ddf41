/*
 * Gives each test a folder of its own on disk and reads files back whole. Constructor and
 * destructor both remove the folder through Cleanup::RemovePath, so leftovers go before use and
 * contents go after it.
 */
#include "tests/support/Scratch.h"

#include <windows.h>
#include <shlwapi.h>

#include "tests/support/Cleanup.h"

ScratchFolder::ScratchFolder(const char* name) {
    // Shared by all objects, so two folders with the same name in one process still differ.
    static int counter = 0;
    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof temp, temp);
    path_ = std::string(temp) + name + "-" + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(++counter);
    Cleanup::RemovePath(path_);
    CreateDirectoryA(path_.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder() { Cleanup::RemovePath(path_); }

std::string ScratchFolder::MakeFolder(const std::string& relative) const {
    std::string folder = path_;
    std::string rest = relative;
    while (!rest.empty()) {
        size_t separator = rest.find('\\');
        // CreateDirectoryA makes one level per call, so "a\b" creates a, then a\b. Without a
        // separator, substr takes the whole rest.
        folder += "\\" + rest.substr(0, separator);
        CreateDirectoryA(folder.c_str(), nullptr);
        rest = separator == std::string::npos ? std::string() : rest.substr(separator + 1);
    }
    return folder;
}

std::string TestProgramFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, sizeof path);
    PathRemoveFileSpecA(path);
    return path;
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bytes.clear();
    char buffer[65536];
    DWORD read = 0;
    BOOL ok = TRUE;
    while ((ok = ReadFile(file, buffer, sizeof buffer, &read, nullptr)) && read > 0) bytes.append(buffer, read);
    CloseHandle(file);
    // At the end of the file ReadFile succeeds with 0 bytes, so ok is false only after a failed
    // read.
    return ok != FALSE;
}
