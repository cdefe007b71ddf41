// What the window shows: state pictures blended over the face, read back from
// the screen at the controls' places while real input moves over them.
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "tests/platform/exui/WindowFixture.h"

namespace {

using WindowFixture::gInstallClicks;

class DrawingTest : public WindowFixture::LoadedWindow {
protected:
    void SetUp() override {
        LoadedWindow::SetUp();
        Pump(300);
    }
    void TearDown() override {
        if (host_ != nullptr && IsWindow(host_)) DestroyWindow(host_);
    }

    ExUi::Picture Load(const char* file) {
        ExUi::Picture picture;
        Text error;
        EXPECT_TRUE(ExUi::LoadPicture(module_, file, picture, error)) << error;
        return picture;
    }

    COLORREF Shown(RECT place, int x, int y) {
        RECT window{};
        GetWindowRect(host_, &window);
        HDC screen = GetDC(nullptr);
        COLORREF colour = GetPixel(screen, window.left + place.left + x, window.top + place.top + y);
        ReleaseDC(nullptr, screen);
        return colour;
    }

    static bool Near(COLORREF a, COLORREF b) {
        return abs(GetRValue(a) - GetRValue(b)) <= 3 && abs(GetGValue(a) - GetGValue(b)) <= 3 &&
               abs(GetBValue(a) - GetBValue(b)) <= 3;
    }

