// One owner for every kind of Win32 resource the DLL holds: a policy names the
// handle type, its invalid value and how it is closed.
#pragma once

#include <windows.h>

namespace rar {

template <typename Policy>
class UniqueResource {
public:
    using Type = typename Policy::Type;

    explicit UniqueResource(Type value = Policy::Invalid()) : mValue(value) {}
    ~UniqueResource() { reset(); }
    UniqueResource(const UniqueResource&) = delete;
    UniqueResource& operator=(const UniqueResource&) = delete;

    Type get() const { return mValue; }
    bool valid() const { return mValue != Policy::Invalid(); }

    // Closing keeps the caller's GetLastError, which often explains the failure
    // that led to the close.
    void reset(Type value = Policy::Invalid()) {
        if (valid()) {
            DWORD lastError = GetLastError();
            Policy::Close(mValue);
            SetLastError(lastError);
        }
        mValue = value;
    }

    Type release() {
        Type value = mValue;
        mValue = Policy::Invalid();
        return value;
    }

private:
    Type mValue;
};

struct FileHandlePolicy {
    using Type = HANDLE;
    static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
    static void Close(HANDLE handle) { CloseHandle(handle); }
};

using UniqueFile = UniqueResource<FileHandlePolicy>;

}  // namespace rar
