/*
 * Gives the reader files through C streams and names in UTF-8. OpenStdioFile and CreateOutput wrap
 * a stream only after fopen succeeded, and the wrapper then owns and closes it. An output is
 * filled with Write and finished with Close, whose result tells whether the buffered data went
 * out.
 */
#include "platform/unrar/native/StdioHost.h"

#include <cstdio>
#include <filesystem>

namespace rar {
namespace {

class StdioSource : public ByteSource {
public:
    explicit StdioSource(std::FILE* file) : mFile(file) {}
    ~StdioSource() override { std::fclose(mFile); }

    // Measures by moving to the end and leaves the position there, so a Seek must come before the
    // next Read.
    uint64_t Size() override {
        if (fseeko(mFile, 0, SEEK_END) != 0) return 0;
        off_t size = ftello(mFile);
        return size < 0 ? 0 : uint64_t(size);
    }
    bool Seek(uint64_t offset) override { return fseeko(mFile, off_t(offset), SEEK_SET) == 0; }
    int64_t Read(void* buffer, size_t size) override {
        size_t got = std::fread(buffer, 1, size, mFile);
        return std::ferror(mFile) ? -1 : int64_t(got);
    }

private:
    std::FILE* mFile;
};

class StdioOutput : public OutputFile {
public:
    explicit StdioOutput(std::FILE* file) : mFile(file) {}
    // Closes a stream for which Close was not called; Close sets mFile to null, so none is closed
    // twice.
    ~StdioOutput() override {
        if (mFile) std::fclose(mFile);
    }
    bool Write(const void* data, size_t size) override {
        return std::fwrite(data, 1, size, mFile) == size;
    }
    bool Close(uint32_t) override {
        int closed = std::fclose(mFile);
        mFile = nullptr;
        return closed == 0;
    }

private:
    std::FILE* mFile;
};

}  // namespace

std::unique_ptr<ByteSource> OpenStdioFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return nullptr;
    return std::unique_ptr<ByteSource>(new StdioSource(file));
}

std::unique_ptr<OutputFile> StdioHost::CreateOutput(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return nullptr;
    return std::unique_ptr<OutputFile>(new StdioOutput(file));
}

// Creates one level only and lets is_directory give the answer, so a folder that already exists
// counts as success. The error_code overloads report failures without throwing.
bool StdioHost::CreateFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directory(path, error);
    return std::filesystem::is_directory(path, error);
}

void StdioHost::RemoveFile(const std::string& path) { std::remove(path.c_str()); }

void StdioHost::SetAttributes(const std::string&, uint32_t) {}

std::string StdioHost::NameFromUnicode(const std::u16string& name) {
    std::string utf8;
    for (size_t i = 0; i < name.size(); ++i) {
        uint32_t c = name[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < name.size() && name[i + 1] >= 0xDC00 &&
            name[i + 1] < 0xE000) {
            // Joins a surrogate pair and consumes its second half: D83D DE00 gives 0x10000 +
            // 0xF400 + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (name[++i] - 0xDC00);
        }
        if (c < 0x80) {
            utf8.push_back(char(c));
        } else if (c < 0x800) {
            utf8.push_back(char(0xC0 | c >> 6));
            utf8.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // Three bytes carry 4, 6 and 6 bits: U+4E2D becomes E4 B8 AD.
            utf8.push_back(char(0xE0 | c >> 12));
            utf8.push_back(char(0x80 | (c >> 6 & 0x3F)));
            utf8.push_back(char(0x80 | (c & 0x3F)));
        } else {
            utf8.push_back(char(0xF0 | c >> 18));
            utf8.push_back(char(0x80 | (c >> 12 & 0x3F)));
            utf8.push_back(char(0x80 | (c >> 6 & 0x3F)));
            utf8.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return utf8;
}

}  // namespace rar
