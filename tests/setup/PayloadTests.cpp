// The payload that setup carries is the archive given to the build, whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "setup/Payload.h"

namespace {

TEST(PayloadTest, CarriesTheArchiveByteForByte) {
    std::ifstream file(PAYLOAD_ARCHIVE, std::ios::binary);
    ASSERT_TRUE(file.good()) << PAYLOAD_ARCHIVE;
    std::vector<unsigned char> archive((std::istreambuf_iterator<char>(file)),
                                       std::istreambuf_iterator<char>());
    ASSERT_EQ(archive.size(), kPayloadSize);
    EXPECT_TRUE(std::equal(archive.begin(), archive.end(), kPayload));
    // A RAR 4.x archive begins with its marker block.
    const unsigned char marker[] = {'R', 'a', 'r', '!', 0x1A, 0x07, 0x00};
    ASSERT_GE(kPayloadSize, sizeof marker);
    EXPECT_TRUE(std::equal(marker, marker + sizeof marker, kPayload));
}

}  // namespace
