// A recording stand-in for unrar.dll: it plays a scripted archive and keeps
// every call it receives, in order, with its arguments. The tests script and
// read it through the extra exports named below.
#pragma once

#include <cstdint>

#include "platform/rar/RarInterface.h"

enum class RarDoubleFunction : int32_t {
    OpenArchiveEx,
    SetPassword,
    ReadHeader,
    SetCallback,
    ProcessFile,
    CloseArchive,
};

// How the scripted archive behaves. All zero: it opens, and its members (added
// one by one) are read and processed without a failure.
struct RarDoubleScript {
    uint32_t OpenResult;      // non-zero: the open fails with it
    int32_t FailingRead;      // 1-based header read that fails, 0 none
    int32_t ReadFailure;      // what that read answers
    int32_t FailingMember;    // 1-based member whose processing fails, 0 none
    int32_t ProcessFailure;   // what that RARProcessFile answers
    int32_t WriteFiles;       // RAR_EXTRACT writes DestPath\FileName
};

// A text argument as it was handed over: a null pointer, or its bytes.
struct RarDoubleText {
    int32_t IsNull;
    char Bytes[1024];
};

// No callback was registered when a member was processed.
constexpr int32_t kNoCallbackAnswer = -1000;

struct RarDoubleCall {
    RarDoubleFunction Function;
    HANDLE Archive;                   // handed over, or given back by the open
    RAROpenArchiveDataEx OpenRecord;  // as handed over, before the double filled it
    RarDoubleText ArcName;
    RarDoubleText Password;
    RARHeaderData* Header;
    RARHeaderData HeaderAsHanded;
    int32_t Operation;
    RarDoubleText DestPath;
    RarDoubleText DestName;
    UNRARCALLBACK Callback;
    LPARAM UserData;
    RarDoubleText UserDataText;       // the text at UserData when it was registered
    int32_t CallbackAnswer;           // the callback's answer to UCM_PROCESSDATA
};

// The extra exports, by name.
using RarDoubleResetFunction = void (*)(const RarDoubleScript* script);
using RarDoubleAddMemberFunction = void (*)(const char* name, int32_t length);
using RarDoubleCallCountFunction = int32_t (*)();
using RarDoubleCallAtFunction = const RarDoubleCall* (*)(int32_t index);
