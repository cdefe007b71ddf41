// The RAR library's DLL interface, bound at run time from "unrar.dll": beside
// setup's own executable first, then through the system's standard search.
// Each function is looked up by name at its first call. A library or function
// that cannot be found stops the program with the runtime's error report and
// exit code -1.
#pragma once

#include "platform/RarInterface.h"

namespace RarLibrary {

HANDLE RAROpenArchiveEx(RAROpenArchiveDataEx* archiveData);
void RARSetPassword(HANDLE archive, char* password);
int RARReadHeader(HANDLE archive, RARHeaderData* headerData);
void RARSetCallback(HANDLE archive, UNRARCALLBACK callback, LPARAM userData);
int RARProcessFile(HANDLE archive, int operation, char* destPath, char* destName);
int RARCloseArchive(HANDLE archive);

// An archive that RAROpenArchiveEx opened: closed exactly once, on every way out.
class OpenArchive {
public:
    explicit OpenArchive(HANDLE archive) : mArchive(archive) {}
    ~OpenArchive() { RARCloseArchive(mArchive); }
    OpenArchive(const OpenArchive&) = delete;
    OpenArchive& operator=(const OpenArchive&) = delete;

    HANDLE get() const { return mArchive; }

private:
    HANDLE mArchive;
};

}  // namespace RarLibrary
