/*
 * Turns stored member names into UTF-16, either from a compact encoding that borrows characters
 * from the ANSI name or from UTF-8. Neither decoder reports an error: the compact one returns what
 * it has when its input runs out, and the UTF-8 one writes "?" for a byte it cannot use. Both stop
 * taking input once the result has reached kMaxDecodedName units.
 */
#include "unrar/format/UnicodeName.h"

namespace rar {

// The data is one high byte shared by the whole name, then groups of a flag byte and the items it
// describes. A flag byte holds four 2-bit codes, highest first. For example, 04 40 10 sets the
// high byte to 0x0400, the first code is 1, and the item 10 gives 0x0410.
std::u16string DecodeUnicodeName(const std::string& ansiName, const uint8_t* encoded,
                                 size_t encodedSize) {
    std::u16string name;
    if (encodedSize == 0) return name;
    size_t pos = 0;
    const char16_t highByte = char16_t(encoded[pos++] << 8);
    unsigned flags = 0;
    int flagBits = 0;
    while (pos < encodedSize && name.size() < kMaxDecodedName) {
        if (flagBits == 0) {
            flags = encoded[pos++];
            flagBits = 8;
            if (pos >= encodedSize) break;
        }
        switch (flags >> 6 & 3) {
            case 0:
                name.push_back(char16_t(encoded[pos++]));
                break;
            case 1:
                name.push_back(char16_t(encoded[pos++] | highByte));
                break;
            case 2:
                // Half a character at the end is dropped.
                if (pos + 1 >= encodedSize) return name;
                name.push_back(char16_t(encoded[pos] | encoded[pos + 1] << 8));
                pos += 2;
                break;
            default: {
                // A run taken from the ANSI name, optionally shifted by a correction.
                unsigned length = encoded[pos++];
                // The top bit says that a correction byte follows; the other seven hold the length
                // less 2, so 0x83 is a corrected run of 5.
                bool corrected = (length & 0x80) != 0;
                uint8_t correction = 0;
                if (corrected) {
                    if (pos >= encodedSize) return name;
                    correction = encoded[pos++];
                }
                for (length = (length & 0x7F) + 2; length > 0 && name.size() < kMaxDecodedName;
                     --length) {
                    // The run is read at the position being written, so both names must line up
                    // character by character. Running past the ANSI name ends the decoding.
                    size_t at = name.size();
                    if (at >= ansiName.size()) return name;
                    uint8_t ansi = uint8_t(ansiName[at]);
                    // The sum wraps within 8 bits before the high byte is added: 0xF0 + 0x20 gives
                    // 0x10.
                    name.push_back(corrected ? char16_t(uint8_t(ansi + correction) | highByte)
                                             : char16_t(ansi));
                }
                break;
            }
        }
        // Moves the next code into the top two bits.
        flags = (flags << 2) & 0xFF;
        flagBits -= 2;
    }
    return name;
}

std::u16string DecodeUtf8Name(const std::string& name) {
    std::u16string wide;
    for (size_t i = 0; i < name.size() && wide.size() < kMaxDecodedName;) {
        uint8_t lead = uint8_t(name[i]);
        // The count of continuation bytes comes from the lead byte's top bits: 0xC3 >> 5 is 6, so
        // one follows. A stray continuation byte gives -1.
        int extra = lead < 0x80 ? 0
                    : (lead >> 5) == 6 ? 1
                    : (lead >> 4) == 14 ? 2
                    : (lead >> 3) == 30 ? 3
                                        : -1;
        if (extra < 0 || i + size_t(extra) >= name.size()) {
            wide.push_back(u'?');  // not UTF-8: keep the position, lose the byte
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte. For C3 A9 the mask is 0x1F, leaving 3, and 3 <<
        // 6 | 0x29 is 0xE9.
        uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            uint8_t next = uint8_t(name[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            code = code << 6 | (next & 0x3F);
        }
        if (!valid || code > 0x10FFFF) {
            wide.push_back(u'?');
            // Only the lead byte is skipped, so a valid character right after it is still decoded.
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            // Beyond 16 bits a character takes a surrogate pair: 0x1F600 becomes 0xF600, then
            // 0xD83D and 0xDE00.
            code -= 0x10000;
            wide.push_back(char16_t(0xD800 | code >> 10));
            wide.push_back(char16_t(0xDC00 | (code & 0x3FF)));
        } else {
            wide.push_back(char16_t(code));
        }
        i += size_t(extra) + 1;
    }
    return wide;
}

}  // namespace rar
