/*
 * Checks text helpers on input where counting bytes or single units would go wrong: accents,
 * emoji, rare characters, malformed bytes and dotted paths.
 */
#include "core/extensions/StringExtensions.h"

namespace velmora {
namespace {

using Texts = std::vector<std::string>;

TEST(StringExtensions, CuttingAndReversingKeepCodePointsWhole) {
    EXPECT_EQ(Chunked("0123456789", 4), (Texts{"0123", "4567", "89"}));
    // Size counts UTF-16 units: the emoji takes two and would make four, so it moves on whole.
    // With size 1 it still stays in one piece.
    EXPECT_EQ(Chunked("éé😀é", 3), (Texts{"éé", "😀é"}));
    EXPECT_EQ(Chunked("😀😀", 1), (Texts{"😀", "😀"}));
    EXPECT_EQ(Chunked("abc", 0), Texts());
    EXPECT_EQ(Reversed("a😀é"), "é😀a");
}

TEST(StringExtensions, TellsScriptsApart) {
    EXPECT_TRUE(ContainsArabic("team مرحبا"));
    EXPECT_TRUE(ContainsHiraganaOrKatakana("Ａ"));
    EXPECT_TRUE(ContainsCJK("한"));
    EXPECT_TRUE(ContainsCJK("𠀀"));
    EXPECT_FALSE(ContainsCJK("かな😀\xFF"));
}

TEST(StringExtensions, ReadsPathsAndAddresses) {
    // Only a dot after the last slash starts an extension.
    EXPECT_EQ(RemoveExtension("a.b/c.d.png"), "a.b/c.d");
    EXPECT_EQ(RemoveExtension("a.b/c"), "a.b/c");
    EXPECT_TRUE(CheckValidURL("HTTPS://example.com/a?b=c"));
    for (const char* address : {"ftp://example.com", "example.com/a", "/a", ""}) {
        EXPECT_FALSE(CheckValidURL(address)) << address;
    }
}

} // namespace
} // namespace velmora
