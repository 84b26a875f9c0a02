/*
 * Turns a source string and its style into glyphs measured in ems, with flags for each character
 * that say where lines and words may be split. A request enters at ShapedText::Of, which answers
 * from a shared cache or has the text parsed, cut at line feeds and shaped paragraph by paragraph.
 * For each paragraph the directions are resolved first, then every character gets a face, and
 * those two results decide between the quick route on a kept font and the itemiser. Character
 * indexes count from the paragraph's start until ShapeParagraph shifts them to the whole text.
 */
#include "engine/text/ShapedText.h"

#include <unordered_map>

#include <fribidi.h>
#include <hb.h>
#include <raqm.h>

#include "engine/core/Global.h"
#include "engine/text/FontFace.h"
#include "engine/text/Unicode.h"

namespace velmora {
namespace {

constexpr float kSubpixelsPerPixel = 64;
constexpr float kSpriteAdvance = 1.15f;
constexpr size_t kCacheCapacity = 4096;

Global<std::unordered_map<std::string, std::shared_ptr<const ShapedText>>> cache;

// Tries the previous character's face for whatever continues a cluster, then the emoji face, then
// the style's font, and ends at the main face, so the result is never null.
FontFace* ChooseFace(std::u32string_view characters, size_t index, FontFace* previous, const TextStyle& style) {
    const char32_t character = characters[index];
    // A cluster or a run of words in one script must stay in one face to be shaped together.
    const bool continues = Unicode::IsInvisible(character) ||
                           (index > 0 && characters[index - 1] == Unicode::kZeroWidthJoiner) ||
                           Unicode::IsNonSpacingMark(character);
    // An invisible character stays in the previous face even if that has no glyph for it. A mark
    // or a joined character stays only if the face has it, and otherwise goes through the search
    // below.
    if (previous && continues && (Unicode::IsInvisible(character) || previous->HasCharacter(character)))
        return previous;

    const bool selectsEmoji = index + 1 < characters.size() && characters[index + 1] == Unicode::kEmojiSelector;
    if (selectsEmoji || Unicode::IsEmojiByDefault(character)) {
        if (FontFace* emoji = Font::EmojiFace(); emoji && emoji->HasCharacter(character))
            return emoji;
    }
    // Control characters and sprite placeholders still need a face to be shaped with, but no
    // search for one that can draw them.
    const bool isDrawn = !Unicode::IsControl(character) && character != RichText::kSpriteCharacter;
    FontFace* face = isDrawn ? style.font.FaceFor(character, style.language) : nullptr;
    return face ? face : &style.font.MainFace();
}

std::vector<FontFace*> ChooseFaces(std::u32string_view characters, const TextStyle& style) {
    std::vector<FontFace*> faces;
    for (size_t i = 0; i < characters.size(); ++i)
        faces.push_back(ChooseFace(characters, i, faces.empty() ? nullptr : faces.back(), style));
    return faces;
}

// Replaces one for one, so that an index into the result is also an index into the characters.
std::vector<uint32_t> CodePointsToShape(std::u32string_view characters) {
    std::vector<uint32_t> codePoints;
    for (char32_t character : characters)
        codePoints.push_back(character == U'\t' ? U' ' : character);
    return codePoints;
}

/// Each character's direction as the shaper resolves it, with the paragraph's own taken from its first strong letter.
/// Returns the paragraph's direction; `rightToLeft` gets one entry a character, and `leftToRightOnly` whether every
/// character is at the paragraph's level and that is left to right.
bool ResolveDirections(std::u32string_view characters, std::vector<bool>& rightToLeft,
                       bool* leftToRightOnly = nullptr) {
    const std::vector<uint32_t> codePoints = CodePointsToShape(characters);
    const auto count = static_cast<FriBidiStrIndex>(codePoints.size());
    std::vector<FriBidiCharType> types(codePoints.size());
    std::vector<FriBidiBracketType> brackets(codePoints.size());
    std::vector<FriBidiLevel> levels(codePoints.size());
    fribidi_get_bidi_types(codePoints.data(), count, types.data());
    fribidi_get_bracket_types(codePoints.data(), count, types.data(), brackets.data());
    // Neutral going in, which lets the first strong letter decide; the call below writes the
    // direction it found back here.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    const bool resolved =
        fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &direction, levels.data()) != 0;
    // If the levels can't be resolved, every entry stays false and the paragraph counts as left to
    // right, but not as left to right only, which sends it to the itemiser.
    rightToLeft.assign(codePoints.size(), false);
    for (size_t i = 0; resolved && i < levels.size(); ++i)
        rightToLeft[i] = FRIBIDI_LEVEL_IS_RTL(levels[i]);
    // Testing for level 0 is stricter than testing for no right-to-left character. Digits after
    // Hebrew letters sit at level 2, which is even and so left to right, yet they must be
    // reordered as a run of their own.
    if (leftToRightOnly)
        *leftToRightOnly = resolved && std::ranges::all_of(levels, [](FriBidiLevel level) { return level == 0; });
    return resolved && FRIBIDI_IS_RTL(direction);
}

/// The script that the itemiser gives every character of a paragraph whose letters are all of one script, as the
/// digits, spaces, punctuation and marks among them take that script; Common where it has no letters of any. None
/// where two scripts meet, or where it starts with a mark, which the itemiser takes for a script of its own.
std::optional<hb_script_t> OneScript(std::u32string_view characters) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    hb_script_t found = HB_SCRIPT_COMMON;
    for (size_t i = 0; i < characters.size(); ++i) {
        const hb_script_t script = hb_unicode_script(unicode, characters[i]);
        if (script == HB_SCRIPT_INHERITED && i == 0)
            return std::nullopt;
        // Neither kind settles the script: "abc 12" gives Latin and "12" gives Common, while a
        // Latin letter followed by a Cyrillic one gives none.
        if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED)
            continue;
        if (found != HB_SCRIPT_COMMON && found != script)
            return std::nullopt;
        found = script;
    }
    return found;
}

