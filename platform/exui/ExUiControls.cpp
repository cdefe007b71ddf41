// The controls: one child window class for every kind, each drawn over the part
// of the window face it covers, and its answers to the mouse; the edit box holds
// a real single-line EDIT.
#include <windows.h>

#include <algorithm>

#include "platform/exui/ExUiInternal.h"

namespace ExUi {

namespace {

Control* ControlOf(HWND handle) {
    return reinterpret_cast<Control*>(GetWindowLongPtrA(handle, GWLP_USERDATA));
}

HFONT CreateControlFont(const Control& control) {
    LOGFONTA font{};
    font.lfHeight = -control.FontSize;  // sizes are character heights in pixels
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = GB2312_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    lstrcpynA(font.lfFaceName, control.FontName.c_str(), LF_FACESIZE);
    return CreateFontIndirectA(&font);
}

// Alignments 0 to 8 are horizontal left, centre, right, each with vertical top,
// centre, bottom; any other value draws one line, left, vertically centred.
void DrawCaption(HDC dc, const Control& control) {
    RECT box{0, 0, control.Width, control.Height};
    UINT format = DT_NOPREFIX;
    int32_t horizontal = 0, vertical = 1;
    if (control.Alignment >= 0 && control.Alignment <= 8) {
        horizontal = control.Alignment / 3;
        vertical = control.Alignment % 3;
    }
    format |= horizontal == 1 ? DT_CENTER : horizontal == 2 ? DT_RIGHT : DT_LEFT;
    SelectionScope font(dc, control.Font.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, control.TextColour);
    if (!control.Multiline) {
        format |= DT_SINGLELINE | (vertical == 1 ? DT_VCENTER : vertical == 2 ? DT_BOTTOM : DT_TOP);
        DrawTextA(dc, control.Caption.c_str(), -1, &box, format);
        return;
    }
    // Wrapped text is placed vertically by its measured height.
    RECT measured = box;
    DrawTextA(dc, control.Caption.c_str(), -1, &measured, format | DT_WORDBREAK | DT_CALCRECT);
    int32_t spare = control.Height - (measured.bottom - measured.top);
    if (spare > 0) box.top += vertical == 1 ? spare / 2 : vertical == 2 ? spare : 0;
    DrawTextA(dc, control.Caption.c_str(), -1, &box, format | DT_WORDBREAK);
}

const Picture* StatePicture(const Control& control) {
    const std::vector<const Picture*>& pictures = control.Pictures;
    if (pictures.empty()) return nullptr;
    size_t index = 0;
    switch (control.Type) {
    case Kind::Button:
        index = control.Disabled ? 2 : control.Hover ? 1 : 0;
        break;
    case Kind::Imagebutton:
    case Kind::ControlButton:
        index = control.Hover ? 1 : 0;
        break;
    case Kind::Choicebox:
        index = control.Checked ? 1 : 0;
        break;
    default:
        break;
    }
    return pictures[index < pictures.size() ? index : 0];
}

// How many of the bar's columns its position fills.
int32_t FilledColumns(const Control& control) {
    int64_t span = control.Maximum - control.Minimum;
    int64_t done = control.Position - control.Minimum;
    int64_t filled = span > 0 ? done * control.Width / span : 0;
    return static_cast<int32_t>(filled < 0 ? 0 : filled > control.Width ? control.Width : filled);
}

// Composes the columns from `first` up to `end` afresh over the face; a label
// is always composed whole.
void Compose(Control& control, int32_t first, int32_t end) {
    if (control.Composed == nullptr) control.Composed = std::make_unique<Surface>(control.Width, control.Height);
    Surface& surface = *control.Composed;
    surface.CopyFrom(*control.Window->Face, control.Left, control.Top, first, end);
    if (control.Type == Kind::Label) {
        DrawCaption(surface.dc(), control);
    } else if (control.Type == Kind::Progressbar) {
        control.FilledShown = FilledColumns(control);
        if (!control.Pictures.empty()) {
            surface.Blend(*control.Pictures[0], control.Opacity, first, std::min(end, control.FilledShown));
        }
    } else if (const Picture* picture = StatePicture(control)) {
        surface.Blend(*picture, control.Opacity, first, end);
    }
}

void Paint(Control& control) {
    PaintScope paint(control.Handle);
    if (control.Stale || control.Composed == nullptr) {
        Compose(control, 0, control.Width);
        control.Stale = false;
    }
    control.Composed->ShowOn(paint.dc(), paint.box());
}

}  // namespace

void Redraw(Control& control) {
    control.Stale = true;
    RedrawWindow(control.Handle, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// A bar that moves composes and draws only the columns between its old and
// its new fill, straight onto its window, without a paint round of its own.
void ShowProgress(Control& control) {
    if (control.Stale || control.Composed == nullptr) {
        Redraw(control);
        return;
    }
    int32_t filled = FilledColumns(control);
    int32_t first = std::min(filled, control.FilledShown);
    int32_t end = std::max(filled, control.FilledShown);
    if (first == end) return;
    Compose(control, first, end);
    WindowDcScope window(control.Handle);
    if (window.dc() != nullptr) control.Composed->ShowOn(window.dc(), RECT{first, 0, end, control.Height});
}

namespace {

void StartHover(Control& control) {
    if (control.Hover) return;
    control.Hover = true;
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, control.Handle, 0};
    TrackMouseEvent(&track);
    Redraw(control);
}

}  // namespace

// A button enabled under a resting pointer shows its mouse-over picture at
// once, not only after the pointer moves.
void RefreshHover(Control& control) {
    POINT cursor;
    GetCursorPos(&cursor);
    if (!control.Disabled && WindowFromPoint(cursor) == control.Handle) {
        StartHover(control);
    } else {
        control.Hover = false;
    }
}

namespace {

bool Clickable(const Control& control) {
    return control.Type == Kind::Button || control.Type == Kind::Imagebutton ||
           control.Type == Kind::ControlButton || control.Type == Kind::Choicebox;
}

// A click is a press and a release on the same control.
void FinishClick(Control& control, LPARAM lParam) {
    bool wasPressed = control.Pressed;
    control.Pressed = false;
    if (GetCapture() == control.Handle) ReleaseCapture();
    POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    RECT box{0, 0, control.Width, control.Height};
    if (!wasPressed || !PtInRect(&box, point) || control.Disabled) return;
    if (control.Type == Kind::Choicebox) {
        control.Checked = !control.Checked;
        SetPropA(control.Handle, kCheckedProperty, reinterpret_cast<HANDLE>(static_cast<intptr_t>(control.Checked)));
        Redraw(control);
    } else if (control.Action != nullptr) {
        control.Action(*control.Window);
    } else if (control.Click != nullptr) {
        control.Click();
    }
}

LRESULT CALLBACK ControlProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        auto* control = static_cast<Control*>(create->lpCreateParams);
        control->Handle = handle;
        SetWindowLongPtrA(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(control));
    }
    Control* control = ControlOf(handle);
    if (control == nullptr) return DefWindowProcA(handle, message, wParam, lParam);
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        Paint(*control);
        return 0;
    case WM_MOUSEMOVE:
        if (control->Type != Kind::Label) StartHover(*control);
        return 0;
    case WM_MOUSELEAVE:
        control->Hover = false;
        Redraw(*control);
        return 0;
    case WM_LBUTTONDOWN:
        if (Clickable(*control)) {
            control->Pressed = true;
            SetCapture(handle);
        }
        return 0;
    case WM_LBUTTONUP:
        if (control->Type == Kind::Label) {
            if (control->Release != nullptr) {
                control->Release(static_cast<int32_t>(lParam), static_cast<int32_t>(wParam));
            }
        } else {
            FinishClick(*control, lParam);
        }
        return 0;
    case WM_CAPTURECHANGED:
        control->Pressed = false;
        return 0;
    case WM_CTLCOLOREDIT: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, control->TextColour);
        SetBkColor(dc, control->FieldColour);
        return reinterpret_cast<LRESULT>(control->FieldBrush.get());
    }
    case WM_SETFOCUS:
        if (control->Edit != nullptr) SetFocus(control->Edit);
        return 0;
    case WM_NCDESTROY:
        RemovePropA(handle, kNameProperty);
        RemovePropA(handle, kPositionProperty);
        RemovePropA(handle, kCheckedProperty);
        SetWindowLongPtrA(handle, GWLP_USERDATA, 0);
        control->Handle = nullptr;
        control->Edit = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcA(handle, message, wParam, lParam);
}

