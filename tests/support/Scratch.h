// Test fixtures on the file system: a scratch folder of the test's own that is
// removed with everything in it, and small file helpers.
#pragma once

#include <string>
#include <vector>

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
    // A fresh empty subfolder, numbered, for each call; gives its path.
    std::string NewFolder();

private:
    std::string path_;
    int folders_ = 0;
};

// The folder of the running test executable, without a final backslash.
std::string TestProgramFolder();

// The file's whole content into `bytes`; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& bytes);

// The file's whole content; empty when it cannot be read.
std::string WholeFile(const std::string& path);

// Writes `bytes` as the whole file, in place of any earlier one; false when it fails.
bool WriteWholeFile(const std::string& path, const std::string& bytes);

// True when a file or a folder stands at `path`.
bool PathExists(const std::string& path);

// The names in `folder` that match `pattern`, without "." and "..".
std::vector<std::string> FolderEntries(const std::string& folder, const std::string& pattern = "*");
