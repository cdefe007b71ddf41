// One owner for every kind of Win32 resource: a policy names the resource's
// type, its invalid values and how it is released.
#pragma once

#include <windows.h>
#include <objbase.h>

#include <string>

template <typename Policy>
class Owner {
public:
    using Resource = typename Policy::Resource;

    Owner() = default;
    explicit Owner(Resource resource) : resource_(resource) {}
    ~Owner() { reset(); }

    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    Owner(Owner&& other) noexcept : resource_(other.release()) {}
    Owner& operator=(Owner&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }

    Resource get() const { return resource_; }
    Resource operator->() const { return resource_; }
    Resource* address() { return &resource_; }
    bool valid() const { return Policy::IsValid(resource_); }
    explicit operator bool() const { return valid(); }

    // For the out-parameter of a creating call: whatever was held goes first.
    Resource* put() {
        reset();
        return &resource_;
    }
    void** putVoid() { return reinterpret_cast<void**>(put()); }

    // Releases what it holds; the caller's GetLastError survives the release.
    void reset(Resource resource = Policy::Invalid()) {
        Resource old = resource_;
        resource_ = resource;
        if (Policy::IsValid(old)) {
            DWORD lastError = GetLastError();
            Policy::Release(old);
            SetLastError(lastError);
        }
    }

    // Hands the resource over to the caller, who now releases it.
    Resource release() {
        Resource resource = resource_;
        resource_ = Policy::Invalid();
        return resource;
    }

private:
    Resource resource_ = Policy::Invalid();
};

// A COM interface pointer, released through IUnknown.
template <typename Interface>
struct InterfacePolicy {
    using Resource = Interface*;
    static Resource Invalid() { return nullptr; }
    static bool IsValid(Resource pointer) { return pointer != nullptr; }
    static void Release(Resource pointer) { pointer->Release(); }
};

template <typename Interface>
using ComPointer = Owner<InterfacePolicy<Interface>>;

// A kernel handle is valid when it is neither null nor INVALID_HANDLE_VALUE.
struct KernelHandlePolicy {
    using Resource = HANDLE;
    static Resource Invalid() { return nullptr; }
    static bool IsValid(Resource handle) {
        return handle != nullptr && handle != INVALID_HANDLE_VALUE;
    }
    static void Release(Resource handle) { CloseHandle(handle); }
};
using KernelHandle = Owner<KernelHandlePolicy>;

struct RegistryKeyPolicy {
    using Resource = HKEY;
    static Resource Invalid() { return nullptr; }
    static bool IsValid(Resource key) { return key != nullptr; }
    static void Release(Resource key) { RegCloseKey(key); }
};
using RegistryKey = Owner<RegistryKeyPolicy>;

struct ModulePolicy {
    using Resource = HMODULE;
    static Resource Invalid() { return nullptr; }
    static bool IsValid(Resource module) { return module != nullptr; }
    static void Release(Resource module) { FreeLibrary(module); }
};
using LoadedModule = Owner<ModulePolicy>;

// A DLL that is not a known system DLL, bound from the system folder by its
// full path so that a copy beside the program is never picked up.
inline HMODULE LoadSystemLibrary(const char* fileName) {
    char folder[MAX_PATH] = {};
    UINT length = GetSystemDirectoryA(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    std::string path(folder, length);
    path += '\\';
    path += fileName;
    return LoadLibraryA(path.c_str());
}

// DLLs loaded by name, by the program or by system libraries on its behalf,
// come from the system folder only and never from the program's own folder (a
// download folder, often). Called first thing in the process entry; systems
// without the call at least leave the current folder out.
inline void RestrictDllSearchToSystemFolder() {
    using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);
    FARPROC address = GetProcAddress(GetModuleHandleA("kernel32.dll"), "SetDefaultDllDirectories");
    auto setDefaultDllDirectories = reinterpret_cast<SetDefaultDllDirectoriesFunction>(
        reinterpret_cast<void (*)()>(address));
    if (setDefaultDllDirectories == nullptr || !setDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32)) {
        SetDllDirectoryA("");
    }
}
