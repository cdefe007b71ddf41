#include "platform/Files.h"

#include "platform/Owner.h"

Truth FileExists(const Text& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES ? 1 : 0;
}

Truth DeleteFileAt(const Text& path) { return DeleteFileA(path.c_str()) ? 1 : 0; }

Truth WriteBytesToFile(const Text& path, const void* bytes, size_t size) {
    if (bytes == nullptr && size != 0) return 0;
    KernelHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return 0;

    // WriteFile may take less than it was given; carry on until every byte is out.
    const char* next = static_cast<const char*>(bytes);
    size_t remaining = size;
    while (remaining > 0) {
        DWORD chunk = remaining > 0x40000000 ? 0x40000000 : static_cast<DWORD>(remaining);
        DWORD written = 0;
        if (!WriteFile(file.get(), next, chunk, &written, nullptr) || written == 0) return 0;
        next += written;
        remaining -= written;
    }
    // Data can still be lost when the file is closed, so the close counts too.
    return CloseHandle(file.release()) ? 1 : 0;
}
