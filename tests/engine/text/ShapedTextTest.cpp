/*
 * Shapes paragraphs of text twice, once in the default way and once forced through the itemiser,
 * and expects the same glyphs from both. The paragraphs come from the game's string files, read
 * from the project's directory, with generated names and scores and a list of awkward mixtures
 * added.
 */
#include "engine/text/ShapedText.h"
#include "engine/core/Strings.h"
#include "engine/text/Unicode.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace velmora {
namespace {

struct Paragraph {
    std::string text;
    std::string language;
};

/// Every string of the game's content in each of its languages, a paragraph at a time.
std::vector<Paragraph> ContentParagraphs() {
    std::vector<Paragraph> paragraphs;
    for (const auto& file :
         std::filesystem::directory_iterator(std::filesystem::path(VELMORA_PROJECT_DIR) / "content/strings")) {
        std::ifstream in(file.path());
        for (std::string line; std::getline(in, line);) {
            // The first " = " splits the line, so a later one stays part of the text, and lines
            // without one are skipped. A key without a colon is itself the language, as "de =
            // Hallo" would be; a key with a colon marks an English text. Trimming lets the
            // language lines be indented.
            const size_t equals = line.find(" = ");
            if (equals == std::string::npos) {
                continue;
            }
            const std::string_view key = Unicode::Trim(std::string_view(line).substr(0, equals));
            const std::string language = key.find(':') == std::string_view::npos ? std::string(key) : "en";
            for (const std::string& text : Split(std::string_view(line).substr(equals + 3), '\n')) {
                paragraphs.push_back({text, language});
            }
        }
    }
    return paragraphs;
}

::testing::AssertionResult ShapedAlike(const Paragraph& paragraph, int fontStyle) {
    const TextStyle style{.language = paragraph.language, .fontStyle = fontStyle};
    const std::u32string characters = Unicode::Decode(paragraph.text);
    const std::vector<ShapedGlyph> kept = ShapedText::ParagraphGlyphs(characters, style);
    const std::vector<ShapedGlyph> itemised =
        ShapedText::ParagraphGlyphs(characters, style, ShapedText::Shaping::Itemiser);
    // Advances and offsets are compared exactly, with no tolerance, and the face must be the same
    // one. A difference in the number of glyphs also counts as unequal.
    const auto same = [](const ShapedGlyph& a, const ShapedGlyph& b) {
        return a.face == b.face && a.index == b.index && a.character == b.character && a.advance == b.advance &&
               a.offset == b.offset;
    };
    if (std::ranges::equal(kept, itemised, same)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << paragraph.language << " \"" << paragraph.text << "\" in style " << fontStyle
                                         << ": " << kept.size() << " glyphs against " << itemised.size();
}

TEST(ShapedText, TheKeptFontsShapeEveryParagraphAsTheItemiserDoes) {
    std::vector<Paragraph> paragraphs = ContentParagraphs();
    // Guards against a directory that is read but yields little or nothing, with which the loops
    // below would pass without testing much.
    ASSERT_GT(paragraphs.size(), 1000u);
    // What players name themselves and score, and what only the itemiser can take: a mark first, two scripts, two
    // directions, two faces.
    for (const int place : {1, 7, 42, 537, 1000}) {
        paragraphs.push_back({Concat("Decorator ", place), "en"});
        // Gives the plain numbers from 40 to 40000, with no separators.
        paragraphs.push_back({Concat(place * 40), "en"});
    }
    for (const char* text :
         {"12,480", "1.234.567", "  ", "\t", "AV To Wa", "office affine", "\u0301e", "Ana ☕ Rosa", "Zoë & Çağla",
          "Lena Смирнова", "Ωmega", "مرحبا Mia", "שלום 42", "東京 Tokyo", "😀😀", "(Rosa)", "«Ana»", "x\u200Dy"}) {
        paragraphs.push_back({text, "en"});
    }
    for (const Paragraph& paragraph : paragraphs) {
        EXPECT_TRUE(ShapedAlike(paragraph, FontStyles::kNormal));
    }
    // Bold is tried on every seventh paragraph, which for a thousand of them is still more than
    // 140.
    for (size_t i = 0; i < paragraphs.size(); i += 7) {
        EXPECT_TRUE(ShapedAlike(paragraphs[i], FontStyles::kBold));
    }
}

} // namespace
} // namespace velmora
