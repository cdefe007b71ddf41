// The control layer's resources under the program's one owner template: a
// policy per kind of GDI object, DC and atom; the paint, window-DC and
// selection scopes come with platform/Scopes.h.
#pragma once

#include <windows.h>

#include "platform/Owner.h"
#include "platform/Scopes.h"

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

}  // namespace ExUi
