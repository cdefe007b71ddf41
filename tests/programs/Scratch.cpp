/*
 * Gives tests a folder of their own, built on Win32 calls whose results go unchecked, plus helpers
 * to find the test program and read a file. The constructor clears and creates the folder,
 * MakeFolder adds levels below it, and the destructor removes the tree through the same recursive
 * helper.
 */
#include "tests/programs/Scratch.h"

#include <windows.h>
#include <shlwapi.h>

#include <fstream>
#include <sstream>

namespace {

void RemoveTree(const std::string& path) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            // Both names lead back up the tree, so following them would recurse without end.
            if (name == "." || name == "..") continue;
            std::string child = path + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(child);
            } else {
                // DeleteFileA refuses a read-only file, hence the attribute reset first.
                SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(child.c_str());
            }
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    // Only an empty folder can be removed, so this comes after the children and the closed search.
    RemoveDirectoryA(path.c_str());
}

}  // namespace

ScratchFolder::ScratchFolder() {
    static int counter = 0;
    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof temp, temp);
    path_ = std::string(temp) + "scratch-" + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(++counter);
    // Process ids are reused, so an earlier run may have left a folder of this name.
    RemoveTree(path_);
    CreateDirectoryA(path_.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder() { RemoveTree(path_); }

std::string ScratchFolder::MakeFolder(const std::string& relative) const {
    std::string folder = path_;
    std::string rest = relative;
    // Creates one level a round, since CreateDirectoryA makes no parents: "a\b" gives "a", then
    // "a\b". An existing level just fails to be created and the walk goes on.
    while (!rest.empty()) {
        size_t separator = rest.find('\\');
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

std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

