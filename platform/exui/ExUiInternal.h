// What the files of the control layer share: the parsed description, the
// pictures, and the records of a window and its controls.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/exui/ExUi.h"
#include "platform/exui/ExUiOwner.h"

namespace ExUi {

// ---- description ----------------------------------------------------------

struct Setting {
    Text Key;
    Text Value;
    int32_t Line;
    bool Used;
};

struct Block {
    Text Name;
    int32_t Line;
    std::vector<Setting> Settings;
};

// "[name]" opens a block, "key = value" fills it, "#" begins a comment line.
// Any other line is an error that names its line number.
Truth ParseDescription(const Text& text, std::vector<Block>& blocks, Text& error);

// The setting `key` of a block, or null.
const Setting* FindSetting(const Block& block, const Text& key);

// Reads a block's settings by type and remembers which were read, so that a
// setting the kind does not know is reported by Finish.
class BlockReader {
public:
    BlockReader(Block& block, Text& error) : block_(block), error_(error) {}
    int32_t Integer(const char* key, int32_t fallback);
    Truth Switch(const char* key, Truth fallback) { return Integer(key, fallback) != 0; }
    Text Quoted(const char* key);
    std::vector<int32_t> Integers(const char* key, size_t count);
    std::vector<Text> Words(const char* key);
    Truth Finish();
    Truth Failed() const { return failed_; }
    void Fail(const Text& why);

private:
    Setting* Take(const char* key);
    Block& block_;
    Text& error_;
    bool failed_ = false;
};

// ---- pictures ---------------------------------------------------------------

// Top-down rows of blue, green, red and straight alpha.
struct Picture {
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint32_t> Pixels;
};

// A picture file carried as an RCDATA resource whose name is the file name in
// capitals with every other character turned into '_' (face.bmp is FACE_BMP).
Truth LoadPicture(HMODULE module, const Text& fileName, Picture& picture, Text& error);

// A 32-bit top-down DIB selected into a memory DC, in which one control is
// composed; it is kept between paints, so only what changed is composed again.
class Surface {
public:
    Surface(int32_t width, int32_t height);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    HDC dc() const { return dc_.get(); }
    // Copies the part of `source` at (left, top) that the surface covers, in
    // the columns from `first` up to `end`.
    void CopyFrom(const Picture& source, int32_t left, int32_t top, int32_t first, int32_t end);
    // Blends `picture` stretched to the whole surface, with its alpha scaled by
    // `opacity`, over the columns from `first` up to `end`.
    void Blend(const Picture& picture, int32_t opacity, int32_t first, int32_t end);
    // Draws the part `box` of the surface at the same place of `target`.
    void ShowOn(HDC target, const RECT& box) const;

private:
    int32_t width_;
    int32_t height_;
    uint32_t* bits_ = nullptr;
    MemoryDcOwner dc_;
    BitmapOwner bitmap_;
    HGDIOBJ previous_ = nullptr;
};

// Draws a whole picture at (0, 0) of a device context.
void ShowPicture(HDC target, const Picture& picture);

// ---- window and controls ----------------------------------------------------

enum class Kind { Button, Imagebutton, Choicebox, Progressbar, Label, Editbox, ControlButton };

struct SkinWindow;

struct Control {
    Text Name;
    Kind Type = Kind::Label;
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    Truth Visible = 1;
    Truth Disabled = 0;
    int32_t Opacity = 255;
    std::vector<const Picture*> Pictures;
    Text Caption;
    COLORREF TextColour = RGB(0, 0, 0);
    int32_t Alignment = 0;
    Truth Multiline = 0;
    int32_t LeftMargin = 0;
    int32_t LengthLimit = 0;
    Text FontName;
    int32_t FontSize = 12;
    int32_t Position = 0, Minimum = 0, Maximum = 100;
    int32_t Checked = 0;
    PlainHandler Click = nullptr;
    MouseHandler Release = nullptr;
    void (*Action)(SkinWindow& window) = nullptr;  // the skin's own buttons

    SkinWindow* Window = nullptr;
    HWND Handle = nullptr;
    HWND Edit = nullptr;
    bool Hover = false;
    bool Pressed = false;
    // The control as last composed, and whether its state changed since; for a
    // progress bar also the columns it shows filled.
    std::unique_ptr<Surface> Composed;
    bool Stale = true;
    int32_t FilledShown = 0;
    FontOwner Font;
    BrushOwner FieldBrush;
    COLORREF FieldColour = RGB(255, 255, 255);
    GlobalAtomOwner NameAtom;
};

struct SkinWindow {
    Text Name;
    Text Caption;
    int32_t Width = 0, Height = 0;
    Truth TaskbarButton = 1;
    Truth EscCloses = 1;
    Truth ControlButtons = 1;
    Truth Draggable = 1;
    Truth Layered = 0;
    int32_t WindowOpacity = 255;
    PlainHandler Created = nullptr;
    std::map<Text, Picture> Pictures;
    const Picture* Face = nullptr;
    std::vector<std::unique_ptr<Control>> Controls;

    HWND Host = nullptr;
    bool Shown = false;
    bool ClosePending = false;
    bool Dragging = false;
    POINT DragOffset{};
};

// Reads the blocks into a window record and its controls, loading the pictures
// from `module`; nothing is created on the screen.
Truth BuildWindowRecord(std::vector<Block>& blocks, HMODULE module, SkinWindow& window, Text& error);

// A window class of the program's module with the arrow cursor and its icon.
ATOM RegisterWindowClass(const char* name, WNDPROC procedure);

// Creates the child window of one control.
Truth CreateControlWindow(Control& control);

// What the property writes repaint: a whole control; only the columns between a
// progress bar's old and new fill; a button's mouse-over look once enabled.
void Redraw(Control& control);
void ShowProgress(Control& control);
void RefreshHover(Control& control);

Control* FindControl(SkinWindow& window, const char* name);

// The record of an open window by its stored name, or null.
SkinWindow* FindWindowRecord(const char* name);

// A close request from Esc, the close button or WM_CLOSE.
void RequestClose(SkinWindow& window);

PlainHandler FindPlainHandler(const Text& name);
MouseHandler FindMouseHandler(const Text& name);

}  // namespace ExUi
