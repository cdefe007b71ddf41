// Names of members whose header carries a Unicode name (flag 0x200): the name
// field holds the ANSI name, a zero byte, then the Unicode name in the format's
// compact encoding, which borrows bytes from the ANSI name where they agree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace rar {

// Decodes the part after the zero byte against the ANSI part. A damaged
// encoding ends the name where it breaks off; the result never exceeds
// kMaxDecodedName characters.
std::u16string DecodeUnicodeName(const std::string& ansiName, const uint8_t* encoded,
                                 size_t encodedSize);

// A name field with the flag but no zero byte holds the name in UTF-8.
std::u16string DecodeUtf8Name(const std::string& name);

constexpr size_t kMaxDecodedName = 2048;

}  // namespace rar
