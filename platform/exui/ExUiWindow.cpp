// The skin host: a borderless layered window drawn from its face picture,
// dragged by its face, closed by Esc or its close button, and the close hold.
#include <windows.h>

#include "platform/exui/ExUiInternal.h"
#include "platform/Runtime.h"

namespace ExUi {

namespace {

// Records stay until the program ends, so a handler that is still running
// when its window closes never holds a dangling control.
std::vector<std::unique_ptr<SkinWindow>> gWindows;
int32_t gCloseHolds = 0;
ATOM gHostClass = 0;

// A host keeps its record in its window data, as the controls do. Other
// windows of the thread (dialogs, message boxes) may use that data for
// something else, so only a window of the host class is read.
SkinWindow* RecordOfHost(HWND host) {
    if (host == nullptr || gHostClass == 0 || GetClassWord(host, GCW_ATOM) != gHostClass) return nullptr;
    return reinterpret_cast<SkinWindow*>(GetWindowLongPtrA(host, GWLP_USERDATA));
}

bool AnyWindowLeft() {
    for (auto& window : gWindows) {
        if (window->Host != nullptr) return true;
    }
    return false;
}

void Drag(SkinWindow& window) {
    POINT cursor;
    GetCursorPos(&cursor);
    SetWindowPos(window.Host, nullptr, cursor.x - window.DragOffset.x, cursor.y - window.DragOffset.y,
                 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK HostProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        auto* window = static_cast<SkinWindow*>(create->lpCreateParams);
        window->Host = handle;
        SetWindowLongPtrA(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    }
    SkinWindow* window = RecordOfHost(handle);
    if (window == nullptr) return DefWindowProcA(handle, message, wParam, lParam);
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PaintScope paint(handle);
        ShowPicture(paint.dc(), *window->Face);
        return 0;
    }
    case WM_LBUTTONDOWN:
        if (window->Draggable) {
            RECT place;
            POINT cursor;
            GetWindowRect(handle, &place);
            GetCursorPos(&cursor);
            window->DragOffset = POINT{cursor.x - place.left, cursor.y - place.top};
            window->Dragging = true;
            SetCapture(handle);
        }
        return 0;
    case WM_MOUSEMOVE:
        if (window->Dragging) Drag(*window);
        return 0;
    case WM_LBUTTONUP:
        if (window->Dragging) {
            Drag(*window);
            window->Dragging = false;
            ReleaseCapture();
        }
        return 0;
    case WM_CAPTURECHANGED:
        window->Dragging = false;
        return 0;
    case WM_CLOSE:
        RequestClose(*window);
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrA(handle, GWLP_USERDATA, 0);
        window->Host = nullptr;
        // The program's last window gone: the message loop may end.
        if (window->Shown && !AnyWindowLeft()) PostQuitMessage(0);
        break;
    default:
        break;
    }
    return DefWindowProcA(handle, message, wParam, lParam);
}

// Esc closes the window unless the focused control asks for the key itself.
bool TranslateEscape(MSG* message) {
    if (message->message != WM_KEYDOWN || message->wParam != VK_ESCAPE) return false;
    SkinWindow* window = RecordOfHost(GetAncestor(message->hwnd, GA_ROOT));
    if (window == nullptr || !window->EscCloses) return false;
    if (message->hwnd != window->Host) {
        LRESULT code = SendMessageA(message->hwnd, WM_GETDLGCODE, VK_ESCAPE,
                                    reinterpret_cast<LPARAM>(message));
        if (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) return false;
    }
    RequestClose(*window);
    return true;
}

Truth ReadRecord(const char* descriptionName, HMODULE module, SkinWindow& window, Text& error) {
    std::vector<Block> blocks;
    if (!ParseDescription(DescriptionText(descriptionName, module), blocks, error)) return 0;
    return BuildWindowRecord(blocks, module, window, error);
}

HMODULE ModuleOrOwn(void* module) {
    return module != nullptr ? static_cast<HMODULE>(module) : GetModuleHandleA(nullptr);
}

}  // namespace

SkinWindow* FindWindowRecord(const char* name) {
    for (auto& window : gWindows) {
        if (window->Host != nullptr && window->Name == name) return window.get();
    }
    return nullptr;
}

void RequestClose(SkinWindow& window) {
    if (window.Host == nullptr) return;
    if (gCloseHolds > 0) {
        window.ClosePending = true;
        return;
    }
    DestroyWindow(window.Host);
}

Truth CheckDescription(const char* descriptionName, Text& error, void* module) {
    SkinWindow window;
    return ReadRecord(descriptionName, ModuleOrOwn(module), window, error);
}

Truth LoadWindow(const char* descriptionName, Text& error, void* module) {
    auto window = std::make_unique<SkinWindow>();
    if (!ReadRecord(descriptionName, ModuleOrOwn(module), *window, error)) return 0;
    if (gHostClass == 0) gHostClass = RegisterWindowClass(kHostClass, HostProcedure);
    if (gHostClass == 0) {
        error = "无法注册窗口类";
        return 0;
    }
    SkinWindow& record = *window;
    gWindows.push_back(std::move(window));

    // No window manager may be there to place the window: it is placed here.
    int32_t left = (GetSystemMetrics(SM_CXSCREEN) - record.Width) / 2;
    int32_t top = (GetSystemMetrics(SM_CYSCREEN) - record.Height) / 2;
    DWORD exStyle = (record.TaskbarButton ? WS_EX_APPWINDOW : 0) | (record.Layered ? WS_EX_LAYERED : 0);
    HWND host = CreateWindowExA(exStyle, kHostClass, record.Caption.c_str(),
                                WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX, left, top,
                                record.Width, record.Height, nullptr, nullptr,
                                GetModuleHandleA(nullptr), &record);
    if (host == nullptr) {
        error = "无法创建窗口";
        return 0;
    }
    if (record.Layered) SetLayeredWindowAttributes(host, 0, static_cast<BYTE>(record.WindowOpacity), LWA_ALPHA);
    for (auto& control : record.Controls) {
        if (!CreateControlWindow(*control)) {
            error = "无法创建控件 " + control->Name;
            record.Created = nullptr;
            DestroyWindow(host);
            return 0;
        }
    }
    SetPreTranslateHook(TranslateEscape);
    record.Shown = true;
    ShowWindow(host, SW_SHOW);
    UpdateWindow(host);
    SetForegroundWindow(host);
    SetFocus(host);
    // Input that arrives meanwhile stays queued until the created handler is done.
    if (record.Created != nullptr) record.Created();
    return 1;
}

Truth WindowExists(const char* window) { return FindWindowRecord(window) != nullptr; }

CloseHold::CloseHold() { ++gCloseHolds; }

CloseHold::~CloseHold() {
    if (--gCloseHolds > 0) return;
    for (auto& window : gWindows) {
        if (window->Host != nullptr && window->ClosePending) {
            window->ClosePending = false;
            DestroyWindow(window->Host);
        }
    }
}

}  // namespace ExUi
