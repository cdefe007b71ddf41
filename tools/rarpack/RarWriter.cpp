#include "tools/rarpack/RarWriter.h"

#include "unrar/format/Crc32.h"
#include "unrar/format/RarFormat.h"
#include "unrar/format/UnicodeName.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <map>
#include <vector>

namespace rarpack {
namespace {

constexpr size_t kCopyBufferSize = 1 << 20;
constexpr size_t kMaxNameBytes = 1024;
constexpr uint8_t kUnpackVersion = 29;
constexpr uint8_t kFolderUnpackVersion = 20;

bool IsAscii(const std::string& text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// The name in GBK, or empty when it has characters GBK lacks.
std::string ToGbk(const std::string& utf8) {
    iconv_t convert = iconv_open("GBK", "UTF-8");
    if (convert == iconv_t(-1)) return std::string();
    // GBK needs at most two bytes per character, so twice the UTF-8 length cannot run out of room.
    std::string out(utf8.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    char* outPtr = &out[0];
    size_t outLeft = out.size();
    size_t result = iconv(convert, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(convert);
    if (result == size_t(-1)) return std::string();
    out.resize(out.size() - outLeft);
    return out;
}

// ASCII names are stored as they are, with the flag off. Others become GBK alone if ansiOnly is
// set, or else GBK, a zero byte and the encoded Unicode form. With ansiOnly an unconvertible name
// would come back empty, which CheckName rules out beforehand.
std::string NameField(const std::string& name, bool ansiOnly, bool& unicode) {
    unicode = false;
    if (IsAscii(name)) return name;
    std::string ansi = ToGbk(name);
    if (ansiOnly) return ansi;
    if (ansi.empty()) {
        // Works per byte, not per character: a three-byte UTF-8 character becomes three
        // underscores. The real name survives in the Unicode part.
        for (char c : name) ansi.push_back(static_cast<unsigned char>(c) < 0x80 ? c : '_');
    }
    unicode = true;
    std::string field = ansi;
    field.push_back('\0');
    return field + EncodeUnicodeName(rar::DecodeUtf8Name(name));
}

// Fills in HEAD_CRC once the rest of the header is final.
void SealHeader(std::string& header) {
    // The checksum skips its own two bytes, so any later change to the header would invalidate it.
    uint16_t crc = rar::HeaderCrc(&header[2], header.size() - 2);
    header[0] = char(crc & 0xFF);
    header[1] = char(crc >> 8);
}

}  // namespace

std::string EncodeUnicodeName(const std::u16string& name) {
    // The high byte shared by most characters is stated once.
    std::map<unsigned, size_t> highCounts;
    // Characters below 0x100 are left out because they take one byte anyway.
    for (char16_t c : name)
        if (c >= 0x100) ++highCounts[c >> 8];
    unsigned high = 0;
    size_t best = 0;
    for (const auto& [value, count] : highCounts)
        if (count > best) high = value, best = count;

    // Example: U+0061 U+4E2D U+6587 gives 4E 18 61 2D 87 65. 4E is the shared high byte, and flags
    // 0x18 hold modes 0, 1 and 2 from the top bits down.
    std::string out(1, char(high));
    for (size_t group = 0; group < name.size(); group += 4) {
        size_t flagsAt = out.size();
        // Reserves the flag byte ahead of its up to four characters; it is filled in once their
        // modes are known.
        out.push_back('\0');
        unsigned flags = 0;
        for (size_t k = 0; k < 4 && group + k < name.size(); ++k) {
            char16_t c = name[group + k];
            unsigned mode;
            if (c < 0x100) {
                mode = 0;
                out.push_back(char(c));
            } else if ((c >> 8) == high) {
                mode = 1;
                out.push_back(char(c & 0xFF));
            } else {
                mode = 2;
                out.push_back(char(c & 0xFF));
                out.push_back(char(c >> 8));
            }
            flags |= mode << (6 - 2 * k);
        }
        out[flagsAt] = char(flags);
    }
    return out;
}

uint32_t DosTimeOf(int64_t unixTime) {
    std::time_t seconds = std::time_t(unixTime);
    std::tm local{};
    // DOS dates start in 1980, so earlier or unconvertible times become 1 January 1980, midnight.
    if (!localtime_r(&seconds, &local) || local.tm_year < 80) return (1u << 21) | (1u << 16);
    // Seconds are halved to fit five bits: 2024-05-06 07:08:09 packs to 0x58A63904, which reads
    // back as second 8.
    return uint32_t(local.tm_year - 80) << 25 | uint32_t(local.tm_mon + 1) << 21 |
           uint32_t(local.tm_mday) << 16 | uint32_t(local.tm_hour) << 11 |
           uint32_t(local.tm_min) << 5 | uint32_t(local.tm_sec / 2);
}

RarWriter::~RarWriter() {
    if (file_) std::fclose(file_);
}

bool RarWriter::Fail(const std::string& message) {
    if (error_.empty()) error_ = message;
    return false;
}

bool RarWriter::WriteBytes(const std::string& bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        return Fail(std::string("cannot write the archive: ") + std::strerror(errno));
    return true;
}

bool RarWriter::Open(const std::string& path) {
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) return Fail("cannot create " + path + ": " + std::strerror(errno));
    std::string header(reinterpret_cast<const char*>(rar::kMarker), sizeof rar::kMarker);
    std::string archive;
    rar::PutLittle16(archive, 0);
    archive.push_back(char(rar::kArchiveBlock));
    rar::PutLittle16(archive, 0);
    rar::PutLittle16(archive, uint16_t(rar::kArchiveHeaderSize));
    archive.append(6, '\0');
    SealHeader(archive);
    return WriteBytes(header + archive);
}

std::string RarWriter::FileHeader(const MemberInfo& member, uint64_t size, uint32_t crc) const {
    bool unicode = false;
    std::string name = NameField(member.StoredName, options_.AnsiNames, unicode);
    bool large = options_.LargeSizes || size > 0xFFFFFFFFull;
    uint16_t flags = rar::kLongBlock;
    if (member.IsDirectory) flags |= rar::kFileDirectory;
    if (large) flags |= rar::kFileLarge;
    if (unicode) flags |= rar::kFileUnicodeName;

    std::string h;
    rar::PutLittle16(h, 0);
    h.push_back(char(rar::kFileBlock));
    rar::PutLittle16(h, flags);
    rar::PutLittle16(h, 0);  // HEAD_SIZE, below
    rar::PutLittle32(h, uint32_t(size));
    rar::PutLittle32(h, uint32_t(size));
    h.push_back(char(rar::kHostWin32));
    rar::PutLittle32(h, crc);
    rar::PutLittle32(h, member.DosTime);
    h.push_back(char(member.IsDirectory ? kFolderUnpackVersion : kUnpackVersion));
    h.push_back(char(rar::kMethodStore));
    rar::PutLittle16(h, uint16_t(name.size()));
    rar::PutLittle32(h, member.Attributes);
    if (large) {
        rar::PutLittle32(h, uint32_t(size >> 32));
        rar::PutLittle32(h, uint32_t(size >> 32));
    }
    h += name;
    h[5] = char(h.size() & 0xFF);
    h[6] = char(h.size() >> 8);
    SealHeader(h);
    return h;
}

bool RarWriter::CheckName(const MemberInfo& member) {
    const std::string& name = member.StoredName;
    if (name.empty() || name.size() > kMaxNameBytes) return Fail("unfit member name: " + name);
    if (options_.AnsiNames && !IsAscii(name) && ToGbk(name).empty())
        return Fail("no GBK form for the name " + name);
    return true;
}

bool RarWriter::AddFolder(const MemberInfo& member) {
    return CheckName(member) && WriteBytes(FileHeader(member, 0, 0));
}

bool RarWriter::AddFile(const MemberInfo& member, const std::string& sourcePath) {
    if (!CheckName(member)) return false;
    std::FILE* source = std::fopen(sourcePath.c_str(), "rb");
    if (!source) return Fail("cannot read " + sourcePath + ": " + std::strerror(errno));
    struct Closer {
        std::FILE* file;
        ~Closer() { std::fclose(file); }
    } closer{source};
    if (fseeko(source, 0, SEEK_END) != 0) return Fail("cannot seek in " + sourcePath);
    uint64_t size = uint64_t(ftello(source));
    std::rewind(source);

    // The header's length depends on the size only, so it can be rewritten in place.
    off_t headerAt = ftello(file_);
    if (!WriteBytes(FileHeader(member, size, 0))) return false;
    std::vector<char> buffer(kCopyBufferSize);
    uint32_t crc = 0;
    uint64_t copied = 0;
    for (;;) {
        size_t got = std::fread(buffer.data(), 1, buffer.size(), source);
        if (got == 0) break;
        crc = rar::UpdateCrc32(crc, buffer.data(), got);
        if (std::fwrite(buffer.data(), 1, got, file_) != got) return Fail("cannot write the archive");
        copied += got;
    }
    if (std::ferror(source) || copied != size) return Fail(sourcePath + " changed while it was read");
    off_t endAt = ftello(file_);
    if (fseeko(file_, headerAt, SEEK_SET) != 0 || !WriteBytes(FileHeader(member, size, crc)) ||
        fseeko(file_, endAt, SEEK_SET) != 0)
        return Fail("cannot update a header in the archive");
    return true;
}

bool RarWriter::Finish() {
    std::string end;
    rar::PutLittle16(end, 0);
    end.push_back(char(rar::kEndBlock));
    rar::PutLittle16(end, rar::kSkipIfUnknown);
    rar::PutLittle16(end, uint16_t(rar::kBaseHeaderSize));
    SealHeader(end);
    if (!WriteBytes(end)) return false;
    int closed = std::fclose(file_);
    file_ = nullptr;
    return closed == 0 || Fail("cannot close the archive");
}

}  // namespace rarpack
