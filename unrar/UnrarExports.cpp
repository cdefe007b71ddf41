// The exported functions of unrar.dll: each hands the caller's records to the
// archive reader and back. A handle is the reader's Archive object.
#include "platform/rar/RarInterface.h"
#include "unrar/ArchiveReader.h"
#include "unrar/WindowsHost.h"

#include <string>

namespace {

// The cast is valid only for a pointer that OpenArchive released, since a HANDLE carries no type
// of its own.
rar::Archive* FromHandle(HANDLE handle) { return static_cast<rar::Archive*>(handle); }

// Prefers a non-empty wide name, the same choice OpenArchiveFile makes, so the name given to the
// archive belongs to the file that was opened. The cast relies on wchar_t being 16 bits wide, as
// it is on Windows.
std::string AnsiName(const char* name, const wchar_t* wideName) {
    if (wideName && *wideName) {
        std::u16string wide(reinterpret_cast<const char16_t*>(wideName));
        return rar::WindowsHost().NameFromUnicode(wide);
    }
    // A std::string must not be built from null, so a missing name becomes an empty one.
    return name ? name : "";
}

HANDLE OpenArchive(const char* name, const wchar_t* wideName, unsigned openMode,
                   unsigned& openResult) {
    std::unique_ptr<rar::Archive> archive;
    openResult = unsigned(rar::Archive::Open(rar::OpenArchiveFile(name, wideName),
                                             rar::WindowsHost(), AnsiName(name, wideName),
                                             openMode, archive));
    // Ownership passes to the caller as a bare handle, which RARCloseArchive takes back. If Open
    // set no archive, this is null and openResult holds the reason.
    return archive.release();
}

}  // namespace

extern "C" {

HANDLE RAR_API RAROpenArchiveEx(RAROpenArchiveDataEx* data) {
    if (!data) return nullptr;
    HANDLE archive = OpenArchive(data->ArcName, data->ArcNameW, data->OpenMode, data->OpenResult);
    data->CmtSize = 0;  // comments are not read
    data->CmtState = 0;
    // The callback is set only once Open has returned, so it cannot be called during the open.
    if (archive && data->Callback) FromHandle(archive)->SetCallback(data->Callback, data->UserData);
    return archive;
}

HANDLE RAR_API RAROpenArchive(RAROpenArchiveData* data) {
    if (!data) return nullptr;
    // This record's path passes no wide name and sets no callback; a caller that wants one uses
    // RARSetCallback.
    HANDLE archive = OpenArchive(data->ArcName, nullptr, data->OpenMode, data->OpenResult);
    data->CmtSize = 0;
    data->CmtState = 0;
    return archive;
}

int RAR_API RARCloseArchive(HANDLE archive) {
    // Deleting null does nothing, so closing a null handle also reports success. A handle must not
    // be used again after this.
    delete FromHandle(archive);
    return ERAR_SUCCESS;
}

int RAR_API RARReadHeader(HANDLE archive, RARHeaderData* header) {
    if (!archive || !header) return ERAR_UNKNOWN;
    return FromHandle(archive)->ReadHeader(*header);
}

int RAR_API RARProcessFile(HANDLE archive, int operation, char* destPath, char* destName) {
    if (!archive) return ERAR_UNKNOWN;
    return FromHandle(archive)->ProcessFile(operation, destPath, destName);
}

void RAR_API RARSetCallback(HANDLE archive, UNRARCALLBACK callback, LPARAM userData) {
    if (archive) FromHandle(archive)->SetCallback(callback, userData);
}

void RAR_API RARSetPassword(HANDLE archive, char* password) {
    if (archive) FromHandle(archive)->SetPassword(password);
}

}  // extern "C"
