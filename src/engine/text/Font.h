#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class FontFace;

/// A typeface by name. What it cannot draw comes from the fallback fonts for other scripts and for emoji.
/// A cheap value: no file is opened until a character is asked for.
class Font {
public:
    /// The game's own typeface, "Quicksand Bold".
    Font() = default;
    /// The installed font of that name, else the general-purpose one.
    static Font Named(std::string_view name);
    static bool IsKnown(std::string_view name);
    static std::vector<std::string> InstalledNames();

    std::string_view Name() const;
    /// Whether this font or one of its fallbacks has the character.
    bool HasCharacter(char32_t codePoint) const;
    /// The face that draws the character, or null. The language code chooses among the regional forms of Han
    /// characters.
    FontFace* FaceFor(char32_t codePoint, std::string_view language) const;
    /// The font's own face; throws when no font at all is installed.
    FontFace& MainFace() const;
    /// Null when no colour emoji font is installed.
    static FontFace* EmojiFace();

    bool operator==(const Font&) const = default;

private:
    explicit Font(size_t entry) : _entry(entry) {}

    size_t _entry = 0;
};

} // namespace velmora
