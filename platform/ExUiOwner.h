// One owner for every Win32 resource of the control layer: the template holds
// the handle, a small policy says what is invalid and how it is released.
#pragma once

#include <windows.h>

namespace ExUi {

template <typename Policy>
class Owner {
public:
    using Handle = typename Policy::Handle;

    Owner() = default;
    explicit Owner(Handle handle) : handle_(handle) {}
    ~Owner() { reset(); }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    Owner(Owner&& other) noexcept : handle_(other.release()) {}
    Owner& operator=(Owner&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }

    Handle get() const { return handle_; }
    bool valid() const { return handle_ != Policy::Invalid(); }
    Handle release() {
        Handle handle = handle_;
        handle_ = Policy::Invalid();
        return handle;
    }
    // Releasing keeps the caller's last error intact.
    void reset(Handle handle = Policy::Invalid()) {
        if (valid()) {
            DWORD lastError = GetLastError();
            Policy::Close(handle_);
            SetLastError(lastError);
        }
        handle_ = handle;
    }

private:
    Handle handle_ = Policy::Invalid();
};

template <typename T>
struct GdiObjectPolicy {
    using Handle = T;
    static Handle Invalid() { return nullptr; }
    static void Close(Handle handle) { DeleteObject(handle); }
};

struct MemoryDcPolicy {
    using Handle = HDC;
    static Handle Invalid() { return nullptr; }
    static void Close(Handle handle) { DeleteDC(handle); }
};

struct GlobalAtomPolicy {
    using Handle = ATOM;
    static Handle Invalid() { return 0; }
    static void Close(Handle handle) { GlobalDeleteAtom(handle); }
};

using BitmapOwner = Owner<GdiObjectPolicy<HBITMAP>>;
using FontOwner = Owner<GdiObjectPolicy<HFONT>>;
using BrushOwner = Owner<GdiObjectPolicy<HBRUSH>>;
using MemoryDcOwner = Owner<MemoryDcPolicy>;
using GlobalAtomOwner = Owner<GlobalAtomPolicy>;

// Selects an object into a DC for one scope and puts the previous one back.
class SelectionScope {
public:
    SelectionScope(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~SelectionScope() { SelectObject(dc_, previous_); }
    SelectionScope(const SelectionScope&) = delete;
    SelectionScope& operator=(const SelectionScope&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// BeginPaint and EndPaint around one WM_PAINT.
class PaintScope {
public:
    explicit PaintScope(HWND window) : window_(window) { dc_ = BeginPaint(window, &paint_); }
    ~PaintScope() { EndPaint(window_, &paint_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    HDC dc() const { return dc_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

}  // namespace ExUi
