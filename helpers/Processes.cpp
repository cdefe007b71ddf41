#include "helpers/Processes.h"

#include <windows.h>
#include <tlhelp32.h>

#include "platform/Runtime.h"

namespace {

// One owner for every resource kind; the policy names the type, how to tell a
// live value and how to let it go.
template <typename Policy>
class UniqueResource {
public:
    using Type = typename Policy::Type;

    explicit UniqueResource(Type value = Policy::Invalid()) : value_(value) {}
    ~UniqueResource() { reset(); }
    UniqueResource(const UniqueResource&) = delete;
    UniqueResource& operator=(const UniqueResource&) = delete;

    Type get() const { return value_; }
    bool IsValid() const { return Policy::IsValid(value_); }

    // Closing keeps the caller's last error, which may still be wanted.
    void reset(Type value = Policy::Invalid()) {
        if (Policy::IsValid(value_)) {
            const DWORD lastError = GetLastError();
            Policy::Close(value_);
            SetLastError(lastError);
        }
        value_ = value;
    }

    Type release() {
        Type value = value_;
        value_ = Policy::Invalid();
        return value;
    }

private:
    Type value_;
};

// Kernel handles: a snapshot fails as INVALID_HANDLE_VALUE, a process open as null.
struct KernelHandlePolicy {
    using Type = HANDLE;
    static Type Invalid() { return nullptr; }
    static bool IsValid(Type handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }
    static void Close(Type handle) { CloseHandle(handle); }
};

using UniqueHandle = UniqueResource<KernelHandlePolicy>;

bool NamesMatch(const Text& entryName, const Text& wantedName, Truth matchCase) {
    if (matchCase) return entryName == wantedName;
    return LowerCaseText(entryName) == LowerCaseText(wantedName);
}

}  // namespace

uint32_t FindProcessIdByName(const Text& imageName, OptionalArgument<Truth> matchCase) {
    UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot.IsValid()) return 0;

    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL read = Process32First(snapshot.get(), &entry); read; read = Process32Next(snapshot.get(), &entry)) {
        if (NamesMatch(BytesToText(entry.szExeFile), imageName, matchCase.Value)) return entry.th32ProcessID;
    }
    return 0;
}

Truth TerminateProcessByName(OptionalArgument<Text&> imageName, OptionalArgument<Truth> matchCase) {
    if (!imageName.IsGiven) imageName.Value = OwnExecutableFileName();

    const uint32_t processId = FindProcessIdByName(imageName.Value, matchCase);
    // Id 0 is refused here like any process that may not be opened.
    UniqueHandle process(OpenProcess(PROCESS_TERMINATE, FALSE, processId));
    if (!process.IsValid()) return 0;
    return TerminateProcess(process.get(), 0) == 1 ? 1 : 0;
}
