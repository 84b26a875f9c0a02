/*
 * Builds compressed and protected files in memory and reads them back through the blocking and the
 * asynchronous helpers, whole, unprotected and cut short.
 */
#include "app/content/ByteArrayUtils.h"

#include "services/native/RoRaz.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace ByteArrayUtils;

// Protection goes on after compression, because reading takes it off before it decompresses.
Bytes Protected(ByteView data) {
    return RoRaz::Process(data, "a", "b", "c", "d", "e");
}

TEST(ByteArrayUtils, ReadsBackAContentFile) {
    const Bytes content(3000, 'x');
    const Bytes file = Protected(CompressedCopy(content));

    EXPECT_EQ(DecraptedAndDecompressedCopyAsync(file, "rooms")->Result(), content);
    // Sizes are logged in whole kB, rounded down: 3000 bytes read as 2kB.
    EXPECT_TRUE(test::Logged("Decrapted and decompressed rooms from 0kB to 2kB"));
    EXPECT_EQ(DecompressedCopyAsync(CompressedCopy({}))->Result(), Bytes());
}

TEST(ByteArrayUtils, BrokenProtectionGivesNothingAndBrokenGzipThrows) {
    Bytes compressed = CompressedCopy(Bytes(3000, 'x'));
    EXPECT_FALSE(DecraptedAndDecompressedCopy(compressed, "unprotected"));

    // Losing the last byte cuts the gzip trailer, while the protection put on afterwards stays
    // intact. The asynchronous form throws from Result.
    compressed.pop_back();
    EXPECT_THROW(DecraptedAndDecompressedCopy(Protected(compressed), "cut"), std::runtime_error);
    EXPECT_THROW(DecraptedAndDecompressedCopyAsync(Protected(compressed), "cut")->Result(), std::runtime_error);
}

TEST(ByteArrayUtils, TheDigestKeepsItsLeadingZero) {
    EXPECT_EQ(GetMD5(AsBytes("a")), "0cc175b9c0f1b6a831c399e269772661");
}

} // namespace
} // namespace velmora
