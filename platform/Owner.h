// One owner for every kind of Win32 resource: a policy names the resource's
// type, its invalid values and how it is released.
#pragma once

#include <windows.h>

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

    Resource get() const { return resource_; }
    Resource* address() { return &resource_; }
    bool valid() const { return Policy::IsValid(resource_); }

    // Releases what it holds; the caller's GetLastError survives the release.
    void reset(Resource resource = Policy::Invalid()) {
        if (Policy::IsValid(resource_)) {
            DWORD lastError = GetLastError();
            Policy::Release(resource_);
            SetLastError(lastError);
        }
        resource_ = resource;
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
