#pragma once

#include "engine/text/Font.h"

/// Chooses, once, the device fonts that draw what a label's own font cannot.
namespace velmora::OSFontManager {

Font FallbackFont(bool isJapanese);
int FallbackFontSize();
bool OSContainsFont(const std::vector<std::string>& installedFonts, std::string_view fontName);

} // namespace velmora::OSFontManager
