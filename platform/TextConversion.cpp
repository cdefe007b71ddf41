#include "platform/TextConversion.h"

#include <windows.h>

#include <cstring>

std::wstring WideText(const Text& text) {
    if (text.empty()) return std::wstring();
    int length = MultiByteToWideChar(kGbkCodePage, 0, text.data(), static_cast<int>(text.size()),
                                     nullptr, 0);
    if (length <= 0) return std::wstring();
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(kGbkCodePage, 0, text.data(), static_cast<int>(text.size()), &wide[0],
                        length);
    return wide;
}

Text GbkFromUtf8(const char* bytes, int size) {
    if (size >= 3 && std::memcmp(bytes, "\xEF\xBB\xBF", 3) == 0) {
        bytes += 3;
        size -= 3;
    }
    if (size <= 0) return Text();
    int wideLength = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes, size, nullptr, 0);
    if (wideLength <= 0) return Text();
    std::wstring wide(wideLength, L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes, size, &wide[0], wideLength);
    BOOL usedDefault = FALSE;
    int length = WideCharToMultiByte(kGbkCodePage, 0, wide.data(), wideLength, nullptr, 0,
                                     nullptr, &usedDefault);
    if (length <= 0 || usedDefault) return Text();
    Text text(length, '\0');
    WideCharToMultiByte(kGbkCodePage, 0, wide.data(), wideLength, &text[0], length, nullptr,
                        nullptr);
    return text;
}