// The shaper counts in 64ths of a pixel at the face's own size. At 32 pixels an em, an advance of
// 1024 is 16 pixels, or 0.5 em.
ShapedGlyph GlyphOf(FontFace& face, uint32_t index, uint32_t cluster, int advance, Vec2 offset) {
    const float toEms = 1 / (kSubpixelsPerPixel * face.PixelsPerEm());
    return {&face, index, cluster, static_cast<float>(advance) * toEms, offset * toEms};
}

/// A run of one face, one script and left to right, shaped on the face's kept font with what the itemiser would set.
std::vector<ShapedGlyph> ShapeRun(const std::vector<uint32_t>& codePoints, FontFace& face, hb_script_t script) {
    // Parsed once, on the first call. It has to match the feature set in ShapeItemised, or the two
    // routes would give different glyphs.
    static const hb_feature_t kNoLigatures = [] {
        hb_feature_t feature{};
        hb_feature_from_string("-liga", -1, &feature);
        return feature;
    }();
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), &hb_buffer_destroy);
    const auto length = static_cast<int>(codePoints.size());
    // Numbers the clusters by position in this array, so each glyph's cluster is the index of a
    // character in the paragraph.
    hb_buffer_add_utf32(buffer.get(), codePoints.data(), length, 0, length);
    hb_buffer_set_script(buffer.get(), script);
    hb_buffer_set_language(buffer.get(), hb_language_get_default());
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_shape(face.ShapingFont(), buffer.get(), &kNoLigatures, 1);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // After hb_shape the codepoint field holds the glyph's index in the font, no longer a
        // character.
        glyphs.push_back(GlyphOf(face, infos[i].codepoint, infos[i].cluster, positions[i].x_advance,
                                 Vec2(positions[i].x_offset, positions[i].y_offset)));
    }
    return glyphs;
}

/// Through the itemiser, which splits the paragraph into runs of a face, a script and a direction and makes a font of
/// each run's face for the text, so that what it learns of the font's tables goes with it.
std::vector<ShapedGlyph> ShapeItemised(const std::vector<uint32_t>& codePoints, const std::vector<FontFace*>& faces) {
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), &raqm_destroy);
    raqm_set_text(shaper.get(), codePoints.data(), codePoints.size());
    raqm_set_freetype_load_flags(shaper.get(), FontFace::LoadFlags());
    // Effects and the caret address single letters.
    raqm_add_font_feature(shaper.get(), "-liga", -1);
    // The face is set for one character at a time, which needs the text to be set already and
    // exactly one face for each of its characters.
    for (size_t i = 0; i < faces.size(); ++i)
        raqm_set_freetype_face_range(shaper.get(), faces[i]->Handle(), i, 1);
    // A failed layout gives no glyphs instead of throwing; the paragraph's characters then keep an
    // advance of 0.
    if (!raqm_layout(shaper.get()))
        return {};

    size_t count = 0;
    const raqm_glyph_t* shaped = raqm_get_glyphs(shaper.get(), &count);
    std::vector<ShapedGlyph> glyphs;
    for (const raqm_glyph_t& glyph : std::span(shaped, count)) {
        glyphs.push_back(GlyphOf(*faces.at(glyph.cluster), glyph.index, glyph.cluster, glyph.x_advance,
                                 Vec2(glyph.x_offset, glyph.y_offset)));
    }
    return glyphs;
}

/// `leftToRightOnly` as `ResolveDirections` found it.
std::vector<ShapedGlyph> ShapeCharacters(std::u32string_view characters, const TextStyle& style,
                                         ShapedText::Shaping shaping, bool leftToRightOnly) {
    const std::vector<FontFace*> faces = ChooseFaces(characters, style);
    const std::vector<uint32_t> codePoints = CodePointsToShape(characters);
    // The test for emptiness must come first, as an empty list has no front to compare with.
    const bool oneFace = !faces.empty() && std::ranges::count(faces, faces.front()) == std::ssize(faces);
    if (shaping == ShapedText::Shaping::KeptFonts && oneFace && leftToRightOnly) {
        // Two scripts or a leading mark leave this without a value, and the paragraph falls
        // through to the itemiser.
        if (const std::optional<hb_script_t> script = OneScript(characters))
            return ShapeRun(codePoints, *faces.front(), *script);
    }
    return ShapeItemised(codePoints, faces);
}

