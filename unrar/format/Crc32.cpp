/*
 * Continues a CRC-32 over a buffer in one of two ways that give the same result. On x86 processors
 * with carry-less multiplication, FoldBy4 takes the largest multiple of 16 bytes from buffers of
 * 64 bytes or more; SliceBy8 takes the remainder, or the whole buffer otherwise. Both work on the
 * inverted register, and UpdateCrc32 does the inverting on entry and exit, so the two can follow
 * each other within one call. The lookup tables are built on first use.
 */
#include "unrar/format/Crc32.h"

#if defined(__i386__) || defined(__x86_64__)
#include <immintrin.h>
#define RAR_CRC_FOLDING 1
#endif

namespace rar {
namespace {

struct CrcTables {
    // Table[t][b] is what byte b adds to the register once t more zero bytes have followed it. For
    // example, Table[0][128] is 0xEDB88320: seven shifts bring 128 down to 1, and the eighth
    // shifts that bit out and applies the polynomial.
    uint32_t Table[8][256];

    CrcTables() {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
            Table[0][i] = c;
        }
        // Needs Table[0] complete, because the lookup by low byte can hit any of its entries.
        for (uint32_t i = 0; i < 256; ++i)
            for (int t = 1; t < 8; ++t)
                Table[t][i] = (Table[t - 1][i] >> 8) ^ Table[0][Table[t - 1][i] & 0xFF];
    }
};

const CrcTables& Tables() {
    static const CrcTables tables;
    return tables;
}

uint32_t LoadLittle32(const uint8_t* p) {
    // Assembling single bytes works at any alignment and on any byte order.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The table method on the inverted register, as the folding method leaves it.
uint32_t SliceBy8(uint32_t crc, const uint8_t* p, size_t size) {
    const auto& t = Tables().Table;
    for (; size >= 8; size -= 8, p += 8) {
        // The register covers four bytes, so it mixes only with the first four. The first byte has
        // seven more behind it and uses t[7]; the last has none and uses t[0].
        uint32_t low = LoadLittle32(p) ^ crc;
        uint32_t high = LoadLittle32(p + 4);
        crc = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^
              t[4][low >> 24] ^ t[3][high & 0xFF] ^ t[2][(high >> 8) & 0xFF] ^
              t[1][(high >> 16) & 0xFF] ^ t[0][high >> 24];
    }
    for (; size > 0; --size, ++p) crc = (crc >> 8) ^ t[0][(crc ^ *p) & 0xFF];
    return crc;
}

#ifdef RAR_CRC_FOLDING
// Carry-less multiplication folds 64 bytes a step, then a Barrett reduction
// gives the 32-bit remainder (the method of Intel's paper "Fast CRC Computation
// for Generic Polynomials Using PCLMULQDQ", with its constants for this
// polynomial). `size` is at least 64 and a multiple of 16.
__attribute__((target("pclmul,sse2"))) uint32_t FoldBy4(uint32_t crc, const uint8_t* p,
                                                         size_t size) {
    // k1k2 carries a lane forward by 64 bytes, k3k4 by 16.
    const __m128i k1k2 = _mm_set_epi64x(0x01c6e41596, 0x0154442bd4);
    const __m128i k3k4 = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);
    const __m128i k5 = _mm_set_epi64x(0, 0x0163cd6124);
    const __m128i polyMu = _mm_set_epi64x(0x01f7011641, 0x01db710641);
    const __m128i low32 = _mm_setr_epi32(-1, 0, -1, 0);
// Macros, not helpers: a vector argument would change the 32-bit calling convention.
#define RAR_LOAD(at) _mm_loadu_si128(reinterpret_cast<const __m128i*>(at))
#define RAR_FOLD(x, k, next)                                                                \
    _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x11), _mm_clmulepi64_si128(x, k, 0x00)), \
                  next)

    // The running CRC enters through the first four bytes, as it does in the table method.
    __m128i x1 = _mm_xor_si128(RAR_LOAD(p), _mm_cvtsi32_si128(int(crc)));
    __m128i x2 = RAR_LOAD(p + 16), x3 = RAR_LOAD(p + 32), x4 = RAR_LOAD(p + 48);
    // Four independent lanes advance together. With size 160, 96 bytes remain after the first
    // load, one step leaves 32, and the single-lane loop below takes them in two folds.
    for (p += 64, size -= 64; size >= 64; p += 64, size -= 64) {
        x1 = RAR_FOLD(x1, k1k2, RAR_LOAD(p));
        x2 = RAR_FOLD(x2, k1k2, RAR_LOAD(p + 16));
        x3 = RAR_FOLD(x3, k1k2, RAR_LOAD(p + 32));
        x4 = RAR_FOLD(x4, k1k2, RAR_LOAD(p + 48));
    }
    // The lanes lie 16 bytes apart in the data, so they must be merged in this order.
    x1 = RAR_FOLD(x1, k3k4, x2);
    x1 = RAR_FOLD(x1, k3k4, x3);
    x1 = RAR_FOLD(x1, k3k4, x4);
    for (; size >= 16; p += 16, size -= 16) x1 = RAR_FOLD(x1, k3k4, RAR_LOAD(p));

    // 128 bits to 64, then to 32.
    __m128i x = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k3k4, 0x10));
    x = _mm_xor_si128(_mm_srli_si128(x, 4), _mm_clmulepi64_si128(_mm_and_si128(x, low32), k5, 0x00));
    __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x, low32), polyMu, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, low32), polyMu, 0x00);
    // The remainder ends up in the second 32-bit lane, hence the shift by four bytes.
    return uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(_mm_xor_si128(x, t), 4)));
#undef RAR_LOAD
#undef RAR_FOLD
}

bool HasCarrylessMultiply() {
    // FoldBy4 is compiled for these instructions whatever the build targets, so it may run only
    // after this check.
    static const bool has = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse2");
    return has;
}
#endif

}  // namespace

uint32_t UpdateCrc32(uint32_t crc, const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    // Undoes the inversion at the end of the previous call, which is what lets pieces be chained;
    // a starting 0 becomes 0xFFFFFFFF.
    crc = ~crc;
#ifdef RAR_CRC_FOLDING
    if (size >= 64 && HasCarrylessMultiply()) {
        // For size 100 this gives 96, and the last 4 bytes go to the tables.
        size_t folded = size & ~size_t(15);
        crc = FoldBy4(crc, p, folded);
        p += folded;
        size -= folded;
    }
#endif
    return ~SliceBy8(crc, p, size);
}

}  // namespace rar
