// The skinned-control layer: a window built from a stored description, its
// controls, their properties and events, and the close hold.
//
// What another process can see of a window (the end-to-end tests read it):
// - The skin host is a top-level window of class kHostClass whose text is the
//   stored caption.
// - Every control is a child window of class kControlClass. Its property
//   kNameProperty holds a global atom whose name is the control's stored name
//   (GlobalGetAtomNameA gives it back).
// - `可视EX` is IsWindowVisible, `禁止EX` is !IsWindowEnabled, `左边` and the
//   control's place are GetWindowRect, `位置` is the property kPositionProperty
//   and `选中` the property kCheckedProperty (both as an integer in the handle).
// - `内容` of an edit box is the text of its one child of class "Edit"
//   (WM_GETTEXT); a label's caption is its own window text.
#pragma once

#include <cstdint>

#include "platform/Text.h"

namespace ExUi {

constexpr char kHostClass[] = "ExUiSkinHost";
constexpr char kControlClass[] = "ExUiControl";
constexpr char kNameProperty[] = "ExUi.Name";
constexpr char kPositionProperty[] = "ExUi.Position";
constexpr char kCheckedProperty[] = "ExUi.Checked";

// Handlers are bound to events by name: the program registers its handlers
// before loading, and the description names them. `左键单击` and the window's
// created event take no arguments; `鼠标左键放开` takes the packed pointer
// position and the key state of the mouse message.
using PlainHandler = void (*)();
using MouseHandler = void (*)(int32_t position, int32_t keys);

struct HandlerEntry {
    const char* Name;
    PlainHandler Plain;
    MouseHandler Mouse;
};

// Replaces the table of handlers that descriptions may name.
void RegisterHandlers(const HandlerEntry* entries, int32_t count);

// Builds the window described by the resource `descriptionName` of `module`
// (the program's own when null) with all its controls, centres it on the
// screen, shows it and raises its created event once. False, with `error`
// saying why, when the description cannot be read or names something unknown.
Truth LoadWindow(const char* descriptionName, Text& error, void* module = nullptr);

// Checks a description without building anything: every line readable, every
// setting known to its kind, every picture and handler present.
Truth CheckDescription(const char* descriptionName, Text& error, void* module = nullptr);

// The description's text as GBK bytes, or the empty text.
Text DescriptionText(const char* descriptionName, void* module = nullptr);

// True while the window named `window` exists.
Truth WindowExists(const char* window);

// Property access by window, control and property name. A write takes effect
// at once and redraws; a read of an unknown control or property gives the
// empty text or 0, a write to one does nothing.
Text ReadText(const char* window, const char* control, const char* property);
int32_t ReadInteger(const char* window, const char* control, const char* property);
void WriteText(const char* window, const char* control, const char* property, const Text& value);
void WriteInteger(const char* window, const char* control, const char* property, int32_t value);

// Held by a handler while it works: a close request (Esc, the close button or
// WM_CLOSE from outside) that arrives meanwhile is remembered and carried out
// when the last hold ends, after the work it would have cut short.
class CloseHold {
public:
    CloseHold();
    ~CloseHold();
    CloseHold(const CloseHold&) = delete;
    CloseHold& operator=(const CloseHold&) = delete;
};

}  // namespace ExUi
