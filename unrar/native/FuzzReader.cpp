// Fuzzing target: any bytes as an archive, every member skipped, tested or
// extracted in turn into a host that writes nothing but keeps the folders and
// files in memory, and checks that every path the reader would write to stays
// below the destination and lies in a folder that was made.
#include "unrar/ArchiveReader.h"

#include <cstring>
#include <set>

namespace {

const std::string kDestination = "dest";

class MemorySource : public rar::ByteSource {
public:
    MemorySource(const uint8_t* data, size_t size) : mData(data), mSize(size) {}
    uint64_t Size() override { return mSize; }
    bool Seek(uint64_t offset) override {
        mPosition = offset;
        return true;
    }
    int64_t Read(void* buffer, size_t size) override {
        if (mPosition >= mSize) return 0;
        size_t count = size < mSize - mPosition ? size : size_t(mSize - mPosition);
        std::memcpy(buffer, mData + mPosition, count);
        mPosition += count;
        return int64_t(count);
    }

private:
    const uint8_t* mData;
    uint64_t mSize;
    uint64_t mPosition = 0;
};

class DiscardingOutput : public rar::OutputFile {
public:
    bool Write(const void*, size_t) override { return true; }
    bool Close(uint32_t) override { return true; }
};

// A file system in memory that answers as a real one would: a folder or file
// can be made only inside a folder that exists, so a folder the reader never
// made shows up as soon as it writes into it.
class CheckingHost : public rar::ReaderHost {
public:
    void Reset() {
        mFolders = {kDestination};
        mFiles.clear();
    }

    std::unique_ptr<rar::OutputFile> CreateOutput(const std::string& path) override {
        CheckBelowDestination(path);
        if (mFolders.count(path)) return nullptr;
        if (!mFolders.count(Parent(path))) {
            // Only a file standing where a folder should be may keep it from being made.
            if (!BlockedByFile(path)) __builtin_trap();
            return nullptr;
        }
        mFiles.insert(path);
        return std::unique_ptr<rar::OutputFile>(new DiscardingOutput);
    }
    bool CreateFolder(const std::string& path) override {
        if (path != kDestination) CheckBelowDestination(path);
        if (mFolders.count(path)) return true;
        if (mFiles.count(path) || !mFolders.count(Parent(path))) return false;
        mFolders.insert(path);
        return true;
    }
    void RemoveFile(const std::string& path) override { mFiles.erase(path); }
    void SetAttributes(const std::string&, uint32_t) override {}
    std::string NameFromUnicode(const std::u16string& name) override {
        // Some characters become a lead byte and "\\", as GBK's do.
        std::string narrow;
        for (char16_t c : name) {
            if (c < 0x80) {
                narrow.push_back(char(c));
            } else {
                narrow.push_back(char(0xB0 | (c & 0x0F)));
                if (c & 0x10) narrow.push_back('\\');
            }
        }
        return narrow;
    }
    // GBK-like: half the byte values begin a two-byte character.
    bool IsLeadByte(uint8_t byte) override { return byte >= 0x81 && byte <= 0xFE; }
    char Separator() override { return '/'; }

private:
    // Every path the reader writes to stays below the destination, split into
    // elements by the reader's own character rule as Windows would split it.
    void CheckBelowDestination(const std::string& path) {
        if (path.compare(0, kDestination.size() + 1, kDestination + "/") != 0) __builtin_trap();
        std::string rest = path.substr(kDestination.size() + 1);
        size_t begin = 0;
        for (size_t i = 0; i <= rest.size();) {
            size_t length = i < rest.size() ? rar::CharacterLength(rest, i, *this) : 1;
            if (i == rest.size() || rar::IsSeparatorAt(rest, i, length)) {
                std::string element = rest.substr(begin, i - begin);
                if (element.empty() || element.find_first_not_of(". ") == std::string::npos ||
                    (begin == 0 && element.find(':') == 1))
                    __builtin_trap();
                begin = i + length;
            }
            i += length;
        }
        if (rar::NamesDevice(rest, *this)) __builtin_trap();
    }

    std::string Parent(const std::string& path) {
        size_t last = std::string::npos;
        for (size_t i = 0; i < path.size();) {
            size_t length = rar::CharacterLength(path, i, *this);
            if (rar::IsSeparatorAt(path, i, length)) last = i;
            i += length;
        }
        return last == std::string::npos ? std::string() : path.substr(0, last);
    }

    bool BlockedByFile(const std::string& path) {
        for (std::string folder = Parent(path); !folder.empty(); folder = Parent(folder)) {
            if (mFiles.count(folder)) return true;
        }
        return false;
    }

    std::set<std::string> mFolders;
    std::set<std::string> mFiles;
};

int StopSometimes(UINT message, LPARAM userData, LPARAM, LPARAM) {
    return message == UCM_PROCESSDATA && (userData & 1) ? -1 : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CheckingHost host;
    host.Reset();
    std::unique_ptr<rar::Archive> archive;
    const unsigned mode = size > 0 && (data[size - 1] & 1) ? RAR_OM_LIST_INCSPLIT : RAR_OM_EXTRACT;
    if (rar::Archive::Open(std::unique_ptr<rar::ByteSource>(new MemorySource(data, size)), host,
                           "fuzz.rar", mode, archive) != ERAR_SUCCESS)
        return 0;
    RARHeaderData header;
    std::memset(&header, 0, sizeof header);
    char destination[] = "dest";
    for (int index = 0; index < 4096 && archive->ReadHeader(header) == ERAR_SUCCESS; ++index) {
        if (std::memchr(header.FileName, 0, sizeof header.FileName) == nullptr) __builtin_trap();
        archive->SetCallback(StopSometimes, LPARAM(index % 5 == 4));
        archive->ProcessFile(index % 3, destination, nullptr);
    }
    return 0;
}
