#include "unrar/ArchiveReader.h"

#include "unrar/format/Crc32.h"
#include "unrar/format/RarFormat.h"
#include "unrar/format/UnicodeName.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace rar {
namespace {

// Large enough to stream at disk speed, small enough that no member is held whole.
constexpr size_t kCopyBufferSize = 256 * 1024;
constexpr size_t kPasswordBufferSize = 128;

bool IsDotsOnly(const std::string& element) {
    // Windows drops trailing dots and spaces, so ". ." or "..." may act as "..".
    return element.find_first_not_of(". ") == std::string::npos;
}

void CopyName(char (&field)[260], const std::string& name) {
    size_t length = std::min(name.size(), sizeof field - 1);
    std::memcpy(field, name.data(), length);
    field[length] = '\0';
}

// The interface's own flag bits, not the header's dictionary bits.
unsigned InterfaceFlags(uint16_t headerFlags, bool isDirectory) {
    unsigned flags = 0;
    if (headerFlags & kFileSplitBefore) flags |= RHDF_SPLITBEFORE;
    if (headerFlags & kFileSplitAfter) flags |= RHDF_SPLITAFTER;
    if (headerFlags & kFileEncrypted) flags |= RHDF_ENCRYPTED;
    if (headerFlags & kFileSolid) flags |= RHDF_SOLID;
    if (isDirectory) flags |= RHDF_DIRECTORY;
    return flags;
}

// Windows attributes for a member from any host system.
uint32_t WindowsAttributes(uint8_t hostOs, uint32_t stored, bool isDirectory) {
    uint32_t attributes;
    if (hostOs == kHostUnix || hostOs == kHostMacOs || hostOs == kHostBeOs) {
        attributes = (stored & 0200) ? 0 : kAttributeReadOnly;  // owner may not write
    } else {
        attributes = stored & ~kAttributeDirectory;
    }
    if (isDirectory) return attributes | kAttributeDirectory;
    return attributes == 0 ? uint32_t(kAttributeArchive) : attributes;
}

// Compares the ASCII letters of `text` and `upper` without regard to case.
bool EqualsIgnoringCase(const std::string& text, const char* upper) {
    size_t length = std::strlen(upper);
    if (text.size() != length) return false;
    for (size_t i = 0; i < length; ++i) {
        if (std::toupper(static_cast<unsigned char>(text[i])) != upper[i]) return false;
    }
    return true;
}

bool IsDeviceElement(const std::string& element) {
    // Windows reads "nul.txt", "NUL..", "nul .log" and "con:" as the device alike.
    std::string base = element.substr(0, element.find_first_of(".:"));
    base.erase(base.find_last_not_of(' ') + 1);
    for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
        if (EqualsIgnoringCase(base, device)) return true;
    }
    return base.size() == 4 && (EqualsIgnoringCase(base.substr(0, 3), "COM") ||
                                EqualsIgnoringCase(base.substr(0, 3), "LPT")) &&
           std::isdigit(static_cast<unsigned char>(base[3]));
}

}  // namespace

size_t CharacterLength(const std::string& text, size_t at, ReaderHost& host) {
    // A lead byte before a byte that cannot trail (a separator or a dot, say)
    // stands alone, as Windows reads it.
    bool pair = host.IsLeadByte(uint8_t(text[at])) && at + 1 < text.size() &&
                uint8_t(text[at + 1]) >= 0x40;
    return pair ? 2 : 1;
}

bool IsSeparatorAt(const std::string& text, size_t at, size_t length) {
    return length == 1 && (text[at] == '\\' || text[at] == '/');
}

bool NamesDevice(const std::string& path, ReaderHost& host) {
    size_t begin = 0;
    for (size_t i = 0; i <= path.size();) {
        size_t length = i < path.size() ? CharacterLength(path, i, host) : 1;
        if (i == path.size() || IsSeparatorAt(path, i, length)) {
            if (IsDeviceElement(path.substr(begin, i - begin))) return true;
            begin = i + length;
        }
        i += length;
    }
    return false;
}

