#include "engine/text/TextLayout.h"
#include "engine/text/DistanceField.h"
#include "engine/text/Unicode.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Lines = std::vector<std::string>;

constexpr Vec2 kRoomy{2000, 2000};

float WidthOf(std::string_view text) {
    return TextLayout::Measure(text, {}, kRoomy.x).x;
}

Lines LinesOf(const TextLayout& layout) {
    Lines lines;
    for (const TextLayout::Line& line : layout.Lines()) {
        const std::string text = Unicode::Encode(layout.Source().characters.substr(line.begin, line.end - line.begin));
        lines.emplace_back(Unicode::Trim(text));
    }
    return lines;
}

TEST(RichText, ReadsKnownTagsAndShowsTheRest) {
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><br><align=\"center\">b</align>", "a\nb"},
        {"1 < 2 <3 <blink> <color=nope>", "1 < 2 <3 <blink> <color=nope>"},
        {"<size=1e9>a<size=nan>", "<size=1e9>a<size=nan>"},
        {"</color></size>a<", "a<"},
        {"<noparse><b></noparse><b>a", "<b>a"},
        {"<sprite emoji=\"1f469-200d-1f373\">", "👩\u200D🍳"},
    };
    for (const auto& [source, shown] : cases)
        EXPECT_EQ(Unicode::Encode(RichText::Parse(source, FontStyles::kNormal, true).characters), shown);
    EXPECT_EQ(RichText::Parse("<b>a", FontStyles::kNormal, false).characters, U"<b>a");
}

TEST(RichText, ALiteralShowsEveryTagItHoldsAsTyped) {
    for (const std::string_view typed : {"me<b>@x.com", "<color=red>Rose</color>", "a</noparse><b>b", "</noparse>"}) {
        const std::string rich = Concat("<b>", RichText::Literal(typed), "</b>");
        const RichText text = RichText::Parse(rich, FontStyles::kNormal, true);
        EXPECT_EQ(Unicode::Encode(text.characters), typed);
        EXPECT_TRUE(text.FormatAt(text.characters.size() - 1).fontStyle & FontStyles::kBold) << typed;
    }
}