// The face draws the field behind the edit box; its colour at the field's
// middle becomes the edit's background so typed text never leaves traces.
void CreateEditChild(Control& control) {
    const Picture& face = *control.Window->Face;
    int32_t x = control.Left + control.Width / 2;
    int32_t y = control.Top + control.Height / 2;
    if (x < face.Width && y < face.Height) {
        uint32_t pixel = face.Pixels[y * face.Width + x];
        control.FieldColour = RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
    control.FieldBrush.reset(CreateSolidBrush(control.FieldColour));
    int32_t horizontal = control.Alignment >= 0 && control.Alignment <= 8 ? control.Alignment / 3 : 0;
    DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL |
                  (horizontal == 1 ? ES_CENTER : horizontal == 2 ? ES_RIGHT : ES_LEFT);
    int32_t lineHeight = control.FontSize + 4;
    int32_t top = control.Height > lineHeight ? (control.Height - lineHeight) / 2 : 0;
    // A Unicode edit keeps what the user types whole; its text is still read and
    // written as GBK through the ANSI calls.
    control.Edit = CreateWindowExW(0, L"Edit", L"", style, 0, top, control.Width, lineHeight,
                                   control.Handle, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (control.Edit != nullptr) SetWindowTextA(control.Edit, control.Caption.c_str());
    if (control.Edit == nullptr) return;
    SendMessageA(control.Edit, WM_SETFONT, reinterpret_cast<WPARAM>(control.Font.get()), FALSE);
    SendMessageA(control.Edit, EM_SETMARGINS, EC_LEFTMARGIN, MAKELPARAM(control.LeftMargin, 0));
    // 0 stores no limit: the edit's own largest length.
    SendMessageA(control.Edit, EM_SETLIMITTEXT, static_cast<WPARAM>(control.LengthLimit), 0);
}

}  // namespace

ATOM RegisterWindowClass(const char* name, WNDPROC procedure) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hIcon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(1));
    windowClass.lpszClassName = name;
    return RegisterClassExA(&windowClass);
}

