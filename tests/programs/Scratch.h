// Test fixtures on the file system: a scratch folder of the test's own that is
// removed with everything in it, and small file helpers.
#pragma once

#include <string>

// A fresh folder under the temporary folder, named after the process and a
// counter; removed recursively when the object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    // The folder's path without a final backslash.
    const std::string& Path() const { return path_; }
    // Creates `relative` (and its parents) inside the folder; gives its path.
    std::string MakeFolder(const std::string& relative) const;

private:
    std::string path_;
};

// The folder of the running test executable, without a final backslash.
std::string TestProgramFolder();

// The file's whole content, or the empty text when it cannot be read.
std::string ReadWholeFile(const std::string& path);