std::string SafeRelativePath(const std::string& storedName, ReaderHost& host) {
    std::string path;
    std::string element;
    bool first = true;
    auto flush = [&] {
        if (first && element.size() >= 2 && element[1] == ':' &&
            std::isalpha(static_cast<unsigned char>(element[0]))) {
            element.erase(0, 2);
        }
        if (!element.empty() && !IsDotsOnly(element)) {
            if (!path.empty()) path.push_back(host.Separator());
            path += element;
            first = false;
        }
        element.clear();
    };
    for (size_t i = 0; i < storedName.size();) {
        size_t length = CharacterLength(storedName, i, host);  // a trail byte may be "\"
        if (IsSeparatorAt(storedName, i, length)) {
            flush();
        } else {
            element.append(storedName, i, length);
        }
        i += length;
    }
    flush();
    return path;
}

bool Archive::Member::IsDirectory() const {
    return (Flags & kFileDictionaryMask) == kFileDirectory;
}

Archive::Archive(std::unique_ptr<ByteSource> source, ReaderHost& host, std::string archiveName,
                 unsigned openMode)
    : mSource(std::move(source)), mHost(host), mArchiveName(std::move(archiveName)),
      mOpenMode(openMode) {}

int Archive::Open(std::unique_ptr<ByteSource> source, ReaderHost& host,
                  const std::string& archiveName, unsigned openMode,
                  std::unique_ptr<Archive>& archive) {
    if (!source) return ERAR_EOPEN;
    std::unique_ptr<Archive> opened(new Archive(std::move(source), host, archiveName, openMode));
    int result = opened->ReadArchiveHeader();
    if (result == ERAR_SUCCESS) archive = std::move(opened);
    return result;
}

int Archive::ReadArchiveHeader() {
    mSize = mSource->Size();
    uint8_t marker[sizeof kMarker + 1] = {};
    if (!mSource->Seek(0)) return ERAR_EREAD;
    int64_t got = mSource->Read(marker, sizeof marker);
    if (got < 0) return ERAR_EREAD;
    if (got >= 8 && std::memcmp(marker, kMarker, 6) == 0 && marker[6] == 1 && marker[7] == 0)
        return ERAR_UNKNOWN_FORMAT;  // the signature of the later, different format
    if (got < 7 || std::memcmp(marker, kMarker, sizeof kMarker) != 0) return ERAR_BAD_ARCHIVE;

    mNextBlock = sizeof kMarker;
    std::vector<uint8_t> block;
    uint64_t dataOffset = 0;
    int result = ReadBlock(block, dataOffset);
    if (result == ERAR_END_ARCHIVE) return ERAR_BAD_DATA;
    if (result != ERAR_SUCCESS) return result;
    if (block[2] != kArchiveBlock) return ERAR_BAD_ARCHIVE;
    if (block.size() < kArchiveHeaderSize) return ERAR_BAD_DATA;
    mArchiveFlags = Little16(&block[3]);
    mBuffer.resize(kCopyBufferSize);
    return ERAR_SUCCESS;
}

