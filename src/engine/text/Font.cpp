/*
 * Finds an open face for a character. A Font is just an index into the kFiles table, and faces are
 * opened on demand by Open and then shared by all Font values through `openFaces`. FaceFor asks
 * the font's own face first, then the general one, one Han face chosen by language, and lastly the
 * remaining scripts in table order.
 */
#include "engine/text/Font.h"

#include <array>
#include <filesystem>
#include <optional>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/text/FontFace.h"

namespace velmora {
namespace {

// `faceIndex` picks one face out of a collection file and stays 0 for a file with a single font.
struct FontFile {
    std::string_view name;
    std::string_view path;
    int faceIndex = 0;
};

constexpr std::string_view kFontFolder = "/usr/share/fonts";
constexpr std::string_view kHanCollection = "opentype/noto/NotoSansCJK-Bold.ttc";

// The order matters. Entry 0 is what a default Font uses, entries before "Noto Sans" take a text's
// full extra weight, and those from "Noto Sans Arabic" to the end are searched as fallbacks. The
// index also serves as the face's id.
constexpr std::array kFiles{
    FontFile{"Quicksand Bold", "truetype/quicksand/Quicksand-Bold.ttf"},
    FontFile{"Quicksand Medium", "truetype/quicksand/Quicksand-Medium.ttf"},
    FontFile{"Noto Sans", "truetype/noto/NotoSans-Bold.ttf"},
    FontFile{"Noto Sans JP", kHanCollection, 0},
    FontFile{"Noto Sans KR", kHanCollection, 1},
    FontFile{"Noto Sans SC", kHanCollection, 2},
    FontFile{"Noto Sans TC", kHanCollection, 3},
    FontFile{"Noto Sans Arabic", "truetype/noto/NotoSansArabic-Bold.ttf"},
    FontFile{"Noto Sans Hebrew", "truetype/noto/NotoSansHebrew-Bold.ttf"},
    FontFile{"Noto Sans Thai", "truetype/noto/NotoSansThai-Bold.ttf"},
    FontFile{"Noto Sans Devanagari", "truetype/noto/NotoSansDevanagari-Bold.ttf"},
    FontFile{"Noto Sans Symbols", "truetype/noto/NotoSansSymbols-Bold.ttf"},
    FontFile{"Noto Sans Symbols 2", "truetype/noto/NotoSansSymbols2-Regular.ttf"},
    FontFile{"Noto Color Emoji", "truetype/noto/NotoColorEmoji.ttf"},
};

// Gives kFiles.size() for an unknown name, which is no valid index; IsKnown relies on that. The
// constants below must therefore spell their names as the table does.
constexpr size_t EntryNamed(std::string_view name) {
    size_t entry = 0;
    while (entry < kFiles.size() && kFiles[entry].name != name)
        ++entry;
    return entry;
}

constexpr size_t kGeneral = EntryNamed("Noto Sans");
constexpr size_t kEmoji = EntryNamed("Noto Color Emoji");
constexpr size_t kFirstOtherScript = EntryNamed("Noto Sans Arabic");

/// The fallback fonts are heavier than the game's own already, and more weight would clog their dense glyphs.
constexpr float kFallbackWeightShare = 0.25f;

// Anything but Korean and the two Chinese codes gets the Japanese forms, including the empty
// language that HasCharacter passes.
size_t HanEntryFor(std::string_view language) {
    if (language == "ko")
        return EntryNamed("Noto Sans KR");
    if (language == "zh_hans")
        return EntryNamed("Noto Sans SC");
    if (language == "zh_hant")
        return EntryNamed("Noto Sans TC");
    return EntryNamed("Noto Sans JP");
}

std::filesystem::path PathOf(const FontFile& file) {
    return std::filesystem::path(kFontFolder) / file.path;
}

/// An entry is empty until first asked for, and holds null when its file could not be opened.
using OpenFaces = std::array<std::optional<std::unique_ptr<FontFace>>, kFiles.size()>;
Global<OpenFaces> openFaces;

// A failure is stored as a null face, so a missing font is looked for and warned about once, not
// for every character.
FontFace* Open(size_t entry) {
    auto& face = (*openFaces)[entry];
    if (!face) {
        face = FontFace::Open(PathOf(kFiles[entry]), kFiles[entry].faceIndex, static_cast<int>(entry),
                              entry < kGeneral ? 1 : kFallbackWeightShare);
        if (!*face)
            Log::Warning("The font {0} is not installed at {1}", kFiles[entry].name, PathOf(kFiles[entry]).string());
    }
    return face->get();
}

// Null both when the font is missing and when it lacks the character, so a caller simply tries the
// next entry.
FontFace* FaceWith(size_t entry, char32_t codePoint) {
    FontFace* face = Open(entry);
    return face && face->HasCharacter(codePoint) ? face : nullptr;
}

} // namespace

// The check keeps `_entry` inside the table, which Name and Open index without testing.
Font Font::Named(std::string_view name) {
    return Font(IsKnown(name) ? EntryNamed(name) : kGeneral);
}

bool Font::IsKnown(std::string_view name) {
    return EntryNamed(name) < kFiles.size();
}

std::vector<std::string> Font::InstalledNames() {
    std::vector<std::string> names;
    for (const FontFile& file : kFiles) {
        // With an error code the test does not throw; a path that cannot be examined counts as not
        // installed.
        std::error_code ignored;
        if (std::filesystem::exists(PathOf(file), ignored))
            names.emplace_back(file.name);
    }
    return names;
}

std::string_view Font::Name() const {
    return kFiles[_entry].name;
}

bool Font::HasCharacter(char32_t codePoint) const {
    return FaceFor(codePoint, {}) != nullptr;
}

FontFace* Font::FaceFor(char32_t codePoint, std::string_view language) const {
    if (FontFace* face = FaceWith(_entry, codePoint))
        return face;
    for (size_t entry : {kGeneral, HanEntryFor(language)}) {
        if (FontFace* face = FaceWith(entry, codePoint))
            return face;
    }
    // The emoji font is last in the table, so a character that a symbol font also has is drawn by
    // the symbol font.
    for (size_t entry = kFirstOtherScript; entry < kFiles.size(); ++entry) {
        if (FontFace* face = FaceWith(entry, codePoint))
            return face;
    }
    return nullptr;
}

// Unlike FaceFor this looks at no character: it needs some face to work with and settles for the
// general one when the font's own is missing.
FontFace& Font::MainFace() const {
    FontFace* face = Open(_entry);
    if (!face)
        face = Open(kGeneral);
    if (!face)
        throw std::runtime_error("No font is installed");
    return *face;
}

FontFace* Font::EmojiFace() {
    return Open(kEmoji);
}

} // namespace velmora
