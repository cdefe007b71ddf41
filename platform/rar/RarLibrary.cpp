#include "platform/rar/RarLibrary.h"

#include "platform/Owner.h"
#include "platform/Runtime.h"
#include "platform/SystemLibraries.h"

namespace {

const char kLibraryFileName[] = "unrar.dll";

// The library stays loaded for the rest of the program: the bound functions
// point into it.
HMODULE RarModule() {
    static LoadedModule library;
    if (!library.valid()) {
        const Text besideSetup = OwnExecutableFolder() + "\\" + kLibraryFileName;
        library.reset(LoadLibraryA(besideSetup.c_str()));
    }
    if (!library.valid()) library.reset(LoadLibraryA(kLibraryFileName));
    if (!library.valid()) {
        StopWithRuntimeError(Text("找不到解压缩支持库 ") + kLibraryFileName +
                             "，程序无法继续运行。");
    }
    return library.get();
}

// `slot` keeps the function once found, so each name is looked up only once.
template <typename Function>
Function Bound(Function& slot, const char* name) {
    if (slot == nullptr) {
        slot = BoundFunction<Function>(RarModule(), name);
        if (slot == nullptr) {
            StopWithRuntimeError(Text("解压缩支持库 ") + kLibraryFileName + " 中缺少函数 " + name +
                                 "，程序无法继续运行。");
        }
    }
    return slot;
}

}  // namespace

namespace RarLibrary {

HANDLE RAROpenArchiveEx(RAROpenArchiveDataEx* archiveData) {
    static RAROpenArchiveExFunction function = nullptr;
    return Bound(function, "RAROpenArchiveEx")(archiveData);
}

void RARSetPassword(HANDLE archive, char* password) {
    static RARSetPasswordFunction function = nullptr;
    Bound(function, "RARSetPassword")(archive, password);
}

int RARReadHeader(HANDLE archive, RARHeaderData* headerData) {
    static RARReadHeaderFunction function = nullptr;
    return Bound(function, "RARReadHeader")(archive, headerData);
}

void RARSetCallback(HANDLE archive, UNRARCALLBACK callback, LPARAM userData) {
    static RARSetCallbackFunction function = nullptr;
    Bound(function, "RARSetCallback")(archive, callback, userData);
}

int RARProcessFile(HANDLE archive, int operation, char* destPath, char* destName) {
    static RARProcessFileFunction function = nullptr;
    return Bound(function, "RARProcessFile")(archive, operation, destPath, destName);
}

int RARCloseArchive(HANDLE archive) {
    static RARCloseArchiveFunction function = nullptr;
    return Bound(function, "RARCloseArchive")(archive);
}

}  // namespace RarLibrary
