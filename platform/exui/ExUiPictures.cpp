// Pictures of the skin: 32-bit BMP resources with straight alpha, composed by
// hand into a DIB so that nothing beyond GDI is needed.
#include <windows.h>

#include <cstring>

#include "platform/exui/ExUiInternal.h"

namespace ExUi {

namespace {

Text ResourceNameOf(const Text& fileName) {
    Text name = fileName;
    for (char& c : name) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        else if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) c = '_';
    }
    return name;
}

BITMAPINFO TopDownInfo(int32_t width, int32_t height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

uint32_t Mix(uint32_t over, uint32_t under, uint32_t alpha) {
    uint32_t result = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        uint32_t top = (over >> shift) & 0xFF;
        uint32_t bottom = (under >> shift) & 0xFF;
        result |= ((top * alpha + bottom * (255 - alpha) + 127) / 255) << shift;
    }
    return result | 0xFF000000u;
}

}  // namespace

Truth LoadPicture(HMODULE module, const Text& fileName, Picture& picture, Text& error) {
    error = "图片 " + fileName + " ";
    HRSRC resource = FindResourceA(module, ResourceNameOf(fileName).c_str(), RT_RCDATA);
    HGLOBAL loaded = resource != nullptr ? LoadResource(module, resource) : nullptr;
    const auto* bytes = static_cast<const uint8_t*>(loaded != nullptr ? LockResource(loaded) : nullptr);
    if (bytes == nullptr) {
        error += "不在程序资源中";
        return 0;
    }
    size_t size = SizeofResource(module, resource);
    BITMAPFILEHEADER file;
    BITMAPINFOHEADER header;
    if (size < sizeof file + sizeof header) {
        error += "不完整";
        return 0;
    }
    memcpy(&file, bytes, sizeof file);
    memcpy(&header, bytes + sizeof file, sizeof header);
    int32_t width = header.biWidth;
    int32_t rows = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    if (file.bfType != 0x4D42 || header.biSize != sizeof header || header.biBitCount != 32 ||
        header.biCompression != BI_RGB || header.biPlanes != 1 || width <= 0 || rows <= 0 ||
        width > 4096 || rows > 4096) {
        error += "不是 32 位 BMP";
        return 0;
    }
    size_t pixelBytes = static_cast<size_t>(width) * rows * 4;
    if (file.bfOffBits > size || size - file.bfOffBits < pixelBytes) {
        error += "不完整";
        return 0;
    }
    picture.Width = width;
    picture.Height = rows;
    picture.Pixels.resize(static_cast<size_t>(width) * rows);
    const uint8_t* pixels = bytes + file.bfOffBits;
    for (int32_t row = 0; row < rows; ++row) {
        // Stored bottom-up unless the height is negative.
        int32_t sourceRow = header.biHeight > 0 ? rows - 1 - row : row;
        memcpy(&picture.Pixels[static_cast<size_t>(row) * width],
               pixels + static_cast<size_t>(sourceRow) * width * 4, static_cast<size_t>(width) * 4);
    }
    error.clear();
    return 1;
}

Surface::Surface(int32_t width, int32_t height)
    : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1) {
    BITMAPINFO info = TopDownInfo(width_, height_);
    void* bits = nullptr;
    dc_.reset(CreateCompatibleDC(nullptr));
    bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!dc_.valid() || !bitmap_.valid()) return;
    bits_ = static_cast<uint32_t*>(bits);
    previous_ = SelectObject(dc_.get(), bitmap_.get());
}

Surface::~Surface() {
    if (previous_ != nullptr) SelectObject(dc_.get(), previous_);
}

void Surface::CopyFrom(const Picture& source, int32_t left, int32_t top, int32_t first, int32_t end) {
    if (bits_ == nullptr) return;
    GdiFlush();
    if (first < 0) first = 0;
    if (end > width_) end = width_;
    for (int32_t y = 0; y < height_; ++y) {
        for (int32_t x = first; x < end; ++x) {
            int32_t sx = left + x;
            int32_t sy = top + y;
            bool inside = sx >= 0 && sy >= 0 && sx < source.Width && sy < source.Height;
            bits_[y * width_ + x] = inside ? source.Pixels[sy * source.Width + sx] | 0xFF000000u : 0xFF000000u;
        }
    }
}

void Surface::Blend(const Picture& picture, int32_t opacity, int32_t first, int32_t end) {
    if (bits_ == nullptr || picture.Width <= 0 || picture.Height <= 0) return;
    GdiFlush();
    if (first < 0) first = 0;
    if (end > width_) end = width_;
    for (int32_t y = 0; y < height_; ++y) {
        // A picture taller than its control is sampled across its whole height.
        const uint32_t* sourceRow = &picture.Pixels[(y * picture.Height / height_) * picture.Width];
        for (int32_t x = first; x < end; ++x) {
            uint32_t pixel = sourceRow[x * picture.Width / width_];
            uint32_t alpha = (pixel >> 24) * static_cast<uint32_t>(opacity) / 255;
            uint32_t& target = bits_[y * width_ + x];
            target = Mix(pixel, target, alpha);
        }
    }
}

void Surface::ShowOn(HDC target, const RECT& box) const {
    if (bits_ == nullptr) return;
    GdiFlush();
    BitBlt(target, box.left, box.top, box.right - box.left, box.bottom - box.top, dc_.get(), box.left, box.top,
           SRCCOPY);
}

void ShowPicture(HDC target, const Picture& picture) {
    BITMAPINFO info = TopDownInfo(picture.Width, picture.Height);
    SetDIBitsToDevice(target, 0, 0, picture.Width, picture.Height, 0, 0, 0, picture.Height,
                      picture.Pixels.data(), &info, DIB_RGB_COLORS);
}

}  // namespace ExUi
