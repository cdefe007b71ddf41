// The CRC-32 of the archive format (the zip polynomial, reflected), computed
// eight bytes at a step so that checking a member costs little next to copying it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rar {

// Continues `crc` over `size` bytes; start with 0 and feed the pieces in order.
uint32_t UpdateCrc32(uint32_t crc, const void* data, size_t size);

// A header's check value: the low 16 bits of the CRC-32 of its bytes.
inline uint16_t HeaderCrc(const void* data, size_t size) {
    return static_cast<uint16_t>(UpdateCrc32(0, data, size) & 0xFFFF);
}

}  // namespace rar
