#include "platform/Text.h"

#include <cstring>

namespace {

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool MatchesAt(const Text& text, size_t pos, const Text& sought, TextCase textCase) {
    if (text.size() - pos < sought.size()) return false;
    size_t i = 0;
    while (i < sought.size()) {
        size_t len = CharacterLength(sought, i);
        if (len == 2 || textCase == TextCase::Exact) {
            if (std::memcmp(text.data() + pos + i, sought.data() + i, len) != 0) return false;
        } else if (FoldAscii(text[pos + i]) != FoldAscii(sought[i])) {
            return false;
        }
        i += len;
    }
    return true;
}

// 0-based offset of the first match at a character boundary at or after `from`.
size_t FindFrom(const Text& text, const Text& sought, size_t from, TextCase textCase) {
    if (sought.empty()) return Text::npos;
    for (size_t pos = 0; pos < text.size(); pos += CharacterLength(text, pos)) {
        if (pos >= from && MatchesAt(text, pos, sought, textCase)) return pos;
    }
    return Text::npos;
}

// `len` must come from CharLength at the same `pos`; a length of 2 guarantees that the second byte
// exists.
bool IsSpaceAt(const Text& text, size_t pos, size_t len) {
    if (len == 1) return text[pos] == ' ';
    return static_cast<unsigned char>(text[pos]) == 0xA1 &&
           static_cast<unsigned char>(text[pos + 1]) == 0xA1;
}

}  // namespace

int32_t TextLength(const Text& text) { return static_cast<int32_t>(text.size()); }

size_t CharacterLength(const Text& text, size_t pos) {
    return static_cast<unsigned char>(text[pos]) >= 0x80 && pos + 1 < text.size() ? 2 : 1;
}

int32_t LastSeparator(const Text& path) {
    int32_t last = -1;
    for (size_t pos = 0; pos < path.size(); pos += CharacterLength(path, pos)) {
        if (path[pos] == '\\') last = static_cast<int32_t>(pos);
    }
    return last;
}

Text LeftText(const Text& text, int32_t count) {
    if (count <= 0) return Text();
    return text.substr(0, static_cast<size_t>(count));
}

Text RightText(const Text& text, int32_t count) {
    if (count <= 0) return Text();
    size_t n = static_cast<size_t>(count);
    return n >= text.size() ? text : text.substr(text.size() - n);
}

int32_t FindText(const Text& text, const Text& sought, int32_t start, TextCase textCase) {
    // A start of 1 or less, negative ones included, searches from the first byte.
    size_t from = start > 1 ? static_cast<size_t>(start) - 1 : 0;
    size_t pos = FindFrom(text, sought, from, textCase);
    return pos == Text::npos ? -1 : static_cast<int32_t>(pos) + 1;
}

Text LowerCaseText(const Text& text) {
    Text result = text;
    for (size_t pos = 0; pos < result.size(); pos += CharacterLength(result, pos)) {
        if (CharacterLength(result, pos) == 1) result[pos] = FoldAscii(result[pos]);
    }
    return result;
}

Text FullWidthText(const Text& text) {
    Text result;
    result.reserve(text.size() * 2);
    for (size_t pos = 0; pos < text.size();) {
        size_t len = CharacterLength(text, pos);
        unsigned char c = static_cast<unsigned char>(text[pos]);
        if (len == 1 && c >= 0x20 && c <= 0x7E) {
            if (c == ' ') {
                result += "\xA1\xA1";
            } else if (c == '~') {
                result += "\xA1\xAB";
            } else {
                result += '\xA3';
                result += static_cast<char>(c + 0x80);
            }
        } else {
            result.append(text, pos, len);
        }
        pos += len;
    }
    return result;
}

Text ReplaceText(const Text& text, const Text& sought, const Text& replacement, TextCase textCase) {
    if (sought.empty()) return text;
    Text result;
    size_t pos = 0;
    while (pos < text.size()) {
        if (MatchesAt(text, pos, sought, textCase)) {
            result += replacement;
            pos += sought.size();
        } else {
            size_t len = CharacterLength(text, pos);
            result.append(text, pos, len);
            pos += len;
        }
    }
    return result;
}

std::vector<Text> SplitText(const Text& text, const Text& separator) {
    std::vector<Text> pieces;
    if (text.empty()) return pieces;
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    size_t begin = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        if (MatchesAt(text, pos, separator, TextCase::Exact)) {
            pieces.push_back(text.substr(begin, pos - begin));
            pos += separator.size();
            begin = pos;
        } else {
            pos += CharacterLength(text, pos);
        }
    }
    if (begin < text.size()) pieces.push_back(text.substr(begin));
    return pieces;
}

Text TrimSpaces(const Text& text) {
    size_t begin = 0;
    size_t end = 0;  // one past the last character that is not a space
    bool leading = true;
    for (size_t pos = 0; pos < text.size();) {
        size_t len = CharacterLength(text, pos);
        bool space = IsSpaceAt(text, pos, len);
        if (leading && space) {
            begin = pos + len;
        } else {
            leading = false;
            if (!space) end = pos + len;
        }
        pos += len;
    }
    return end > begin ? text.substr(begin, end - begin) : Text();
}

Text SpaceText(int32_t count) { return count > 0 ? Text(static_cast<size_t>(count), ' ') : Text(); }

Text BytesToText(const void* bytes, size_t size) {
    if (bytes == nullptr) return Text();
    const char* chars = static_cast<const char*>(bytes);
    const void* zero = std::memchr(chars, 0, size);
    return Text(chars, zero ? static_cast<const char*>(zero) - chars : size);
}
