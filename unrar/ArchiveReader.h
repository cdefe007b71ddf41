// The archive reader behind our unrar.dll: RAR 1.5 to 4.x archives, stored
// members only, with the semantics of the UnRAR DLL interface. It is plain C++;
// everything that touches files goes through ByteSource and ReaderHost, so the
// same reader runs in the DLL and natively (fuzzing, benchmarks).
#pragma once

#include "platform/rar/RarInterface.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace rar {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual uint64_t Size() = 0;
    virtual bool Seek(uint64_t offset) = 0;
    // The bytes read, fewer only at the end of the source; -1 on a read error.
    virtual int64_t Read(void* buffer, size_t size) = 0;
};

class OutputFile {
public:
    virtual ~OutputFile() = default;  // closes the file if Close was not called
    virtual bool Write(const void* data, size_t size) = 0;
    // Gives the file its DOS modification time (local time) and closes it.
    virtual bool Close(uint32_t dosTime) = 0;
};

// What the reader needs of the system it runs on. Names are bytes in the
// host's ANSI code page.
class ReaderHost {
public:
    virtual ~ReaderHost() = default;
    virtual std::unique_ptr<OutputFile> CreateOutput(const std::string& path) = 0;
    // True when the folder exists afterwards.
    virtual bool CreateFolder(const std::string& path) = 0;
    virtual void RemoveFile(const std::string& path) = 0;
    virtual void SetAttributes(const std::string& path, uint32_t attributes) = 0;
    virtual std::string NameFromUnicode(const std::u16string& name) = 0;
    virtual bool IsLeadByte(uint8_t byte) = 0;
    virtual char Separator() = 0;
};

// The reader's one rule for telling separators in a path: a two-byte character
// begins where the host's code page has a lead byte and the next byte can
// trail it (0x40 or more); "\" and "/" separate only as characters of their own,
// never as the trail byte of such a character.
size_t CharacterLength(const std::string& text, size_t at, ReaderHost& host);
// `length` is what CharacterLength gives at `at`.
bool IsSeparatorAt(const std::string& text, size_t at, size_t length);

// The stored member path as it may be written below a destination: elements
// split at "\" or "/", with empty, ".", ".." (and other dots-only) elements and a
// leading drive prefix dropped, joined with the host's separator.
std::string SafeRelativePath(const std::string& storedName, ReaderHost& host);

// True when some element of the path names a device that Windows opens in any
// folder (CON, PRN, AUX, NUL, COM0-9, LPT0-9, CONIN$, CONOUT$), in any case,
// with or without an extension and trailing dots or spaces.
bool NamesDevice(const std::string& path, ReaderHost& host);

class Archive {
public:
    // ERAR_SUCCESS and the open archive in `archive`, or the interface's code.
    static int Open(std::unique_ptr<ByteSource> source, ReaderHost& host,
                    const std::string& archiveName, unsigned openMode,
                    std::unique_ptr<Archive>& archive);

    int ReadHeader(RARHeaderData& header);
    int ProcessFile(int operation, const char* destPath, const char* destName);
    void SetCallback(UNRARCALLBACK callback, LPARAM userData);
    void SetPassword(const char* password);

private:
    struct Member {
        std::string Name;
        uint16_t Flags = 0;
        uint64_t PackSize = 0;
        uint64_t UnpSize = 0;
        uint8_t HostOs = 0;
        uint32_t Crc = 0;
        uint32_t Time = 0;
        uint8_t UnpVer = 0;
        uint8_t Method = 0;
        uint32_t Attributes = 0;
        uint64_t DataOffset = 0;
        bool IsDirectory() const;
    };

    Archive(std::unique_ptr<ByteSource> source, ReaderHost& host, std::string archiveName,
            unsigned openMode);
    int ReadArchiveHeader();
    int ReadBlock(std::vector<uint8_t>& block, uint64_t& dataOffset);
    int ParseFileHeader(const std::vector<uint8_t>& block, Member& member);
    int CheckPassword();
    std::string OutputPath(const char* destPath, const char* destName, bool& device) const;
    std::string CreateParentFolders(const std::string& path);
    int ExtractFolder(const std::string& path, bool device);
    int CopyData(OutputFile* output);
    int Callback(unsigned message, LPARAM p1, LPARAM p2);

    std::unique_ptr<ByteSource> mSource;
    ReaderHost& mHost;
    std::string mArchiveName;
    unsigned mOpenMode;
    uint16_t mArchiveFlags = 0;
    uint64_t mSize = 0;
    uint64_t mNextBlock = 0;
    bool mEndSeen = false;
    bool mHaveMember = false;
    Member mMember;
    std::string mPassword;
    UNRARCALLBACK mCallback = nullptr;
    LPARAM mUserData = 0;
    std::vector<uint8_t> mBuffer;
    // Folders known to exist in this run, so each is made once and not asked
    // about again for every member inside it.
    std::unordered_set<std::string> mFolders;
    std::vector<size_t> mFolderEnds;
};

}  // namespace rar
