#include "tests/support/Scratch.h"

#include <windows.h>
#include <shlwapi.h>

#include "platform/Owner.h"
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

std::string ScratchFolder::NewFolder() {
    std::string folder = path_ + "\\" + std::to_string(++folders_);
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

std::string TestProgramFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, sizeof path);
    PathRemoveFileSpecA(path);
    return path;
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    KernelHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr));
    if (!file.valid()) return false;
    bytes.clear();
    char buffer[65536];
    DWORD read = 0;
    BOOL ok = TRUE;
    while ((ok = ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr)) && read > 0) bytes.append(buffer, read);
    return ok != FALSE;
}

std::string WholeFile(const std::string& path) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) bytes.clear();
    return bytes;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    KernelHandle file(
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return false;
    DWORD written = 0;
    return bytes.empty() ||
           (WriteFile(file.get(), bytes.data(), DWORD(bytes.size()), &written, nullptr) && written == bytes.size());
}

bool PathExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::vector<std::string> FolderEntries(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\" + pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        std::string name = found.cFileName;
        if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}
