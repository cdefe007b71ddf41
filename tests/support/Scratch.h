// Test fixtures on the file system: a scratch folder of the test's own that is
// removed with everything in it, and small file helpers.
#pragma once

#include <string>

// A fresh folder under the temporary folder, named after `name`, the process
// and a counter; anything a reused process id left there is removed first, and
// the folder goes recursively with the object.
class ScratchFolder {
public:
    explicit ScratchFolder(const char* name = "scratch");
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    // The folder's path without a final backslash.
    const std::string& Path() const { return path_; }
    // The path of `relative` inside the folder.
    std::string operator/(const std::string& relative) const { return path_ + "\\" + relative; }
    // Creates `relative` (and its parents) inside the folder; gives its path.
    std::string MakeFolder(const std::string& relative) const;

private:
    std::string path_;
};

// The folder of the running test executable, without a final backslash.
std::string TestProgramFolder();

// The file's whole content into `bytes`; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& bytes);
