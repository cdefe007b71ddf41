// One owner for every kind of Win32 resource: a policy names the resource's
// type, its invalid values and how it is released.
#pragma once

#include <windows.h>
#include <objbase.h>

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