TEST(RichText, ColoursNestAndCaseFlagsSpareTheTags) {
    const RichText text =
        RichText::Parse("<color=red>a<#00F>ß</color>c</color><sprite=ui/coin>", FontStyles::kUpperCase, true);
    ASSERT_EQ(text.characters, U"ASSC\uFFFC");
    EXPECT_EQ(text.FormatAt(2).color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(text.FormatAt(3).color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(text.FormatAt(4).color);
    EXPECT_EQ(text.FormatAt(4).sprite, "ui/coin");
}

TEST(TextLayout, BreaksLinesWhereTheLanguageAllows) {
    EXPECT_EQ(LinesOf({"one two three\n\nfour", {}, {WidthOf("one two"), 500}}),
              (Lines{"one two", "three", "", "four"}));
    EXPECT_EQ(LinesOf({"go now\u00A0!", {}, {WidthOf("go now"), 500}}), (Lines{"go", "now\u00A0!"}));
    EXPECT_EQ(LinesOf({"部屋です。次", {}, {WidthOf("部屋です"), 500}}), (Lines{"部屋で", "す。次"}));

    const struct {
        const char* language;
        const char* text;
        const char* fitting;
        Lines lines;
    } cases[] = {
        {"ja", "その他のセール", "その他のセー", {"その他の", "セール"}},
        {"ja", "ちょっと待ってね", "ちょっと待っ", {"ちょっと", "待ってね"}},
        {"ko", "웹 스토어에서 결제", "웹 스토어에서 결", {"웹 스토어에서", "결제"}},
    };
    for (const auto& [language, text, fitting, lines] : cases) {
        TextStyle style;
        style.language = language;
        EXPECT_EQ(LinesOf({text, style, {WidthOf(fitting), 500}}), lines) << text;
    }
}

TEST(TextLayout, ALastLineTakesAWordFromAboveRatherThanHoldOneAlone) {
    TextStyle style;
    style.keepLastWordsTogether = true;
    const Vec2 box{WidthOf("one two three"), 500};
    const std::pair<const char*, Lines> cases[] = {
        {"one two three four", {"one two", "three four"}},
        {"one two three four\nfive six", {"one two", "three four", "five six"}},
        {"one two three four five", {"one two three", "four five"}},
        // A last word that no second word fits beside stays alone, and so does one below a line of one word.
        {"one two three seventeen", {"one two three", "seventeen"}},
        {"onetwothree four", {"onetwothree", "four"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(LinesOf({text, style, box}), lines) << text;

    // Japanese breaks between its letters, not at spaces, and keeps its lines.
    style.language = "ja";
    const Vec2 narrow{WidthOf("部屋です。"), 500};
    TextStyle plain = style;
    plain.keepLastWordsTogether = false;
    EXPECT_EQ(LinesOf({"部屋です。次の部屋へ", style, narrow}), LinesOf({"部屋です。次の部屋へ", plain, narrow}));
}

// The narrowest box that a text wraps into without splitting a word is as wide as its widest word, without the spaces
// after it; a space that no line may break at holds its words together.
TEST(TextLayout, TheWidestWordIsTheNarrowestWidthThatSplitsNoWord) {
    const std::pair<const char*, const char*> cases[] = {
        {"Tap here to join the sweepstakes!", "sweepstakes!"},
        {"one   two\nthree", "three"},
        {"go now\u00A0!", "now\u00A0!"},
        {"seventeen", "seventeen"},
    };
    for (const auto& [text, widest] : cases) {
        const float width = TextLayout::WidestWord(text, {});
        EXPECT_FLOAT_EQ(width, WidthOf(widest)) << text;
        EXPECT_TRUE(TextLayout(text, {}, {width, 500}).Fits()) << text;
        EXPECT_FALSE(TextLayout(text, {}, {width * 0.9f, 500}).Fits()) << text;
    }
    EXPECT_EQ(TextLayout::WidestWord("", {}), 0);
}

TEST(TextLayout, AutoSizeShrinksRatherThanSplitAWord) {
    TextStyle style;
    const Vec2 box{WidthOf("Einstellungen") * 0.75f, 500};
    EXPECT_FALSE(TextLayout("Einstellungen", style, box).Fits());

    style.autoSize = true;
    const TextLayout shrunk("Einstellungen", style, box);
    EXPECT_TRUE(shrunk.Fits());
    EXPECT_NEAR(shrunk.FontSize(), style.fontSize * 0.75f, 0.25f);
    EXPECT_EQ(TextLayout("Ok", style, box).FontSize(), style.fontSize);
    EXPECT_FALSE(TextLayout("Einstellungen", style, {box.x, 10}).Fits());
}

// A chat line can be one word longer than the bubble, such as a link: it goes on over the next lines at the text's own
// size, where another text would shrink, and never parts a letter from its marks (here a line under it, which another
// font draws), even in a box narrower than a letter, or an emoji from its joiners.
TEST(TextLayout, AWordTooLongForItsLineBreaksOntoTheNextAtTheTextsSizeWhenAsked) {
    TextStyle style;
    style.autoSize = true;
    style.alignment = TextAlignment::TopLeft;
    const std::string tenA(10, 'a');
    const std::string text = Concat("see ", tenA, tenA, tenA, tenA, tenA, tenA, " ok");
    // Kerning widens each letter a little where another follows it.
    const Vec2 box{WidthOf(tenA) + 2, 2000};
    EXPECT_LT(TextLayout(text, style, box).FontSize(), style.fontSize) << "without it the text shrinks";

    style.breakLongWords = true;
    const TextLayout broken(text, style, box);
    EXPECT_EQ(broken.FontSize(), style.fontSize);
    EXPECT_TRUE(broken.Fits());
    EXPECT_EQ(LinesOf(broken), (Lines{"see", tenA, tenA, tenA, tenA, tenA, tenA, "ok"}));

    style.autoSize = false;
    const std::pair<std::string, std::string> graphemes[] = {{"n\u0332", "a"}, {"\U0001F469\u200D\U0001F373", "x"}};
    for (const auto& [grapheme, filler] : graphemes) {
        std::string word;
        for (int i = 0; i < 12; ++i)
            word += Concat(filler, grapheme);
        for (const float width : {WidthOf(Concat(filler, grapheme, filler)), WidthOf(filler) / 2}) {
            const TextLayout layout(word, style, {width, 2000});
            ASSERT_GT(layout.Lines().size(), 2u) << word;
            const std::vector<size_t> starts = Unicode::GraphemeBoundaries(layout.Source().characters);
            for (const TextLayout::Line& line : layout.Lines())
                EXPECT_TRUE(std::ranges::binary_search(starts, line.begin)) << grapheme << " split at " << line.begin;
        }
    }
}

TEST(TextLayout, EllipsisStaysInsideTheBox) {
    TextStyle style;
    style.overflow = TextOverflow::Ellipsis;
    style.wrap = false;
    const TextLayout layout("The Remarkably Long Team Name", style, {200, 40});
    const TextLayout::Glyph& dots = layout.Glyphs().back();
    EXPECT_EQ(dots.index, TextLayout("…", style, kRoomy).Glyphs().front().index);
    EXPECT_LE(dots.origin.x + dots.advance, 200.5f);
    EXPECT_GE(layout.Glyphs().front().origin.x, -0.5f);
    EXPECT_FALSE(layout.Fits());
}

TEST(TextLayout, IndentHangsWrappedLines) {
    TextStyle style;
    style.alignment = TextAlignment::TopLeft;
    const TextLayout layout("• <indent=25%>first second third</indent>", style, {200, 500});
    ASSERT_GT(layout.Lines().size(), 1u);
    EXPECT_FLOAT_EQ(layout.Glyphs().front().origin.x, 0);
    const auto wrapped = std::ranges::find(layout.Glyphs(), layout.Lines()[1].begin, &TextLayout::Glyph::character);
    EXPECT_FLOAT_EQ(wrapped->origin.x, 50);
}

TEST(TextLayout, RightToLeftRunsAreReversedJoinedAndWrappedInReadingOrder) {
    const TextLayout mixed("ab שלם", {}, kRoomy);
    std::vector<uint32_t> order;
    for (const TextLayout::Glyph& glyph : mixed.Glyphs())
        order.push_back(glyph.character);
    EXPECT_EQ(order, (std::vector<uint32_t>{0, 1, 2, 5, 4, 3}));
    EXPECT_LT(mixed.CaretPosition(5).x, mixed.CaretPosition(4).x);

    EXPECT_LT(WidthOf("سسس"), 2.8f * WidthOf("س"));
    EXPECT_EQ(LinesOf({"مرحبا بكم", {}, {WidthOf("مرحبا"), 500}}), (Lines{"مرحبا", "بكم"}));
}

// Other players' names and chat come in any script: a paragraph that reads from the right starts its lines at the right
// of a box laid out for the left, digits and Latin words inside it read from the left, and a line cut short keeps its
// first words and ends in an ellipsis at its left. A name on one line stays on the side of its box.
TEST(TextLayout, ARightToLeftParagraphStartsAtTheRightAndIsCutAtItsLeft) {
    TextStyle style;
    style.alignment = TextAlignment::TopLeft;
    const auto startsAt = [&](const TextLayout& layout, size_t line) {
        const TextLayout::Line& shown = layout.Lines().at(line);
        return std::pair(shown.left, shown.left + shown.width);
    };
    constexpr float kBox = 400;
    const TextLayout mixed("Team שלום\nשלום 12:30 (Level 205).\nשלום לכולם! ניצחנו 3 שלבים היום", style, {kBox, 500});
    ASSERT_EQ(mixed.Lines().size(), 4u);
    EXPECT_FLOAT_EQ(startsAt(mixed, 0).first, 0) << "a paragraph that begins in Latin starts at the left";
    for (const size_t line : {1u, 2u, 3u})
        EXPECT_NEAR(startsAt(mixed, line).second, kBox, 0.5f) << "line " << line;
    std::vector<uint32_t> order;
    for (const TextLayout::Glyph& glyph : mixed.Glyphs()) {
        if (glyph.character >= mixed.Lines()[1].begin && glyph.character < mixed.Lines()[1].end)
            order.push_back(glyph.character - static_cast<uint32_t>(mixed.Lines()[1].begin));
    }
    // ".(Level 205) 12:30 שלום" from the left: the full stop ends the line at its left, the bracket's closing half
    // (drawn mirrored) stands before "Level 205", and the time reads from the left.
    const std::vector<uint32_t> expected{22, 21, 12, 13, 14, 15, 16, 17, 18, 19, 20, 11,
                                         10, 5,  6,  7,  8,  9,  4,  3,  2,  1,  0};
    EXPECT_EQ(order, expected);

    style.wrap = false;
    style.overflow = TextOverflow::Ellipsis;
    const TextLayout cut("שלום לכולם ניצחנו שלבים היום", style, {200, 40});
    const TextLayout::Glyph& dots = cut.Glyphs().back();
    EXPECT_EQ(dots.index, TextLayout("…", style, kRoomy).Glyphs().front().index);
    float wordsLeft = kRoomy.x;
    for (size_t i = 0; i + 1 < cut.Glyphs().size(); ++i)
        wordsLeft = std::min(wordsLeft, cut.Glyphs()[i].origin.x);
    EXPECT_LE(dots.origin.x + dots.advance, wordsLeft + 0.5f) << "the ellipsis stands left of the words it follows";
    EXPECT_GE(dots.origin.x, -0.5f);
    const auto first = std::ranges::find(cut.Glyphs(), 0u, &TextLayout::Glyph::character);
    ASSERT_NE(first, cut.Glyphs().end()) << "the first word is kept";
    for (const TextLayout::Glyph& glyph : cut.Glyphs())
        EXPECT_LE(glyph.origin.x, first->origin.x) << "the first letter stands rightmost";
    EXPECT_FLOAT_EQ(startsAt(TextLayout("שרה", style, {kBox, 40}), 0).first, 0) << "a name keeps to its box's left";

    // Set apart, a name that reads from the right leaves the sentence around it reading from the left.
    style.wrap = true;
    style.overflow = TextOverflow::Overflow;
    const TextLayout joined(Concat(Unicode::Isolated("שרה"), " joined the team"), style, {kBox, 100});
    EXPECT_FLOAT_EQ(startsAt(joined, 0).first, 0);
    EXPECT_LT(std::ranges::find(joined.Glyphs(), 1u, &TextLayout::Glyph::character)->origin.x,
              std::ranges::find(joined.Glyphs(), 6u, &TextLayout::Glyph::character)->origin.x)
        << "the name comes first, at the left";
    EXPECT_EQ(Unicode::Isolated("Bea"), "Bea");
}

TEST(TextLayout, EmojiSequencesBecomeOneColourGlyph) {
    for (const char* emoji : {"😀", "👩\u200D🍳", "👍🏽", "🇩🇪", "❤\uFE0F", "1\uFE0F\u20E3"}) {
        const TextLayout layout(emoji, {}, kRoomy);
        EXPECT_TRUE(layout.Glyphs().front().face->IsColor()) << emoji;
        EXPECT_NEAR(layout.Size().x, WidthOf("😀"), 0.1f) << emoji;
    }
    EXPECT_FALSE(TextLayout("1", {}, kRoomy).Glyphs().front().face->IsColor());
}

TEST(DistanceField, FallsEvenlyAcrossTheEdge) {
    constexpr int kSide = 60;
    constexpr int kSpread = 5;
    const GlyphPicture square{kSide, kSide, 0, kSide, std::vector<uint8_t>(kSide * kSide, 255)};
    const GlyphPicture field = MakeDistanceField(square, 3, kSpread);
    ASSERT_EQ(field.width, kSide / 3 + 2 * kSpread);
    for (int x = 0; x < 2 * kSpread; ++x)
        EXPECT_NEAR(field.pixels[field.height / 2 * field.width + x], (x + 0.5) * 255 / (2 * kSpread), 6) << x;
}

} // namespace
} // namespace velmora
