/*
 * Searches the installed fonts when the shared DeviceFonts is built and keeps one general and one
 * Japanese choice, which FallbackFont then hands out without searching again.
 */
#include "ui/text/fonts/OSFontManager.h"

namespace velmora::OSFontManager {
namespace {

constexpr std::string_view PREFERRED_ANDROID_FONT[] = {"Roboto", "Droid Sans Mono"};
constexpr std::string_view kJapaneseFonts[] = {"Noto Sans JP", "Hiragino Kaku Gothic ProN", "Hiragino Sans"};
constexpr std::string_view kDefaultFontName = "ARIAL";
constexpr int kFallbackFontSize = 16;

// The order of the names is the order of preference, and a name has to match exactly, including
// case.
std::optional<Font> FirstInstalled(const std::vector<std::string>& installed, std::span<const std::string_view> names) {
    for (std::string_view name : names) {
        if (OSContainsFont(installed, name))
            return Font::Named(name);
    }
    return std::nullopt;
}

struct DeviceFonts {
    DeviceFonts() {
        const std::vector<std::string> installed = Font::InstalledNames();
        const std::optional<Font> preferred = FirstInstalled(installed, PREFERRED_ANDROID_FONT);
        if (!preferred)
            Log::Warning("OSFontManager: none of the preferred fonts exist on this device. Falling back to ARIAL.");
        // The default name is used without being looked up in the installed list.
        fallbackFont = preferred.value_or(Font::Named(kDefaultFontName));
        // Has to come after fallbackFont, which it takes when no Japanese font is found: with only
        // Droid Sans Mono installed, both are Droid Sans Mono.
        jaFallbackFont = FirstInstalled(installed, kJapaneseFonts).value_or(fallbackFont);
    }

    Font fallbackFont;
    Font jaFallbackFont;
};

Global<DeviceFonts> fonts;

} // namespace

Font FallbackFont(bool isJapanese) {
    return isJapanese ? fonts->jaFallbackFont : fonts->fallbackFont;
}

int FallbackFontSize() {
    return kFallbackFontSize;
}

bool OSContainsFont(const std::vector<std::string>& installedFonts, std::string_view fontName) {
    return std::ranges::find(installedFonts, fontName) != installedFonts.end();
}

} // namespace velmora::OSFontManager