Truth CreateControlWindow(Control& control) {
    static ATOM controlClass = RegisterWindowClass(kControlClass, ControlProcedure);
    if (controlClass == 0) return 0;
    if (!control.FontName.empty()) control.Font.reset(CreateControlFont(control));
    DWORD style = WS_CHILD | WS_CLIPCHILDREN | (control.Visible ? WS_VISIBLE : 0) |
                  (control.Disabled ? WS_DISABLED : 0);
    Text text = control.Type == Kind::Label || control.Type == Kind::Button ? control.Caption : Text();
    HWND handle = CreateWindowExA(0, kControlClass, text.c_str(), style, control.Left, control.Top,
                                  control.Width, control.Height, control.Window->Host, nullptr,
                                  GetModuleHandleA(nullptr), &control);
    if (handle == nullptr) return 0;
    control.NameAtom.reset(GlobalAddAtomA(control.Name.c_str()));
    SetPropA(handle, kNameProperty, reinterpret_cast<HANDLE>(static_cast<uintptr_t>(control.NameAtom.get())));
    SetPropA(handle, kPositionProperty, reinterpret_cast<HANDLE>(static_cast<intptr_t>(control.Position)));
    SetPropA(handle, kCheckedProperty, reinterpret_cast<HANDLE>(static_cast<intptr_t>(control.Checked)));
    if (control.Type == Kind::Editbox) {
        CreateEditChild(control);
        if (control.Edit == nullptr) return 0;
    }
    return 1;
}

Control* FindControl(SkinWindow& window, const char* name) {
    for (auto& control : window.Controls) {
        if (control->Name == name) return control.get();
    }
    return nullptr;
}

}  // namespace ExUi
