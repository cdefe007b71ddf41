// The property interface of the controls: reads and writes by property name,
// each write repainting what it changed.
#include <windows.h>

#include "platform/exui/ExUiInternal.h"

namespace ExUi {

namespace {

// The control whose window exists; none once the window has been closed.
Control* LiveControl(const char* window, const char* controlName) {
    SkinWindow* record = FindWindowRecord(window);
    Control* control = record != nullptr ? FindControl(*record, controlName) : nullptr;
    return control != nullptr && control->Handle != nullptr ? control : nullptr;
}

}  // namespace

Text ReadText(const char* window, const char* controlName, const char* property) {
    Control* control = LiveControl(window, controlName);
    if (control == nullptr) return Text();
    Text name(property);
    if (name == "内容" && control->Edit != nullptr) {
        int length = GetWindowTextLengthA(control->Edit);
        Text text(length + 1, '\0');
        length = GetWindowTextA(control->Edit, &text[0], length + 1);
        text.resize(length > 0 ? length : 0);
        return text;
    }
    if (name == "标题") return control->Caption;
    return Text();
}

void WriteText(const char* window, const char* controlName, const char* property, const Text& value) {
    Control* control = LiveControl(window, controlName);
    if (control == nullptr) return;
    Text name(property);
    if (name == "内容" && control->Edit != nullptr) {
        SetWindowTextA(control->Edit, value.c_str());
        UpdateWindow(control->Edit);
    } else if (name == "标题" && control->Type == Kind::Label) {
        control->Caption = value;
        SetWindowTextA(control->Handle, value.c_str());
        Redraw(*control);
    }
}

int32_t ReadInteger(const char* window, const char* controlName, const char* property) {
    Control* control = LiveControl(window, controlName);
    if (control == nullptr) return 0;
    Text name(property);
    if (name == "位置") return control->Type == Kind::Progressbar ? control->Position : 0;
    if (name == "选中") return control->Checked;
    if (name == "可视EX") return IsWindowVisible(control->Handle) ? 1 : 0;
    if (name == "禁止EX") return control->Disabled;
    if (name == "左边") return control->Left;
    return 0;
}

void WriteInteger(const char* window, const char* controlName, const char* property, int32_t value) {
    Control* control = LiveControl(window, controlName);
    if (control == nullptr) return;
    Text name(property);
    HANDLE stored = reinterpret_cast<HANDLE>(static_cast<intptr_t>(value));
    if (name == "位置" && control->Type == Kind::Progressbar) {
        control->Position = value;
        SetPropA(control->Handle, kPositionProperty, stored);
        ShowProgress(*control);
    } else if (name == "选中" && (control->Type == Kind::Choicebox || control->Type == Kind::Imagebutton)) {
        control->Checked = value != 0;
        SetPropA(control->Handle, kCheckedProperty, reinterpret_cast<HANDLE>(static_cast<intptr_t>(control->Checked)));
        Redraw(*control);
    } else if (name == "可视EX") {
        control->Visible = value != 0;
        ShowWindow(control->Handle, control->Visible ? SW_SHOWNA : SW_HIDE);
        UpdateWindow(control->Window->Host);
    } else if (name == "禁止EX") {
        control->Disabled = value != 0;
        EnableWindow(control->Handle, !control->Disabled);
        RefreshHover(*control);
        Redraw(*control);
    } else if (name == "左边") {
        control->Left = value;
        SetWindowPos(control->Handle, nullptr, value, control->Top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        Redraw(*control);
        UpdateWindow(control->Window->Host);
    }
}

}  // namespace ExUi
