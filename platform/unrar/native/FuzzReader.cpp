// Fuzzing target: any bytes as an archive, every member skipped, tested or
// extracted in turn into a host that writes nothing but checks every path the
// reader would write to stays below the destination.
#include "platform/unrar/ArchiveReader.h"

#include <cstring>

namespace {

const std::string kDestination = "dest";

// Reads straight from the caller's bytes without copying them, so they must outlive the source.
class MemorySource : public rar::ByteSource {
public:
    MemorySource(const uint8_t* data, size_t size) : mData(data), mSize(size) {}
    uint64_t Size() override { return mSize; }
    bool Seek(uint64_t offset) override {
        mPosition = offset;
        return true;
    }
    int64_t Read(void* buffer, size_t size) override {
        // Seek accepts any offset, so the position may lie past the end; without this test the
        // subtraction below would wrap around.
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

// Traps, which the fuzzer sees as a crash, on a bad path. The prefix includes the slash, so
// "dest/a" passes and "destx/a" does not; the slash added to the rest puts the last element
// through the loop's check too.
void CheckBelowDestination(const std::string& path) {
    if (path.compare(0, kDestination.size() + 1, kDestination + "/") != 0) __builtin_trap();
    // Split as Windows would: a byte of 0x81 or more followed by one of 0x40 or
    // more is one character.
    std::string rest = path.substr(kDestination.size() + 1) + "/";
    std::string element;
    bool first = true;
    for (size_t i = 0; i < rest.size(); ++i) {
        uint8_t c = uint8_t(rest[i]);
        if (c >= 0x81 && c <= 0xFE && i + 1 < rest.size() && uint8_t(rest[i + 1]) >= 0x40) {
            // Takes both bytes and steps over the second, so a trail byte 0x5C is not mistaken for
            // a backslash.
            element += rest.substr(i++, 2);
        } else if (c == '/' || c == '\\') {
            // Refuses empty elements, elements of only dots and spaces such as "..", and a drive
            // such as "C:" at the start.
            if (element.empty() || element.find_first_not_of(". ") == std::string::npos ||
                (first && element.find(':') == 1))
                __builtin_trap();
            element.clear();
            first = false;
        } else {
            element.push_back(char(c));
        }
    }
}

class CheckingHost : public rar::ReaderHost {
public:
    std::unique_ptr<rar::OutputFile> CreateOutput(const std::string& path) override {
        CheckBelowDestination(path);
        return std::unique_ptr<rar::OutputFile>(new DiscardingOutput);
    }
    bool CreateFolder(const std::string& path) override {
        // The destination itself has no slash after it and would fail the prefix test.
        if (path != kDestination) CheckBelowDestination(path);
        return true;
    }
    void RemoveFile(const std::string&) override {}
    void SetAttributes(const std::string&, uint32_t) override {}
    std::string NameFromUnicode(const std::u16string& name) override {
        std::string narrow;
        // Non-ASCII characters land in 0xB0 to 0xBF, all lead bytes here: U+4E2D becomes 0xBD and
        // pairs with a following byte of 0x40 or more.
        for (char16_t c : name) narrow.push_back(c < 0x80 ? char(c) : char(0xB0 | (c & 0x0F)));
        return narrow;
    }
    // GBK-like: half the byte values begin a two-byte character.
    bool IsLeadByte(uint8_t byte) override { return byte >= 0x81 && byte <= 0xFE; }
    char Separator() override { return '/'; }
};

int StopSometimes(UINT message, LPARAM userData, LPARAM, LPARAM) {
    return message == UCM_PROCESSDATA && (userData & 1) ? -1 : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CheckingHost host;
    std::unique_ptr<rar::Archive> archive;
    // The last input byte's low bit picks the mode, so inputs can reach both; the size test covers
    // empty input.
    const unsigned mode = size > 0 && (data[size - 1] & 1) ? RAR_OM_LIST_INCSPLIT : RAR_OM_EXTRACT;
    if (rar::Archive::Open(std::unique_ptr<rar::ByteSource>(new MemorySource(data, size)), host,
                           "fuzz.rar", mode, archive) != ERAR_SUCCESS)
        return 0;
    RARHeaderData header;
    std::memset(&header, 0, sizeof header);
    char destination[] = "dest";
    for (int index = 0; index < 4096 && archive->ReadHeader(header) == ERAR_SUCCESS; ++index) {
        if (std::memchr(header.FileName, 0, sizeof header.FileName) == nullptr) __builtin_trap();
        // Members 4, 9, 14 and so on get an odd userData, which makes StopSometimes return -1 on
        // data. The remainders by 3 are then 1, 0 and 2, so the stops fall on each operation in
        // turn.
        archive->SetCallback(StopSometimes, LPARAM(index % 5 == 4));
        archive->ProcessFile(index % 3, destination, nullptr);
    }
    return 0;
}
