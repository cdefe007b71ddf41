// The block layout of RAR 1.5 to 4.x archives, shared by the reader and the
// archive writer: every block starts with HEAD_CRC, HEAD_TYPE, HEAD_FLAGS and
// HEAD_SIZE, all little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace rar {

constexpr uint8_t kMarker[7] = {0x52, 0x61, 0x72, 0x21, 0x1A, 0x07, 0x00};

constexpr uint8_t kMarkerBlock = 0x72;
constexpr uint8_t kArchiveBlock = 0x73;
constexpr uint8_t kFileBlock = 0x74;
constexpr uint8_t kServiceBlock = 0x7A;  // laid out as a file header
constexpr uint8_t kEndBlock = 0x7B;

constexpr size_t kBaseHeaderSize = 7;
constexpr size_t kArchiveHeaderSize = 13;
// Up to and including ATTR; the 64-bit size halves and the name follow.
constexpr size_t kFileHeaderFixedSize = 32;

// HEAD_FLAGS of any block.
constexpr uint16_t kLongBlock = 0x8000;  // an ADD_SIZE field follows HEAD_SIZE
constexpr uint16_t kSkipIfUnknown = 0x4000;

// HEAD_FLAGS of the archive header.
constexpr uint16_t kArchiveVolume = 0x0001;
constexpr uint16_t kArchiveComment = 0x0002;
constexpr uint16_t kArchiveEncryptedHeaders = 0x0080;

// HEAD_FLAGS of a file header.
constexpr uint16_t kFileSplitBefore = 0x0001;
constexpr uint16_t kFileSplitAfter = 0x0002;
constexpr uint16_t kFileEncrypted = 0x0004;
constexpr uint16_t kFileSolid = 0x0010;
constexpr uint16_t kFileDictionaryMask = 0x00E0;
constexpr uint16_t kFileDirectory = 0x00E0;  // all dictionary bits set
constexpr uint16_t kFileLarge = 0x0100;      // HIGH_PACK_SIZE and HIGH_UNP_SIZE present
constexpr uint16_t kFileUnicodeName = 0x0200;
constexpr uint16_t kFileSalt = 0x0400;
constexpr uint16_t kFileExtendedTime = 0x1000;

constexpr uint8_t kMethodStore = 0x30;

constexpr uint8_t kHostMsDos = 0;
constexpr uint8_t kHostWin32 = 2;
constexpr uint8_t kHostUnix = 3;
constexpr uint8_t kHostMacOs = 4;
constexpr uint8_t kHostBeOs = 5;

// Windows file attributes as the header stores them.
constexpr uint32_t kAttributeReadOnly = 0x01;
constexpr uint32_t kAttributeDirectory = 0x10;
constexpr uint32_t kAttributeArchive = 0x20;

inline uint16_t Little16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
inline uint32_t Little32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

inline void PutLittle16(std::string& out, uint16_t value) {
    out.push_back(char(value & 0xFF));
    out.push_back(char(value >> 8));
}
inline void PutLittle32(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(char((value >> shift) & 0xFF));
}

}  // namespace rar
