// Writes RAR 4.x archives with every member stored: one pass over each file,
// its header rewritten once the data's CRC-32 is known.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace rarpack {

struct WriterOptions {
    bool LargeSizes = false;  // 64-bit size fields on every member, not only where needed
    bool AnsiNames = false;   // names in GBK only, without the Unicode part
};

struct MemberInfo {
    std::string StoredName;  // UTF-8, "\" between path elements
    bool IsDirectory = false;
    uint32_t DosTime = 0;
    uint32_t Attributes = 0;
};

class RarWriter {
public:
    explicit RarWriter(WriterOptions options) : options_(options) {}
    ~RarWriter();
    RarWriter(const RarWriter&) = delete;
    RarWriter& operator=(const RarWriter&) = delete;

    bool Open(const std::string& path);
    bool AddFolder(const MemberInfo& member);
    bool AddFile(const MemberInfo& member, const std::string& sourcePath);
    bool Finish();
    const std::string& Error() const { return error_; }

private:
    std::string FileHeader(const MemberInfo& member, uint64_t size, uint32_t crc) const;
    bool CheckName(const MemberInfo& member);
    bool WriteBytes(const std::string& bytes);
    bool Fail(const std::string& message);

    WriterOptions options_;
    std::FILE* file_ = nullptr;
    std::string error_;
};

// The Unicode part of a name field, in the format's compact encoding.
std::string EncodeUnicodeName(const std::u16string& name);

// Seconds since the epoch as a DOS date and time in local time.
uint32_t DosTimeOf(int64_t unixTime);

}  // namespace rarpack
