#include "platform/Files.h"

#include <windows.h>

Truth FileExists(const Text& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES ? 1 : 0;
}

Truth DeleteFileAt(const Text& path) { return DeleteFileA(path.c_str()) ? 1 : 0; }