    RECT PlaceOf(const char* control) {
        return SetupWindowProbe::PlaceInWindow(host_, SetupWindowProbe::FindControl(host_, control));
    }

};

// The colours are the artwork's over the face, as the window drew them when
// it was right; another picture, opacity or fill shows as another colour.
#define EXPECT_SHOWS(place, x, y, colour) \
    EXPECT_PRED2(Near, Shown(place, x, y), colour) << "at " << x << "," << y

const COLORREF kInstallNormal = RGB(0x3E, 0x8E, 0xEE);
const COLORREF kInstallHover = RGB(0x47, 0x97, 0xF3);
const COLORREF kInstallDisabled = RGB(0xB0, 0xB9, 0xC4);

TEST_F(DrawingTest, InstallButtonShowsNormalHoverAndDisabledAndTakesNoClickWhenDisabled) {
    RECT install = PlaceOf("按钮EX_安装按钮");
    SetupWindowProbe::MoveMouse(SetupWindowProbe::OnScreen(host_, 5, 200));
    Pump(200);
    EXPECT_SHOWS(install, 87, 23, kInstallNormal);

    POINT centre = SetupWindowProbe::CentreOf(SetupWindowProbe::FindControl(host_, "按钮EX_安装按钮"));
    SetupWindowProbe::MoveMouse(centre);
    Pump(300);
    EXPECT_SHOWS(install, 87, 23, kInstallHover);
    const struct {
        int32_t Disabled;
        COLORREF Colour;
        int Clicks;
    } states[] = {{0, kInstallHover, 1}, {1, kInstallDisabled, 1}, {0, kInstallHover, 2}};
    for (const auto& state : states) {
        ExUi::WriteInteger("SetupWindow", "按钮EX_安装按钮", "禁止EX", state.Disabled);
        SetupWindowProbe::MoveMouse(centre);
        Pump(200);
        EXPECT_SHOWS(install, 87, 23, state.Colour);
        SetupWindowProbe::ClickAt(centre);
        Pump(300);
        EXPECT_EQ(gInstallClicks, state.Clicks) << "disabled " << state.Disabled;
    }
    EXPECT_TRUE(ExUi::WindowExists("SetupWindow"));
}

// At full opacity the ticked box's blue would be 287CE6 and the empty box's
// rim 9DA7B5.
TEST_F(DrawingTest, CheckBoxesBlendTheirPictureAtOpacity150) {
    const struct {
        const char* Control;
        int X, Y;
        COLORREF Colour;
    } pixels[] = {
        {"选择框EX_系统桌面", 7, 7, RGB(0xF7, 0xFA, 0xFE)},  // the tick
        {"选择框EX_系统桌面", 2, 2, RGB(0x81, 0xB2, 0xF0)},  // the ticked box's blue
        {"选择框EX_开始菜单", 7, 7, RGB(0xFF, 0xFF, 0xFF)},  // the empty box's middle
        {"选择框EX_开始菜单", 0, 6, RGB(0xC5, 0xCB, 0xD3)},  // its rim
    };
    for (const auto& pixel : pixels) {
        EXPECT_SHOWS(PlaceOf(pixel.Control), pixel.X, pixel.Y, pixel.Colour) << pixel.Control;
    }
}

TEST_F(DrawingTest, ProgressBarFillsAlongItsLengthByPosition) {
    RECT bar = PlaceOf("进度条EX1");
    const int width = bar.right - bar.left;
    // The fill darkens along the bar; the face under it is a shade lighter at
    // the ends. The columns pair up at the fill's edge for 25, 50 and 75.
    const struct {
        int X;
        COLORREF Filled, Empty;
    } columns[] = {
        {0, RGB(0x5C, 0xA4, 0xF6), RGB(0xE4, 0xE8, 0xED)},   {147, RGB(0x4F, 0x9A, 0xF2), RGB(0xE2, 0xE6, 0xEC)},
        {148, RGB(0x4F, 0x9A, 0xF2), RGB(0xE2, 0xE6, 0xEC)}, {296, RGB(0x42, 0x90, 0xEE), RGB(0xE2, 0xE6, 0xEC)},
        {297, RGB(0x42, 0x90, 0xEE), RGB(0xE2, 0xE6, 0xEC)}, {445, RGB(0x35, 0x86, 0xEA), RGB(0xE2, 0xE6, 0xEC)},
        {446, RGB(0x35, 0x86, 0xEA), RGB(0xE2, 0xE6, 0xEC)}, {594, RGB(0x28, 0x7C, 0xE6), RGB(0xE4, 0xE8, 0xED)},
    };
    ASSERT_EQ(width, 595) << "the columns above are those of the bar's place";
    // A move draws only the columns between the old and the new fill, forward
    // and back; a paint of the whole window afterwards shows the same. Beyond
    // the position the face shows through: a fill of no opacity.
    for (int32_t position : {50, 100, 25, 0, 75}) {
        ExUi::WriteInteger("SetupWindow", "进度条EX1", "位置", position);
        Pump(100);
        for (bool repainted : {false, true}) {
            if (repainted) {
                RedrawWindow(host_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
                Pump(100);
            }
            const int filled = position * width / 100;
            for (const auto& column : columns) {
                EXPECT_SHOWS(bar, column.X, 2, column.X < filled ? column.Filled : column.Empty)
                    << " at position " << position << (repainted ? " after a paint" : "");
            }
        }
    }
}

// The label draws "1.2版本" in the face the prefix gives for 宋体; its ink must
// stand centred over the product mark that the face carries below it.
TEST_F(DrawingTest, VersionLabelIsCentredOverTheMark) {
    ExUi::Picture face = Load("face.bmp");
    auto red = [&](int x, int y) { return static_cast<int>((face.Pixels[y * face.Width + x] >> 16) & 0xFF); };
    struct Columns {
        int left = INT_MAX, right = INT_MIN;
        void Take(int x) { left = std::min(left, x), right = std::max(right, x); }
    } mark, ink;
    // The mark is the blue tile between the label and the product name.
    for (int y = 70; y < 134; ++y) {
        for (int x = 0; x < face.Width; ++x) {
            if (red(x, y) < 150) mark.Take(x);
        }
    }
    RECT label = PlaceOf("标签EX6");
    for (int y = label.top; y < label.bottom; ++y) {
        for (int x = label.left; x < label.right; ++x) {
            if (abs(GetRValue(Shown(label, x - label.left, y - label.top)) - red(x, y)) > 48) ink.Take(x);
        }
    }
    ASSERT_LE(mark.left, mark.right);
    ASSERT_LE(ink.left, ink.right) << "the label shows no ink";
    EXPECT_LE(abs((ink.left + ink.right) - (mark.left + mark.right)), 2)
        << "ink " << ink.left << "-" << ink.right << ", mark " << mark.left << "-" << mark.right;
}

}  // namespace
