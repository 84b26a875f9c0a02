/*
 * Feeds short strings to Unicode's functions and to cultures looked up by name, and compares the
 * results with fixed expected values. The tests share no state, so each can run alone. Limits
 * count UTF-16 units, while positions count UTF-8 bytes in a plain string and code points in a
 * decoded one.
 */
#include "engine/text/Unicode.h"
#include "engine/text/Culture.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Unicode, IllFormedBytesBecomeReplacementCharacters) {
    // FF can never begin a sequence and gives one replacement character; E3 81 lacks the third
    // byte it calls for and gives one for both bytes.
    EXPECT_EQ(Unicode::Decode("a\xFF\xE3\x81"), U"a\uFFFD\uFFFD");
    EXPECT_EQ(Unicode::Encode(std::u32string{0xD800, 0x110000}), "\uFFFD\uFFFD");
}

TEST(Unicode, Utf16LimitsNeverSplitAPair) {
    EXPECT_EQ(Unicode::Utf16Length("aあ😀"), 4);
    // The emoji needs units 3 and 4, so a limit of 3 drops it whole and leaves two units.
    EXPECT_EQ(Unicode::Utf16Prefix("aあ😀", 3), "aあ");
    EXPECT_EQ(Unicode::Utf16Prefix("aあ😀", 4), "aあ😀");
}

TEST(Unicode, APrintableTextLeavesOutControlsAndIllFormedBytesAndStopsAtItsLimit) {
    EXPECT_EQ(Unicode::Printable("Ann\x1b[2J\r\n\t\x7f\u0085e", 30), "Ann[2Je");
    EXPECT_EQ(Unicode::Printable("one\ntwo\r", 30, true), "one\ntwo");
    // The literal is in two parts because a b straight after \xfe would be read as another hex
    // digit.
    EXPECT_EQ(Unicode::Printable("a\xff\xfe"
                                 "b",
                                 30),
              "a\uFFFD\uFFFDb");
    // The text ends at the emoji that does not fit; the b after it would, but is not taken.
    EXPECT_EQ(Unicode::Printable("aあ😀b", 3), "aあ");
    EXPECT_EQ(Unicode::Printable(std::string(10'000, 'x'), 30), std::string(30, 'x'));
}

TEST(Unicode, GraphemesKeepAccentsAndJoinedEmojiTogether) {
    // The e and its accent take 1 + 2 bytes and the joined emoji 4 + 3 + 4, hence 3 and 14; the
    // start and the end of the text count as boundaries too.
    EXPECT_EQ(Unicode::GraphemeBoundaries("e\u0301👩\u200D🍳x"), (std::vector<size_t>{0, 3, 14, 15}));
}

TEST(Unicode, LinesBreakByTheRulesOfTheirLanguage) {
    const struct {
        const char* language;
        const char* text;
        const char* broken;
    } cases[] = {
        {"ja", "その他のセール", "その他の|セール"},
        {"ja", "ショッピングカートにアイテムがあります", "ショッピングカートに|アイテムが|あります"},
        {"ja", "もちろん!まずはガラクタを片づけましょう。", "もちろん!|まずは|ガラクタを|片づけましょう。"},
        {"ja", "眠っているだけ!ほこりの下に", "眠って|いるだけ!|ほこりの|下に"},
        {"", "ちょっと待ってね", "ちょっ|と|待っ|て|ね"},
        {"ko", "웹 스토어에서 결제를 마쳤다면", "웹 |스토어에서 |결제를 |마쳤다면"},
        {"ko", "(보상) 받기", "(보상) |받기"},
        {"zh_hans", "其他优惠", "其|他|优|惠"},
        {"fr", "Plus d'offres", "Plus |d'offres"},
    };
    for (const auto& [language, text, broken] : cases) {
        const std::u32string characters = Unicode::Decode(text);
        std::string pieces;
        size_t begin = 0;
        // A piece is added only when its end is reported, so the text's end must be among the
        // breaks: 5 and 13 give "Plus |d'offres".
        for (size_t end : Unicode::LineBreaks(characters, language)) {
            if (end == 0)
                continue;
            pieces += (pieces.empty() ? "" : "|") + Unicode::Encode(characters.substr(begin, end - begin));
            begin = end;
        }
        EXPECT_EQ(pieces, broken) << language;
    }
}

TEST(Unicode, TrimsEveryKindOfSpace) {
    EXPECT_EQ(Unicode::Trim("\u3000 a b\u00A0\n"), "a b");
    EXPECT_TRUE(Unicode::IsBlank(" \u3000"));
}

TEST(Unicode, APlayersTextLosesWhatHidesOrTurnsItButKeepsWhatShapesEmojiAndScripts) {
    const std::string nul("\0", 1);
    const std::tuple<std::string, std::string, bool> cases[] = {
        {nul, "", true},
        {nul + nul + nul, "", true},
        {"\u200B\u200B\u200B", "", true},
        {"\u200D\u200C\uFE0F", "\u200D\u200C\uFE0F", true},
        {"\u3164\u3164\u3164", "\u3164\u3164\u3164", true},
        {"abc\u202Edef\u202C", "abcdef", false},
        {"\u2066\u05E9\u05DC\u2069 \uFEFFhi", "\u05E9\u05DC hi", false},
        {"👩\u200D🍳 \u2764\uFE0F", "👩\u200D🍳 \u2764\uFE0F", false},
        {"one\ntwo\x1b", "onetwo", false},
    };
    for (const auto& [text, kept, showsNothing] : cases) {
        EXPECT_EQ(Unicode::WithoutHiddenCharacters(text), kept) << text;
        // This asks about the kept text: joiners and Hangul fillers survive the call above, yet
        // alone they show nothing.
        EXPECT_EQ(Unicode::ShowsNothing(kept), showsNothing) << text;
    }
    EXPECT_EQ(Unicode::WithoutHiddenCharacters("one\ntwo", true), "one\ntwo");
}

TEST(Culture, WritesAndSortsLikeItsRegion) {
    EXPECT_EQ(Culture::Find("en_US")->FormatNumber(1234566.5), "1,234,567");
    EXPECT_EQ(Culture::Find("es-ES")->FormatNumber(1500), "1.500");
    EXPECT_EQ(Culture::Find("de-DE")->FormatCurrency(1999.5), "1.999,50\u00A0€");
    EXPECT_EQ(Culture::Find("de-DE")->FormatCurrency(4.99, "USD"), "4,99\u00A0$");
    // Compared by bytes, Ö would come after p.
    EXPECT_LT(Culture::Find("de-DE")->Compare("Österreich", "polen"), 0);
    EXPECT_EQ(Culture::Find("de")->CurrencyCode(), "");
    EXPECT_FALSE(Culture::Find("qq-QQ"));
}

// A race's icon showed the player's place as a bare figure, which read as a count.
TEST(Culture, WritesAPlaceAsItsLanguageDoes) {
    EXPECT_EQ(Culture::Find("en_US")->FormatOrdinal(1), "1st");
    // 12 ends in 2 but does not take "nd", so the last digit alone cannot choose the suffix.
    EXPECT_EQ(Culture::Find("en_US")->FormatOrdinal(12), "12th");
    EXPECT_EQ(Culture::Find("de-DE")->FormatOrdinal(2), "2.");
    EXPECT_EQ(Culture::Find("fr-FR")->FormatOrdinal(1), "1er");
}

} // namespace
} // namespace velmora
