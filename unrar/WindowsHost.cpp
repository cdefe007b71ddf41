/*
 * Gives the archive reader its file access through Win32. OpenArchiveFile wraps an opened archive
 * in a FileSource, which the reader seeks and reads; CreateOutput returns a FileOutput, which
 * takes a run of writes and then one Close that stamps the time. Transfers are cut into pieces
 * whose sizes fit a DWORD. The source keeps its own copy of the file pointer to save seeks, so
 * nothing else may move the pointer of its handle. WindowsHost hands out one shared Host, which
 * has no fields.
 */
#include "unrar/WindowsHost.h"

#include "platform/Owner.h"

#include <windows.h>

namespace rar {
namespace {

// ReadFile and WriteFile move at most this much per call.
constexpr size_t kMaxTransfer = 1u << 30;

class FileSource : public ByteSource {
public:
    explicit FileSource(HANDLE file) : mFile(file) {}

    uint64_t Size() override {
        LARGE_INTEGER size;
        // A failed query gives 0, which the caller cannot tell from an empty file.
        return GetFileSizeEx(mFile.get(), &size) ? uint64_t(size.QuadPart) : 0;
    }

    // A stored archive is read straight through: the file pointer moves only
    // where the reader jumps.
    bool Seek(uint64_t offset) override {
        if (offset == mPosition) return true;
        // LARGE_INTEGER is signed, so a larger offset would turn into a negative distance.
        if (offset > uint64_t(INT64_MAX)) return false;
        LARGE_INTEGER distance;
        distance.QuadPart = LONGLONG(offset);
        if (!SetFilePointerEx(mFile.get(), distance, nullptr, FILE_BEGIN)) return false;
        mPosition = offset;
        return true;
    }

    int64_t Read(void* buffer, size_t size) override {
        size_t total = 0;
        // ReadFile may deliver less than was asked, so the loop goes on until the buffer is full
        // or the file ends. A request for 1.5 GiB takes at least two calls, for 1 GiB and then 0.5
        // GiB.
        while (total < size) {
            DWORD got = 0;
            DWORD want = DWORD(size - total < kMaxTransfer ? size - total : kMaxTransfer);
            if (!ReadFile(mFile.get(), static_cast<char*>(buffer) + total, want, &got, nullptr)) {
                mPosition = UINT64_MAX;  // unknown: the next seek moves the pointer
                return -1;
            }
            // Success with zero bytes is how ReadFile reports the end of the file; the short total
            // tells the caller.
            if (got == 0) break;
            total += got;
        }
        // An unknown position must stay unknown until a seek: adding 10 to UINT64_MAX would wrap
        // to 9 and look like a real offset.
        if (mPosition != UINT64_MAX) mPosition += total;
        return int64_t(total);
    }

private:
    KernelHandle mFile;
    // Mirrors the system's file pointer, which is 0 in a newly opened file. Seek and Read both
    // keep it up to date.
    uint64_t mPosition = 0;
};

class FileOutput : public OutputFile {
public:
    explicit FileOutput(HANDLE file) : mFile(file) {}

    bool Write(const void* data, size_t size) override {
        const char* bytes = static_cast<const char*>(data);
        while (size > 0) {
            DWORD written = 0;
            DWORD want = DWORD(size < kMaxTransfer ? size : kMaxTransfer);
            // Zero bytes written counts as a failure, because size would not shrink and the loop
            // would never end.
            if (!WriteFile(mFile.get(), bytes, want, &written, nullptr) || written == 0)
                return false;
            bytes += written;
            size -= written;
        }
        return true;
    }

    bool Close(uint32_t dosTime) override {
        FILETIME local, universal;
        // The high word is the DOS date and the low word the time, so a low word of 0x6000 means
        // 12:00:00. SetFileTime expects UTC, hence the second conversion. If either conversion
        // fails, the file keeps the time Windows gave it and the close goes on.
        if (DosDateTimeToFileTime(WORD(dosTime >> 16), WORD(dosTime & 0xFFFF), &local) &&
            LocalFileTimeToFileTime(&local, &universal)) {
            SetFileTime(mFile.get(), nullptr, nullptr, &universal);
        }
        // release() gives up ownership first, so the destructor does not close the handle a second
        // time. No Write may follow.
        return CloseHandle(mFile.release()) != 0;
    }

private:
    KernelHandle mFile;
};

HANDLE CreateAlways(const std::string& path) {
    // Share mode 0 keeps others from opening the file while it is written; CREATE_ALWAYS empties
    // an existing one.
    return CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

class Host : public ReaderHost {
public:
    std::unique_ptr<OutputFile> CreateOutput(const std::string& path) override {
        HANDLE file = CreateAlways(path);
        // GetLastError has to be read before any other system call can replace the code.
        if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED) {
            // A file that an earlier extraction left read-only (or hidden, or
            // system) is written over, as an unpacking tool does; Windows
            // refuses CREATE_ALWAYS on it while it keeps those attributes.
            DWORD attributes = GetFileAttributesA(path.c_str());
            const DWORD blocking = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
            // A folder of that name is refused with the same error, so it is ruled out before its
            // attributes are touched. Without a blocking attribute the refusal has another cause,
            // and a retry would not help.
            if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
                (attributes & blocking) &&
                SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL)) {
                file = CreateAlways(path);
                // The file could not be replaced after all, so it gets its old attributes back.
                if (file == INVALID_HANDLE_VALUE) SetFileAttributesA(path.c_str(), attributes);
            }
        }
        if (file == INVALID_HANDLE_VALUE) return nullptr;
        return std::unique_ptr<OutputFile>(new FileOutput(file));
    }

    bool CreateFolder(const std::string& path) override {
        if (CreateDirectoryA(path.c_str(), nullptr)) return true;
        // Creation also fails when the folder already exists, which counts as success here; a
        // plain file of that name does not.
        DWORD attributes = GetFileAttributesA(path.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    }

    void RemoveFile(const std::string& path) override { DeleteFileA(path.c_str()); }

    void SetAttributes(const std::string& path, uint32_t attributes) override {
        SetFileAttributesA(path.c_str(), attributes);
    }

    std::string NameFromUnicode(const std::u16string& name) override {
        const auto* wide = reinterpret_cast<const wchar_t*>(name.c_str());
        // The first call only measures and the second fills the string. Passing the length
        // explicitly keeps a terminating null out of the count. An empty name measures 0 and comes
        // back empty.
        int size = WideCharToMultiByte(CP_ACP, 0, wide, int(name.size()), nullptr, 0, nullptr,
                                       nullptr);
        if (size <= 0) return std::string();
        std::string ansi(size_t(size), '\0');
        WideCharToMultiByte(CP_ACP, 0, wide, int(name.size()), &ansi[0], size, nullptr, nullptr);
        return ansi;
    }

    bool IsLeadByte(uint8_t byte) override { return IsDBCSLeadByte(byte) != 0; }

    char Separator() override { return '\\'; }
};

}  // namespace

std::unique_ptr<ByteSource> OpenArchiveFile(const char* name, const wchar_t* wideName) {
    HANDLE file = INVALID_HANDLE_VALUE;
    if (wideName && *wideName) {
        // Other programs may read the archive while it is open, but not write to it.
        file = CreateFileW(wideName, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    } else if (name && *name) {
        file = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    }
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    return std::unique_ptr<ByteSource>(new FileSource(file));
}

ReaderHost& WindowsHost() {
    // Built on the first call and kept from then on, so the reference that an archive stores stays
    // valid.
    static Host host;
    return host;
}

}  // namespace rar
