#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/exui/ExUiOwner.h"

// Every GBK rule of the program silently breaks under code page 1252, so a bench
// that runs Wine in the wrong locale has to fail loudly here.
TEST(Bench, AnsiCodePageIsGbk) { EXPECT_EQ(GetACP(), 936u); }

TEST(Bench, LiteralsAreGbkBytes) {
    const unsigned char expected[] = {0xB0, 0xB2, 0xD7, 0xB0};  // 安装
    const char* literal = "安装";
    ASSERT_EQ(strlen(literal), sizeof expected);
    EXPECT_EQ(memcmp(literal, expected, sizeof expected), 0);
}

namespace {

// What a 12 px font of the given face draws for 路径 and 快捷方式, words whose
// strokes Wine's fallback for 宋体 loses, as the labels and the edit box ask.
std::vector<uint32_t> Drawn(const char* faceName) {
    const int width = 80, height = 16;
    LOGFONTA wanted{};
    wanted.lfHeight = -12;
    wanted.lfWeight = FW_NORMAL;
    wanted.lfCharSet = GB2312_CHARSET;
    lstrcpynA(wanted.lfFaceName, faceName, LF_FACESIZE);
    ExUi::FontOwner font(CreateFontIndirectA(&wanted));
    ExUi::MemoryDcOwner dc(CreateCompatibleDC(nullptr));
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    ExUi::BitmapOwner bitmap(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (font.get() == nullptr || dc.get() == nullptr || bits == nullptr) return {};
    SelectionScope selectedBitmap(dc.get(), bitmap.get());
    SelectionScope selectedFont(dc.get(), font.get());
    PatBlt(dc.get(), 0, 0, width, height, WHITENESS);
    TextOutA(dc.get(), 0, 0, "路径快捷方式", 12);
    GdiFlush();
    const uint32_t* pixels = static_cast<const uint32_t*>(bits);
    return std::vector<uint32_t>(pixels, pixels + width * height);
}

}  // namespace

// 宋体 is not installed under Wine, so the bench's prefix answers it, its
// relatives and the dialog fonts with the face whose bitmap strikes draw 12 px
// crisply: each draws exactly what that face draws.
TEST(Bench, SongTiAndTheDialogFontsDrawInTheSharpFace) {
    const std::vector<uint32_t> sharp = Drawn("WenQuanYi Zen Hei Sharp");
    ASSERT_FALSE(sharp.empty());
    ASSERT_TRUE(Drawn("WenQuanYi Zen Hei") != sharp) << "the words cannot tell the two faces apart";
    for (const char* asked : {"宋体", "SimSun", "新宋体", "NSimSun", "MS Shell Dlg", "MS Shell Dlg 2"}) {
        EXPECT_TRUE(Drawn(asked) == sharp) << asked << " draws in another face";
    }
}
