// The UnRAR DLL interface as its documentation publishes it: result codes, open
// and process modes, the callback messages and the two records, for 32-bit
// Windows. Setup's side and our unrar.dll both build on these declarations.
#pragma once

#include <cstdint>

#ifdef _WIN32
#include <windows.h>
#define RAR_API __stdcall
#else
// The archive reader also builds natively (fuzzing, benchmarks); there the
// Windows types are stand-ins of the same meaning.
using HANDLE = void*;
using LPARAM = intptr_t;
using UINT = unsigned int;
#define RAR_API
#define CALLBACK
#endif

enum : int {
    ERAR_SUCCESS = 0,
    ERAR_END_ARCHIVE = 10,
    ERAR_NO_MEMORY = 11,
    ERAR_BAD_DATA = 12,
    ERAR_BAD_ARCHIVE = 13,
    ERAR_UNKNOWN_FORMAT = 14,
    ERAR_EOPEN = 15,
    ERAR_ECREATE = 16,
    ERAR_ECLOSE = 17,
    ERAR_EREAD = 18,
    ERAR_EWRITE = 19,
    ERAR_SMALL_BUF = 20,
    ERAR_UNKNOWN = 21,
    ERAR_MISSING_PASSWORD = 22,
    ERAR_EREFERENCE = 23,
    ERAR_BAD_PASSWORD = 24,
};

enum : unsigned int {
    RAR_OM_LIST = 0,
    RAR_OM_EXTRACT = 1,
    RAR_OM_LIST_INCSPLIT = 2,
};

enum : int {
    RAR_SKIP = 0,
    RAR_TEST = 1,
    RAR_EXTRACT = 2,
};

enum : int {
    RAR_VOL_ASK = 0,
    RAR_VOL_NOTIFY = 1,
};

// Header flags reported in RARHeaderData::Flags.
enum : unsigned int {
    RHDF_SPLITBEFORE = 0x01,
    RHDF_SPLITAFTER = 0x02,
    RHDF_ENCRYPTED = 0x04,
    RHDF_SOLID = 0x10,
    RHDF_DIRECTORY = 0x20,
};

enum UNRARCALLBACK_MESSAGES : unsigned int {
    UCM_CHANGEVOLUME = 0,
    UCM_PROCESSDATA = 1,
    UCM_NEEDPASSWORD = 2,
    UCM_CHANGEVOLUMEW = 3,
    UCM_NEEDPASSWORDW = 4,
};

typedef int(CALLBACK* UNRARCALLBACK)(UINT msg, LPARAM UserData, LPARAM P1, LPARAM P2);

#pragma pack(push, 1)

struct RARHeaderData {
    char ArcName[260];
    char FileName[260];
    unsigned int Flags;
    unsigned int PackSize;
    unsigned int UnpSize;
    unsigned int HostOS;
    unsigned int FileCRC;
    unsigned int FileTime;
    unsigned int UnpVer;
    unsigned int Method;
    unsigned int FileAttr;
    char* CmtBuf;
    unsigned int CmtBufSize;
    unsigned int CmtSize;
    unsigned int CmtState;
};

// The older open record, without the wide name and the callback.
struct RAROpenArchiveData {
    char* ArcName;
    unsigned int OpenMode;
    unsigned int OpenResult;
    char* CmtBuf;
    unsigned int CmtBufSize;
    unsigned int CmtSize;
    unsigned int CmtState;
};

struct RAROpenArchiveDataEx {
    char* ArcName;
    wchar_t* ArcNameW;
    unsigned int OpenMode;
    unsigned int OpenResult;
    char* CmtBuf;
    unsigned int CmtBufSize;
    unsigned int CmtSize;
    unsigned int CmtState;
    unsigned int Flags;
    UNRARCALLBACK Callback;
    LPARAM UserData;
    unsigned int Reserved[28];
};

#pragma pack(pop)

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(RARHeaderData) == 572, "RARHeaderData keeps its published size");
static_assert(sizeof(RAROpenArchiveDataEx) == 156, "RAROpenArchiveDataEx keeps its published size");
#endif

// The functions the DLL exports under their plain names, as pointer types for
// binding at run time.
using RAROpenArchiveExFunction = HANDLE(RAR_API*)(RAROpenArchiveDataEx* archiveData);
using RARCloseArchiveFunction = int(RAR_API*)(HANDLE archive);
using RARReadHeaderFunction = int(RAR_API*)(HANDLE archive, RARHeaderData* headerData);
using RARProcessFileFunction = int(RAR_API*)(HANDLE archive, int operation, char* destPath,
                                             char* destName);
using RARSetCallbackFunction = void(RAR_API*)(HANDLE archive, UNRARCALLBACK callback,
                                              LPARAM userData);
using RARSetPasswordFunction = void(RAR_API*)(HANDLE archive, char* password);
