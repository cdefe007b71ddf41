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

    // The colour the window should show at (x, y) of a control of the given
    // place: its picture, stretched to the control, over the face.
    COLORREF Expected(const char* file, RECT place, int x, int y, int opacity = 255) {
        ExUi::Picture face = Load("face.bmp");
        ExUi::Picture picture = Load(file);
        int width = place.right - place.left, height = place.bottom - place.top;
        uint32_t over = picture.Pixels[(y * picture.Height / height) * picture.Width + x * picture.Width / width];
        uint32_t under = face.Pixels[(place.top + y) * face.Width + place.left + x];
        uint32_t alpha = (over >> 24) * opacity / 255;
        auto channel = [&](int shift) {
            return (((over >> shift) & 0xFF) * alpha + ((under >> shift) & 0xFF) * (255 - alpha) + 127) / 255;
        };
        return RGB(channel(16), channel(8), channel(0));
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

#define EXPECT_SHOWS(file, place, x, y, ...)                                         \
    EXPECT_PRED2(Near, Shown(place, x, y), Expected(file, place, x, y, ##__VA_ARGS__)) \
        << file << " at " << x << "," << y

TEST_F(DrawingTest, InstallButtonShowsNormalHoverAndDisabledAndTakesNoClickWhenDisabled) {
    RECT install = PlaceOf("按钮EX_安装按钮");
    SetupWindowProbe::MoveMouse(SetupWindowProbe::OnScreen(host_, 5, 200));
    Pump(200);
    EXPECT_SHOWS("install-normal.bmp", install, 87, 23);

    POINT centre = SetupWindowProbe::CentreOf(SetupWindowProbe::FindControl(host_, "按钮EX_安装按钮"));
    SetupWindowProbe::MoveMouse(centre);
    Pump(300);
    EXPECT_SHOWS("install-hover.bmp", install, 87, 23);
    const struct {
        int32_t Disabled;
        const char* Picture;
        int Clicks;
    } states[] = {{0, "install-hover.bmp", 1}, {1, "install-disabled.bmp", 1}, {0, "install-hover.bmp", 2}};
    for (const auto& state : states) {
        ExUi::WriteInteger("SetupWindow", "按钮EX_安装按钮", "禁止EX", state.Disabled);
        SetupWindowProbe::MoveMouse(centre);
        Pump(200);
        EXPECT_SHOWS(state.Picture, install, 87, 23);
        SetupWindowProbe::ClickAt(centre);
        Pump(300);
        EXPECT_EQ(gInstallClicks, state.Clicks) << "disabled " << state.Disabled;
    }
    EXPECT_TRUE(ExUi::WindowExists("SetupWindow"));
}

TEST_F(DrawingTest, CheckBoxesBlendTheirPictureAtOpacity150) {
    EXPECT_SHOWS("check-ticked.bmp", PlaceOf("选择框EX_系统桌面"), 7, 7, 150);
    EXPECT_SHOWS("check-empty.bmp", PlaceOf("选择框EX_开始菜单"), 7, 7, 150);
}

TEST_F(DrawingTest, ProgressBarFillsAlongItsLengthByPosition) {
    RECT bar = PlaceOf("进度条EX1");
    const int width = bar.right - bar.left;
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
            for (int x : {0, filled - 1, filled, width / 4, 3 * width / 4, width - 1}) {
                if (x < 0 || x >= width) continue;
                EXPECT_SHOWS("progress-fill.bmp", bar, x, 2, x < filled ? 255 : 0)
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
