/*
 * Checks digests, random bytes, Base64 and gzip against known results and against input they must
 * refuse.
 */
#include "engine/crypto/Base64.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/Gzip.h"
#include "engine/crypto/SecureRandom.h"

#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora {
namespace {

TEST(Digest, MatchesThePublishedVectors) {
    EXPECT_EQ(Digest::ToHex(Digest::Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Digest::ToHex(Digest::Sha256({})), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Digest::ToHex(Digest::HmacSha256(AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

// Small requests share a page of random bytes: across its refills no byte may be given out twice.
TEST(SecureRandom, GivesNoValueTwiceOfSmallOrLargeRequests) {
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        // Alternating 16 and 7 bytes draws 11,500 in all and keeps shifting where a request falls
        // within the shared page.
        EXPECT_TRUE(seen.insert(SecureRandom::NextHex(i % 2 == 0 ? 16 : 7)).second);
    }
    EXPECT_TRUE(seen.insert(SecureRandom::NextHex(100)).second);
    EXPECT_EQ(SecureRandom::NextHex(100).size(), 200);
}

TEST(SecureRandom, AForkedChildDrawsBytesOfItsOwn) {
    // Drawing before the fork fills the shared bytes, which the child then inherits; without this
    // the test could pass even if both went on from the same copy.
    SecureRandom::NextHex(16);
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = fork();
    if (child == 0) {
        const std::string drawn = SecureRandom::NextHex(16);
        // Leaves without the exit handlers and test reporting that belong to the parent.
        _exit(write(pipe[1], drawn.data(), drawn.size()) == ssize_t(drawn.size()) ? 0 : 1);
    }
    // 16 bytes make 32 hexadecimal digits.
    std::string childs(32, ' ');
    ASSERT_EQ(read(pipe[0], childs.data(), childs.size()), ssize_t(childs.size()));
    waitpid(child, nullptr, 0);
    close(pipe[0]);
    close(pipe[1]);

    EXPECT_NE(childs, SecureRandom::NextHex(16));
}

TEST(Base64, KeepsEveryLengthAndRefusesOtherText) {
    for (const auto& [plain, encoded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(Base64::Encode(AsBytes(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), ToBytes(plain));
    }
    // Blanks and line breaks are skipped. The texts below are refused for missing or excess
    // padding, data after the padding, or characters outside the standard alphabet.
    EXPECT_EQ(Base64::Decode(" Zm\n9v\n"), ToBytes("foo"));
    for (const char* text : {"Zg", "Z===", "Zg==Zm9v", "<h1>", "Zm9-", "Zm9v----"}) {
        EXPECT_THROW(Base64::Decode(text), std::invalid_argument) << text;
    }
}

TEST(Gzip, UnpacksOnlyWholeDataWithinTheLimit) {
    const Bytes plain(200'000, 'a');
    Bytes packed = Gzip::Compress(plain);
    EXPECT_EQ(Gzip::Decompress(packed, plain.size()), plain);
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress({})), Bytes());

    // The limit is inclusive: exactly 200,000 bytes pass above, and one less throws.
    EXPECT_THROW(Gzip::Decompress(packed, plain.size() - 1), std::runtime_error);
    EXPECT_THROW(Gzip::Decompress(ByteView(packed).first(packed.size() - 1)), std::runtime_error);
    // Comes last because it spoils the packed data. A flipped bit either breaks the compressed
    // stream or fails the checksum that gzip stores at its end.
    packed[packed.size() / 2] ^= 1;
    EXPECT_THROW(Gzip::Decompress(packed), std::runtime_error);
}

} // namespace
} // namespace velmora
