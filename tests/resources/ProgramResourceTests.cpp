// Reads the version block, manifest and icon group back out of the built
// setup.exe, the way Explorer, the loader and the version API see them.
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Owner.h"
#include "platform/Runtime.h"
#include "platform/SystemLibraries.h"

namespace {

// setup.exe is built into the same folder as this test.
std::string SetupPath() { return OwnExecutableFolder() + "\\setup.exe"; }

// A view into the loaded module, not a copy: it must not be used once the module is freed. Null
// data means the resource was not found.
struct ResourceBytes {
    const unsigned char* data = nullptr;
    DWORD size = 0;
};

ResourceBytes FindBytes(HMODULE module, LPCSTR name, LPCSTR type) {
    HRSRC found = FindResourceA(module, name, type);
    if (!found) return {};
    HGLOBAL loaded = LoadResource(module, found);
    return {static_cast<const unsigned char*>(LockResource(loaded)), SizeofResource(module, found)};
}

class ProgramResources : public ::testing::Test {
protected:
    LoadedModule setup{LoadLibraryExA(SetupPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)};
    void SetUp() override { ASSERT_NE(setup.get(), nullptr) << SetupPath(); }
};

using GetSizeFn = DWORD(WINAPI*)(LPCSTR, LPDWORD);
using GetInfoFn = BOOL(WINAPI*)(LPCSTR, DWORD, DWORD, LPVOID);
using QueryFn = BOOL(WINAPI*)(LPCVOID, LPCSTR, LPVOID*, PUINT);

TEST(ProgramVersion, VersionApiReadsNumbersAndGbkTexts) {
    // version.dll is no known DLL, so it is bound from the system folder only.
    LoadedModule version = LoadSystemLibrary("version.dll");
    ASSERT_NE(version.get(), nullptr);
    auto getSize = BoundFunction<GetSizeFn>(version.get(), "GetFileVersionInfoSizeA");
    auto getInfo = BoundFunction<GetInfoFn>(version.get(), "GetFileVersionInfoA");
    auto query = BoundFunction<QueryFn>(version.get(), "VerQueryValueA");
    ASSERT_TRUE(getSize && getInfo && query);

    const std::string path = SetupPath();
    DWORD ignored = 0;
    DWORD size = getSize(path.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<char> block(size);
    ASSERT_TRUE(getInfo(path.c_str(), 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(query(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(2, 1));
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(2, 1));
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);

    DWORD* translation = nullptr;
    ASSERT_TRUE(query(block.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
    EXPECT_EQ(*translation, MAKELONG(0x0804, 1200));

    // The ANSI API hands the UTF-16 strings back in code page 936, so a text
    // stored in the wrong code page shows up here as other bytes.
    struct Row {
        const char* name;
        const char* expected;
    };
    const Row rows[] = {
        {"FileDescription", "Quillmere安装"}, {"ProductName", "Quillmere安装"}, {"Comments", "Quillmere安装"},
        {"CompanyName", "Brenholt"},          {"FileVersion", "1.2.0.0"},       {"ProductVersion", "1.2.0.0"},
    };
    for (const Row& row : rows) {
        const std::string key = std::string("\\StringFileInfo\\080404b0\\") + row.name;
        char* value = nullptr;
        ASSERT_TRUE(query(block.data(), key.c_str(), reinterpret_cast<void**>(&value), &length)) << row.name;
        EXPECT_STREQ(value, row.expected) << row.name;
    }
}

TEST_F(ProgramResources, ManifestAsksForAdministratorAndCommonControlsSix) {
    ResourceBytes manifest = FindBytes(setup.get(), MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    ASSERT_NE(manifest.data, nullptr);
    const std::string text(reinterpret_cast<const char*>(manifest.data), manifest.size);
    for (const char* part : {"level=\"requireAdministrator\"", "name=\"Microsoft.Windows.Common-Controls\"",
                             "version=\"6.0.0.0\"", "processorArchitecture=\"x86\"",
                             "publicKeyToken=\"6595b64144ccf1df\""}) {
        EXPECT_NE(text.find(part), std::string::npos) << part;
    }
}

#pragma pack(push, 2)
struct GroupIconEntry {
    BYTE width, height, colourCount, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

TEST_F(ProgramResources, IconGroupHoldsTheNineImages) {
    ResourceBytes group = FindBytes(setup.get(), MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(14));
    ASSERT_NE(group.data, nullptr);
    WORD header[3];
    std::memcpy(header, group.data, sizeof header);
    EXPECT_EQ(header[1], 1);  // icons, not cursors
    ASSERT_EQ(header[2], 9);
    ASSERT_GE(group.size, sizeof header + 9 * sizeof(GroupIconEntry));

    struct Expected {
        int size;
        int bits;
    };
    // 0 bits: the image is stored as PNG.
    const Expected expected[] = {{32, 4}, {16, 4}, {48, 8}, {32, 8}, {16, 8}, {48, 32}, {32, 32}, {16, 32}, {256, 0}};
    for (int i = 0; i < 9; ++i) {
        GroupIconEntry entry;
        std::memcpy(&entry, group.data + sizeof header + i * sizeof entry, sizeof entry);
        const Expected& want = expected[i];
        SCOPED_TRACE(testing::Message() << "image " << i << ": " << want.size << " px, " << want.bits << " bits");
        EXPECT_EQ(entry.width, want.size % 256);
        EXPECT_EQ(entry.height, want.size % 256);
        EXPECT_EQ(entry.bitCount, want.bits ? want.bits : 32);

        ResourceBytes image = FindBytes(setup.get(), MAKEINTRESOURCEA(entry.id), MAKEINTRESOURCEA(3));
        ASSERT_NE(image.data, nullptr);
        EXPECT_EQ(image.size, entry.bytes);
        if (want.bits == 0) {
            static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
            ASSERT_GE(image.size, 24u);
            EXPECT_EQ(std::memcmp(image.data, signature, sizeof signature), 0);
            // IHDR holds width and height big-endian right after the signature and chunk head.
            auto bigEndian = [&](int at) {
                return (image.data[at] << 24) | (image.data[at + 1] << 16) | (image.data[at + 2] << 8) |
                       image.data[at + 3];
            };
            EXPECT_EQ(bigEndian(16), 256);
            EXPECT_EQ(bigEndian(20), 256);
        } else {
            BITMAPINFOHEADER info;
            ASSERT_GE(image.size, sizeof info);
            std::memcpy(&info, image.data, sizeof info);
            EXPECT_EQ(info.biSize, sizeof info);
            EXPECT_EQ(info.biWidth, want.size);
            EXPECT_EQ(info.biHeight, want.size * 2);  // colour rows and AND mask
            EXPECT_EQ(info.biBitCount, want.bits);
            const DWORD palette = want.bits <= 8 ? (info.biClrUsed ? info.biClrUsed : 1u << want.bits) : 0;
            const DWORD colourRow = ((want.size * want.bits + 31) / 32) * 4;
            const DWORD maskRow = ((want.size + 31) / 32) * 4;
            EXPECT_EQ(image.size, sizeof info + palette * 4 + (colourRow + maskRow) * want.size);
        }
        // And Windows itself must accept the image as an icon of that size.
        HICON icon = CreateIconFromResourceEx(const_cast<PBYTE>(image.data), image.size, TRUE, 0x00030000,
                                              want.size, want.size, LR_DEFAULTCOLOR);
        EXPECT_NE(icon, nullptr);
        if (icon) DestroyIcon(icon);
    }
}

}  // namespace
