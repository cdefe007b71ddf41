// The control layer's resources under the program's one owner template: a
// policy per kind of GDI object, DC and atom, and scopes for paint, window DCs
// and selection.
#pragma once

#include <windows.h>

#include "platform/Owner.h"

namespace ExUi {

template <typename T>
struct GdiObjectPolicy {
    using Resource = T;
    static Resource Invalid() { return nullptr; }
    static bool IsValid(Resource object) { return object != nullptr; }
    static void Release(Resource object) { DeleteObject(object); }
};

struct MemoryDcPolicy {
    using Resource = HDC;
    static Resource Invalid() { return nullptr; }
    static bool IsValid(Resource dc) { return dc != nullptr; }
    static void Release(Resource dc) { DeleteDC(dc); }
};

struct GlobalAtomPolicy {
    using Resource = ATOM;
    static Resource Invalid() { return 0; }
    static bool IsValid(Resource atom) { return atom != 0; }
    static void Release(Resource atom) { GlobalDeleteAtom(atom); }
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
    const RECT& box() const { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

// GetDC and ReleaseDC around drawing outside a paint.
class WindowDcScope {
public:
    explicit WindowDcScope(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~WindowDcScope() {
        if (dc_ != nullptr) ReleaseDC(window_, dc_);
    }
    WindowDcScope(const WindowDcScope&) = delete;
    WindowDcScope& operator=(const WindowDcScope&) = delete;
    HDC dc() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

}  // namespace ExUi