// Reads the block at mNextBlock, checks its CRC and moves mNextBlock past its
// data. ERAR_END_ARCHIVE when the archive ends cleanly before it.
int Archive::ReadBlock(std::vector<uint8_t>& block, uint64_t& dataOffset) {
    if (mNextBlock == mSize) return ERAR_END_ARCHIVE;
    if (mNextBlock > mSize || mSize - mNextBlock < kBaseHeaderSize) return ERAR_BAD_DATA;
    uint8_t base[kBaseHeaderSize];
    if (!mSource->Seek(mNextBlock) || mSource->Read(base, sizeof base) != int64_t(sizeof base))
        return ERAR_EREAD;
    size_t headSize = Little16(base + 5);
    if (headSize < kBaseHeaderSize || headSize > mSize - mNextBlock) return ERAR_BAD_DATA;
    block.assign(base, base + sizeof base);
    block.resize(headSize);
    if (headSize > sizeof base &&
        mSource->Read(&block[sizeof base], headSize - sizeof base) != int64_t(headSize - sizeof base))
        return ERAR_EREAD;

    uint8_t type = block[2];
    uint16_t flags = Little16(&block[3]);
    uint16_t storedCrc = Little16(&block[0]);
    bool checked = type == kArchiveBlock || type == kFileBlock || type == kEndBlock || type == kServiceBlock;
    if (checked && HeaderCrc(&block[2], headSize - 2) != storedCrc) {
        // Old archives with an embedded comment check the fixed part only.
        bool oldComment = type == kArchiveBlock && (flags & kArchiveComment) &&
                          headSize > kArchiveHeaderSize &&
                          HeaderCrc(&block[2], kArchiveHeaderSize - 2) == storedCrc;
        if (!oldComment) return ERAR_BAD_DATA;
    }

    uint64_t dataSize = 0;
    if (type == kFileBlock || type == kServiceBlock) {
        if (headSize < kFileHeaderFixedSize) return ERAR_BAD_DATA;
        dataSize = Little32(&block[7]);
        if (flags & kFileLarge) {
            if (headSize < kFileHeaderFixedSize + 8) return ERAR_BAD_DATA;
            dataSize |= uint64_t(Little32(&block[kFileHeaderFixedSize])) << 32;
        }
    } else if (flags & kLongBlock) {
        if (headSize < kBaseHeaderSize + 4) return ERAR_BAD_DATA;
        dataSize = Little32(&block[7]);
    }
    dataOffset = mNextBlock + headSize;
    // Data that runs past the end is found when it is read or skipped over.
    mNextBlock = dataSize > UINT64_MAX - dataOffset ? UINT64_MAX : dataOffset + dataSize;
    if (type == kEndBlock) mEndSeen = true;
    return ERAR_SUCCESS;
}

int Archive::ParseFileHeader(const std::vector<uint8_t>& block, Member& member) {
    const uint8_t* p = block.data();
    member.Flags = Little16(p + 3);
    member.PackSize = Little32(p + 7);
    member.UnpSize = Little32(p + 11);
    member.HostOs = p[15];
    member.Crc = Little32(p + 16);
    member.Time = Little32(p + 20);
    member.UnpVer = p[24];
    member.Method = p[25];
    size_t nameSize = Little16(p + 26);
    member.Attributes = Little32(p + 28);
    size_t at = kFileHeaderFixedSize;
    if (member.Flags & kFileLarge) {
        member.PackSize |= uint64_t(Little32(p + at)) << 32;
        member.UnpSize |= uint64_t(Little32(p + at + 4)) << 32;
        at += 8;
    }
    if (nameSize == 0 || nameSize > block.size() - at) return ERAR_BAD_DATA;
    std::string field(reinterpret_cast<const char*>(p + at), nameSize);
    size_t zero = field.find('\0');
    std::string ansi = field.substr(0, zero);
    member.Name = ansi;
    if (member.Flags & kFileUnicodeName) {
        std::u16string wide =
            zero == std::string::npos
                ? DecodeUtf8Name(field)
                : DecodeUnicodeName(ansi, p + at + zero + 1, nameSize - zero - 1);
        std::string converted = wide.empty() ? std::string() : mHost.NameFromUnicode(wide);
        if (!converted.empty()) member.Name = converted.substr(0, converted.find('\0'));
    }
    if (member.Name.empty()) return ERAR_BAD_DATA;
    return ERAR_SUCCESS;
}