// Expects `shaped.characters` to have its full size already, as it writes into it by index. An
// empty paragraph keeps no glyphs and its default direction.
void ShapeParagraph(ShapedText& shaped, ShapedText::Paragraph& paragraph, const TextStyle& style) {
    const auto characters =
        std::u32string_view(shaped.text.characters).substr(paragraph.begin, paragraph.end - paragraph.begin);
    if (characters.empty())
        return;
    std::vector<bool> rightToLeft;
    bool leftToRightOnly = false;
    paragraph.isRightToLeft = ResolveDirections(characters, rightToLeft, &leftToRightOnly);
    for (ShapedGlyph glyph : ShapeCharacters(characters, style, ShapedText::Shaping::KeptFonts, leftToRightOnly)) {
        const char32_t codePoint = characters[glyph.character];
        // A control character's glyph is dropped and its advance stays 0. A tab is kept, as it was
        // shaped as a space.
        if (codePoint != U'\t' && Unicode::IsControl(codePoint))
            continue;
        // From here on the index counts from the start of the text, which both FormatAt and
        // `shaped.characters` need.
        glyph.character += static_cast<uint32_t>(paragraph.begin);
        // The placeholder's own glyph gives way to one without a face, 1.15 em wide whatever the
        // picture is.
        if (!shaped.text.FormatAt(glyph.character).sprite.empty())
            glyph = {nullptr, 0, glyph.character, kSpriteAdvance, {}};

        ShapedText::Character& character = shaped.characters[glyph.character];
        // Added up, not assigned, because one cluster can have several glyphs: a letter of 0.5 em
        // and a separate mark of 0 make 0.5. The cluster's other characters keep 0 and do not
        // start a cluster.
        character.advance += glyph.advance;
        character.startsCluster = true;
        paragraph.glyphs.push_back(glyph);
    }
    for (size_t i = 0; i < characters.size(); ++i) {
        shaped.characters[paragraph.begin + i].isSpace = Unicode::IsWhiteSpace(characters[i]);
        shaped.characters[paragraph.begin + i].isRightToLeft = rightToLeft[i];
    }
    for (size_t index : Unicode::GraphemeBoundaries(characters)) {
        // Skips an index at the paragraph's end, which belongs to the line feed or, in the last
        // paragraph, lies past the text.
        if (index < characters.size())
            shaped.characters[paragraph.begin + index].startsGrapheme = true;
    }
    for (size_t index : Unicode::LineBreaks(characters, style.language)) {
        if (index < characters.size())
            shaped.characters[paragraph.begin + index].mayBreakBefore = true;
    }
}

ShapedText Shape(std::string_view source, const TextStyle& style) {
    ShapedText shaped{RichText::Parse(source, style.fontStyle, style.richText), {}, {}};
    const std::u32string& characters = shaped.text.characters;
    shaped.characters.resize(characters.size());
    // The comparison includes the size, so that an empty text still has one paragraph and a final
    // line feed opens an empty one: "ab\n" gives 0 to 2 and 3 to 3. The line feeds belong to no
    // paragraph and keep their default flags.
    for (size_t begin = 0; begin <= characters.size();) {
        const size_t end = std::min(characters.find(U'\n', begin), characters.size());
        shaped.paragraphs.push_back({begin, end, {}});
        ShapeParagraph(shaped, shaped.paragraphs.back(), style);
        begin = end + 1;
    }
    return shaped;
}

} // namespace

// Shapes the characters as given, outside the cache: no tags are read, and the glyphs of control
// characters, which ShapeParagraph drops, are kept.
std::vector<ShapedGlyph> ShapedText::ParagraphGlyphs(std::u32string_view characters, const TextStyle& style,
                                                     Shaping shaping) {
    std::vector<bool> rightToLeft;
    bool leftToRightOnly = false;
    ResolveDirections(characters, rightToLeft, &leftToRightOnly);
    return ShapeCharacters(characters, style, shaping, leftToRightOnly);
}

std::shared_ptr<const ShapedText> ShapedText::Of(std::string_view source, const TextStyle& style) {
    // Holds each setting that Shape reads. Size, alignment and wrapping are left out, so changing
    // them finds the same entry. A setting that shaping comes to depend on must be added, or texts
    // that differ in it would share glyphs.
    const std::string key =
        Concat(style.font.Name(), "|", style.language, "|", style.fontStyle, "|", style.richText, "|", source);
    if (const auto found = cache->find(key); found != cache->end())
        return found->second;
    // Empties the whole cache at 4096 entries. Results still in use live on through their shared
    // pointers, but an equal request afterwards shapes a second copy.
    if (cache->size() >= kCacheCapacity)
        cache->clear();
    return (*cache)[key] = std::make_shared<const ShapedText>(Shape(source, style));
}

} // namespace velmora
