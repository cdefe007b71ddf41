#include "unrar/native/StdioHost.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace rar {
namespace {

// Reads through a buffer large enough for the headers and data of a run of
// small members, and seeks only where the reader jumps: a stored archive is
// read straight through without a seek.
class StdioSource : public ByteSource {
public:
    // glibc sizes a buffer of its own by the block size, whatever setvbuf asks.
    explicit StdioSource(std::FILE* file) : mFile(file), mBuffer(kReadBufferSize) {
        std::setvbuf(mFile, mBuffer.data(), _IOFBF, mBuffer.size());
    }
    ~StdioSource() override { std::fclose(mFile); }

    uint64_t Size() override {
        struct stat info;
        return fstat(fileno(mFile), &info) == 0 ? uint64_t(info.st_size) : 0;
    }
    bool Seek(uint64_t offset) override {
        if (offset == mPosition) return true;
        if (fseeko(mFile, off_t(offset), SEEK_SET) != 0) return false;
        mPosition = offset;
        return true;
    }
    int64_t Read(void* buffer, size_t size) override {
        size_t got = std::fread(buffer, 1, size, mFile);
        if (std::ferror(mFile)) {
            mPosition = UINT64_MAX;  // unknown: the next seek moves the stream
            return -1;
        }
        if (mPosition != UINT64_MAX) mPosition += got;
        return int64_t(got);
    }

private:
    static constexpr size_t kReadBufferSize = 64 * 1024;
    std::FILE* mFile;
    std::vector<char> mBuffer;
    uint64_t mPosition = 0;
};

// Writes go straight to the file: the reader hands over whole buffers, so a
// stream's own buffer would only add a copy and a stat.
class StdioOutput : public OutputFile {
public:
    explicit StdioOutput(int file) : mFile(file) {}
    ~StdioOutput() override {
        if (mFile >= 0) close(mFile);
    }
    bool Write(const void* data, size_t size) override {
        const char* bytes = static_cast<const char*>(data);
        while (size > 0) {
            ssize_t written = write(mFile, bytes, size);
            if (written <= 0) {
                if (written < 0 && errno == EINTR) continue;
                return false;
            }
            bytes += written;
            size -= size_t(written);
        }
        return true;
    }
    bool Close(uint32_t) override {
        int closed = close(mFile);
        mFile = -1;
        return closed == 0;
    }

private:
    int mFile;
};

}  // namespace

std::unique_ptr<ByteSource> OpenStdioFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return nullptr;
    return std::unique_ptr<ByteSource>(new StdioSource(file));
}

std::unique_ptr<OutputFile> StdioHost::CreateOutput(const std::string& path) {
    int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return nullptr;
    return std::unique_ptr<OutputFile>(new StdioOutput(file));
}

bool StdioHost::CreateFolder(const std::string& path) {
    if (mkdir(path.c_str(), 0777) == 0) return true;
    struct stat info;
    return errno == EEXIST && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void StdioHost::RemoveFile(const std::string& path) { std::remove(path.c_str()); }

void StdioHost::SetAttributes(const std::string&, uint32_t) {}

std::string StdioHost::NameFromUnicode(const std::u16string& name) {
    std::string utf8;
    for (size_t i = 0; i < name.size(); ++i) {
        uint32_t c = name[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < name.size() && name[i + 1] >= 0xDC00 &&
            name[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (name[++i] - 0xDC00);
        }
        if (c < 0x80) {
            utf8.push_back(char(c));
        } else if (c < 0x800) {
            utf8.push_back(char(0xC0 | c >> 6));
            utf8.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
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