int Archive::ReadHeader(RARHeaderData& header) {
    mHaveMember = false;  // a member left unprocessed is skipped
    if (mArchiveFlags & kArchiveEncryptedHeaders) {
        int result = CheckPassword();
        return result == ERAR_SUCCESS ? ERAR_UNKNOWN_FORMAT : result;
    }
    for (;;) {
        if (mEndSeen) return ERAR_END_ARCHIVE;
        std::vector<uint8_t> block;
        uint64_t dataOffset = 0;
        int result = ReadBlock(block, dataOffset);
        if (result != ERAR_SUCCESS) return result;
        if (block[2] != kFileBlock) continue;
        Member member;
        member.DataOffset = dataOffset;
        result = ParseFileHeader(block, member);
        if (result != ERAR_SUCCESS) return result;
        // Plain listing leaves out the parts continued from an earlier volume.
        if (mOpenMode == RAR_OM_LIST && (member.Flags & kFileSplitBefore)) continue;

        mMember = std::move(member);
        mHaveMember = true;
        CopyName(header.ArcName, mArchiveName);
        CopyName(header.FileName, mMember.Name);
        header.Flags = InterfaceFlags(mMember.Flags, mMember.IsDirectory());
        header.PackSize = uint32_t(mMember.PackSize);
        header.UnpSize = uint32_t(mMember.UnpSize);
        header.HostOS = mMember.HostOs;
        header.FileCRC = mMember.Crc;
        header.FileTime = mMember.Time;
        header.UnpVer = mMember.UnpVer;
        header.Method = mMember.Method;
        header.FileAttr = mMember.Attributes;
        header.CmtSize = 0;
        header.CmtState = 0;
        return ERAR_SUCCESS;
    }
}

void Archive::SetCallback(UNRARCALLBACK callback, LPARAM userData) {
    mCallback = callback;
    mUserData = userData;
}

void Archive::SetPassword(const char* password) {
    mPassword = password ? password : "";
}

int Archive::Callback(unsigned message, LPARAM p1, LPARAM p2) {
    return mCallback ? mCallback(message, mUserData, p1, p2) : 0;
}

// ERAR_SUCCESS once a password is known, asking the caller for one if need be.
int Archive::CheckPassword() {
    if (mPassword.empty() && mCallback) {
        char buffer[kPasswordBufferSize] = {};
        if (Callback(UCM_NEEDPASSWORD, LPARAM(buffer), LPARAM(sizeof buffer)) != -1)
            mPassword.assign(buffer, strnlen(buffer, sizeof buffer));
    }
    return mPassword.empty() ? ERAR_MISSING_PASSWORD : ERAR_SUCCESS;
}

// The path to write the member to; `device` tells that a part of it taken from
// the member's name would open a device instead of a file.
std::string Archive::OutputPath(const char* destPath, const char* destName, bool& device) const {
    device = false;
    if (destName && *destName) return destName;
    std::string relative = SafeRelativePath(mMember.Name, mHost);
    device = NamesDevice(relative, mHost);
    if (relative.empty()) return relative;
    std::string path = destPath ? destPath : "";
    if (path.empty()) return relative;
    bool endsWithSeparator = false;
    for (size_t i = 0; i < path.size();) {
        size_t length = CharacterLength(path, i, mHost);
        endsWithSeparator = IsSeparatorAt(path, i, length);
        i += length;
    }
    if (!endsWithSeparator) path.push_back(mHost.Separator());
    return path + relative;
}

// Makes the folders on the way to `path` that this run has not seen yet and
// gives the innermost of them, to be remembered once something was made in it.
// Those that cannot be made (a drive, a share) show up when the output itself
// is created.
std::string Archive::CreateParentFolders(const std::string& path) {
    mFolderEnds.clear();
    bool afterSeparator = true;  // a leading separator or a run of them ends no folder
    for (size_t i = 0; i < path.size();) {
        size_t length = CharacterLength(path, i, mHost);
        bool separator = IsSeparatorAt(path, i, length);
        if (separator && !afterSeparator && path[i - 1] != ':') mFolderEnds.push_back(i);
        afterSeparator = separator;
        i += length;
    }
    if (mFolderEnds.empty()) return std::string();
    std::string parent = path.substr(0, mFolderEnds.back());
    if (mFolders.count(parent)) return parent;
    size_t known = mFolderEnds.size() - 1;
    while (known > 0 && !mFolders.count(path.substr(0, mFolderEnds[known - 1]))) --known;
    for (size_t k = known; k < mFolderEnds.size(); ++k) mHost.CreateFolder(path.substr(0, mFolderEnds[k]));
    return parent;
}

