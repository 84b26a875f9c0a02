#include "engine/text/Font.h"

#include <array>
#include <filesystem>
#include <optional>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/text/FontFace.h"

namespace velmora {
namespace {

struct FontFile {
    std::string_view name;
    std::string_view path;
    int faceIndex = 0;
};

constexpr std::string_view FontFolder = "/usr/share/fonts";
constexpr std::string_view HanCollection = "opentype/noto/NotoSansCJK-Bold.ttc";

constexpr std::array Files{
    FontFile{"Quicksand Bold", "truetype/quicksand/Quicksand-Bold.ttf"},
    FontFile{"Quicksand Medium", "truetype/quicksand/Quicksand-Medium.ttf"},
    FontFile{"Noto Sans", "truetype/noto/NotoSans-Bold.ttf"},
    FontFile{"Noto Sans JP", HanCollection, 0},
    FontFile{"Noto Sans KR", HanCollection, 1},
    FontFile{"Noto Sans SC", HanCollection, 2},
    FontFile{"Noto Sans TC", HanCollection, 3},
    FontFile{"Noto Sans Arabic", "truetype/noto/NotoSansArabic-Bold.ttf"},
    FontFile{"Noto Sans Hebrew", "truetype/noto/NotoSansHebrew-Bold.ttf"},
    FontFile{"Noto Sans Thai", "truetype/noto/NotoSansThai-Bold.ttf"},
    FontFile{"Noto Sans Devanagari", "truetype/noto/NotoSansDevanagari-Bold.ttf"},
    FontFile{"Noto Sans Symbols", "truetype/noto/NotoSansSymbols-Bold.ttf"},
    FontFile{"Noto Sans Symbols 2", "truetype/noto/NotoSansSymbols2-Regular.ttf"},
    FontFile{"Noto Color Emoji", "truetype/noto/NotoColorEmoji.ttf"},
};

constexpr size_t EntryNamed(std::string_view name) {
    size_t entry = 0;
    while (entry < Files.size() && Files[entry].name != name)
        ++entry;
    return entry;
}

constexpr size_t General = EntryNamed("Noto Sans");
constexpr size_t Emoji = EntryNamed("Noto Color Emoji");
constexpr size_t FirstOtherScript = EntryNamed("Noto Sans Arabic");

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
    return std::filesystem::path(FontFolder) / file.path;
}

/// An entry is empty until first asked for, and holds null when its file could not be opened.
using OpenFaces = std::array<std::optional<std::unique_ptr<FontFace>>, Files.size()>;
Global<OpenFaces> openFaces;

FontFace* Open(size_t entry) {
    auto& face = (*openFaces)[entry];
    if (!face) {
        face = FontFace::Open(PathOf(Files[entry]), Files[entry].faceIndex, static_cast<int>(entry));
        if (!*face)
            Log::Warning("The font {0} is not installed at {1}", Files[entry].name, PathOf(Files[entry]).string());
    }
    return face->get();
}

FontFace* FaceWith(size_t entry, char32_t codePoint) {
    FontFace* face = Open(entry);
    return face && face->HasCharacter(codePoint) ? face : nullptr;
}

} // namespace

Font Font::Named(std::string_view name) {
    return Font(IsKnown(name) ? EntryNamed(name) : General);
}

bool Font::IsKnown(std::string_view name) {
    return EntryNamed(name) < Files.size();
}

std::vector<std::string> Font::InstalledNames() {
    std::vector<std::string> names;
    for (const FontFile& file : Files) {
        std::error_code ignored;
        if (std::filesystem::exists(PathOf(file), ignored))
            names.emplace_back(file.name);
    }
    return names;
}

std::string_view Font::Name() const {
    return Files[_entry].name;
}

bool Font::HasCharacter(char32_t codePoint) const {
    return FaceFor(codePoint, {}) != nullptr;
}

FontFace* Font::FaceFor(char32_t codePoint, std::string_view language) const {
    if (FontFace* face = FaceWith(_entry, codePoint))
        return face;
    for (size_t entry : {General, HanEntryFor(language)}) {
        if (FontFace* face = FaceWith(entry, codePoint))
            return face;
    }
    for (size_t entry = FirstOtherScript; entry < Files.size(); ++entry) {
        if (FontFace* face = FaceWith(entry, codePoint))
            return face;
    }
    return nullptr;
}

FontFace& Font::MainFace() const {
    FontFace* face = Open(_entry);
    if (!face)
        face = Open(General);
    if (!face)
        throw std::runtime_error("No font is installed");
    return *face;
}

FontFace* Font::EmojiFace() {
    return Open(Emoji);
}

} // namespace velmora
