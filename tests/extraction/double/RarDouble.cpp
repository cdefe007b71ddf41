/*
 * Plays a scripted archive behind the unrar entry points and logs the calls made to them. The
 * state is global: a reset installs the script and empties members and log, members are appended,
 * and then RARReadHeader moves the position that RARProcessFile works on. Handles are recorded but
 * not looked up, so the archives opened after one reset share one position.
 */
#include "tests/extraction/double/RarDouble.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Member {
    char FileName[sizeof(RARHeaderData::FileName)];
};

RarDoubleScript gScript = {};
std::vector<Member> gMembers;
std::vector<RarDoubleCall> gCalls;
// Left alone by a reset, so handle values keep rising from one script to the next.
int32_t gOpenCount = 0;
int32_t gReadCount = 0;
int32_t gCurrentMember = 0;  // 1-based, the member whose header was read last
UNRARCALLBACK gCallback = nullptr;
LPARAM gUserData = 0;

RarDoubleText Recorded(const char* text) {
    RarDoubleText recorded = {};
    recorded.IsNull = text == nullptr;
    // At most 1023 bytes are copied into a zeroed buffer, so the text stays terminated even when
    // it is cut.
    if (text != nullptr) strncpy(recorded.Bytes, text, sizeof recorded.Bytes - 1);
    return recorded;
}

RarDoubleCall& Record(RarDoubleFunction function, HANDLE archive) {
    RarDoubleCall call = {};
    call.Function = function;
    call.Archive = archive;
    call.CallbackAnswer = kNoCallbackAnswer;
    gCalls.push_back(call);
    // The reference leads into gCalls and holds until the next push_back, so callers fill in their
    // arguments right away.
    return gCalls.back();
}

void WriteMember(const char* destPath, const Member& member) {
    // A name may fill the whole field without a terminator, hence the bounded length. The name
    // also serves as the file's content.
    std::string name(member.FileName, strnlen(member.FileName, sizeof member.FileName));
    std::string path = std::string(destPath) + "\\" + name;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, name.data(), static_cast<DWORD>(name.size()), &written, nullptr);
    CloseHandle(file);
}

}  // namespace

extern "C" {

__declspec(dllexport) void RarDoubleReset(const RarDoubleScript* script) {
    gScript = *script;
    gMembers.clear();
    gCalls.clear();
    gReadCount = 0;
    gCurrentMember = 0;
    gCallback = nullptr;
    gUserData = 0;
}

__declspec(dllexport) void RarDoubleAddMember(const char* name, int32_t length) {
    Member member = {};
    memcpy(member.FileName, name, std::min<size_t>(length, sizeof member.FileName));
    gMembers.push_back(member);
}

__declspec(dllexport) int32_t RarDoubleCallCount() { return static_cast<int32_t>(gCalls.size()); }

__declspec(dllexport) const RarDoubleCall* RarDoubleCallAt(int32_t index) { return &gCalls.at(index); }

__declspec(dllexport) HANDLE RAR_API RAROpenArchiveEx(RAROpenArchiveDataEx* archiveData) {
    // The first successful opens give 0x1001 and 0x1002; a scripted failure gives null.
    HANDLE archive = gScript.OpenResult == 0 ? reinterpret_cast<HANDLE>(0x1000 + ++gOpenCount) : nullptr;
    RarDoubleCall& call = Record(RarDoubleFunction::OpenArchiveEx, archive);
    // Copied before OpenResult is written below, so the record shows the caller's input.
    call.OpenRecord = *archiveData;
    call.ArcName = Recorded(archiveData->ArcName);
    archiveData->OpenResult = gScript.OpenResult;
    return archive;
}

__declspec(dllexport) void RAR_API RARSetPassword(HANDLE archive, char* password) {
    Record(RarDoubleFunction::SetPassword, archive).Password = Recorded(password);
}

__declspec(dllexport) int RAR_API RARReadHeader(HANDLE archive, RARHeaderData* headerData) {
    RarDoubleCall& call = Record(RarDoubleFunction::ReadHeader, archive);
    call.Header = headerData;
    call.HeaderAsHanded = *headerData;
    ++gReadCount;
    // Returns before the position moves: with FailingRead 2 and two members, the reads give member
    // 1, the failure, then member 2.
    if (gReadCount == gScript.FailingRead) return gScript.ReadFailure;
    if (gCurrentMember >= static_cast<int32_t>(gMembers.size())) return ERAR_END_ARCHIVE;
    const Member& member = gMembers[gCurrentMember++];
    memcpy(headerData->FileName, member.FileName, sizeof member.FileName);
    headerData->UnpSize = 0x5A5A;  // a field the caller must not rely on being reset
    return ERAR_SUCCESS;
}

__declspec(dllexport) void RAR_API RARSetCallback(HANDLE archive, UNRARCALLBACK callback,
                                                  LPARAM userData) {
    RarDoubleCall& call = Record(RarDoubleFunction::SetCallback, archive);
    call.Callback = callback;
    call.UserData = userData;
    call.UserDataText = Recorded(reinterpret_cast<const char*>(userData));
    gCallback = callback;
    gUserData = userData;
}

__declspec(dllexport) int RAR_API RARProcessFile(HANDLE archive, int operation, char* destPath,
                                                 char* destName) {
    RarDoubleCall& call = Record(RarDoubleFunction::ProcessFile, archive);
    call.Operation = operation;
    call.DestPath = Recorded(destPath);
    call.DestName = Recorded(destName);
    if (gCallback != nullptr) {
        char data[] = "unpacked bytes";
        // The size is 15, terminator included. The answer is recorded but does not stop the
        // processing, and a member scripted to fail gets its callback too.
        call.CallbackAnswer = gCallback(UCM_PROCESSDATA, gUserData, reinterpret_cast<LPARAM>(data),
                                        sizeof data);
    }
    if (gCurrentMember == gScript.FailingMember) return gScript.ProcessFailure;
    if (operation == RAR_EXTRACT && gScript.WriteFiles != 0 && destPath != nullptr &&
        gCurrentMember > 0) {
        // gCurrentMember counts from 1, the vector from 0.
        WriteMember(destPath, gMembers[gCurrentMember - 1]);
    }
    return ERAR_SUCCESS;
}

__declspec(dllexport) int RAR_API RARCloseArchive(HANDLE archive) {
    Record(RarDoubleFunction::CloseArchive, archive);
    return ERAR_SUCCESS;
}

}  // extern "C"