int Archive::ExtractFolder(const std::string& path, bool device) {
    if (device) return ERAR_ECREATE;
    if (path.empty()) return ERAR_SUCCESS;  // the destination itself
    CreateParentFolders(path);
    if (!mHost.CreateFolder(path)) return ERAR_ECREATE;
    mFolders.insert(path);
    uint32_t attributes = WindowsAttributes(mMember.HostOs, mMember.Attributes, true);
    if (attributes != kAttributeDirectory) mHost.SetAttributes(path, attributes);
    return ERAR_SUCCESS;
}

// Streams the member's bytes through the CRC, the callback and `output` (null
// when testing).
int Archive::CopyData(OutputFile* output) {
    if (!mSource->Seek(mMember.DataOffset)) return ERAR_EREAD;
    uint64_t remaining = mMember.UnpSize;
    uint32_t crc = 0;
    while (remaining > 0) {
        size_t chunk = size_t(std::min<uint64_t>(remaining, mBuffer.size()));
        int64_t got = mSource->Read(mBuffer.data(), chunk);
        if (got < 0) return ERAR_EREAD;
        if (got == 0) return ERAR_BAD_DATA;  // the archive ends inside the member
        crc = UpdateCrc32(crc, mBuffer.data(), size_t(got));
        if (output && !output->Write(mBuffer.data(), size_t(got))) return ERAR_EWRITE;
        if (Callback(UCM_PROCESSDATA, LPARAM(mBuffer.data()), LPARAM(got)) == -1)
            return ERAR_UNKNOWN;
        remaining -= uint64_t(got);
    }
    return crc == mMember.Crc ? ERAR_SUCCESS : ERAR_BAD_DATA;
}

int Archive::ProcessFile(int operation, const char* destPath, const char* destName) {
    if (!mHaveMember) return ERAR_UNKNOWN;  // no header was read for it
    mHaveMember = false;
    if (operation == RAR_SKIP) return ERAR_SUCCESS;
    if (operation != RAR_TEST && operation != RAR_EXTRACT) return ERAR_UNKNOWN;
    // Volumes are not joined: a part of a member is never passed off as the member.
    if (mMember.Flags & (kFileSplitBefore | kFileSplitAfter)) return ERAR_UNKNOWN_FORMAT;
    if (mMember.Flags & kFileEncrypted) {
        int result = CheckPassword();
        return result == ERAR_SUCCESS ? ERAR_UNKNOWN_FORMAT : result;  // no decryption here
    }
    bool device = false;
    if (mMember.IsDirectory()) {
        if (operation == RAR_TEST) return ERAR_SUCCESS;
        std::string path = OutputPath(destPath, destName, device);
        return ExtractFolder(path, device);
    }
    if (mMember.Method != kMethodStore) return ERAR_UNKNOWN_FORMAT;
    if (mMember.PackSize != mMember.UnpSize) return ERAR_BAD_DATA;
    if (operation == RAR_TEST) return CopyData(nullptr);

    std::string path = OutputPath(destPath, destName, device);
    // Nothing of the name left to write under, or a device that is never opened.
    if (path.empty() || device) return ERAR_ECREATE;
    std::string parent = CreateParentFolders(path);
    std::unique_ptr<OutputFile> output = mHost.CreateOutput(path);
    if (!output) return ERAR_ECREATE;
    if (!parent.empty()) mFolders.insert(parent);
    int result = CopyData(output.get());
    if (result == ERAR_SUCCESS && !output->Close(mMember.Time)) result = ERAR_ECLOSE;
    output.reset();
    if (result != ERAR_SUCCESS) {
        mHost.RemoveFile(path);  // a partial or damaged file is never left behind
        return result;
    }
    // A new file is already just "archive"; only other attributes cost a call.
    uint32_t attributes = WindowsAttributes(mMember.HostOs, mMember.Attributes, false);
    if (attributes != kAttributeArchive) mHost.SetAttributes(path, attributes);
    return ERAR_SUCCESS;
}

}  // namespace rar
