// The RAR library's DLL interface, bound at run time from "unrar.dll": by its
// full path beside setup's own executable first, then by name, which the DLL
// search that setup restricts at its start looks up in the system folder only.
// Each function is looked up by name at its first call. A library or function
// that cannot be found stops the program with the runtime's error report and
// exit code -1.
#pragma once

#include "platform/Owner.h"
#include "platform/rar/RarInterface.h"

namespace RarLibrary {

HANDLE RAROpenArchiveEx(RAROpenArchiveDataEx* archiveData);
void RARSetPassword(HANDLE archive, char* password);
int RARReadHeader(HANDLE archive, RARHeaderData* headerData);
void RARSetCallback(HANDLE archive, UNRARCALLBACK callback, LPARAM userData);
int RARProcessFile(HANDLE archive, int operation, char* destPath, char* destName);
int RARCloseArchive(HANDLE archive);

// An archive that RAROpenArchiveEx opened: closed exactly once, on every way out.
struct OpenArchivePolicy {
    using Resource = HANDLE;
    static Resource Invalid() { return nullptr; }
    static bool IsValid(Resource archive) { return archive != nullptr; }
    static void Release(Resource archive) { RARCloseArchive(archive); }
};
using OpenArchive = Owner<OpenArchivePolicy>;

}  // namespace RarLibrary
