#pragma once

#include "engine/graphics/Bitmap.h"

namespace velmora {

/// Draws an SVG document so that it fills the given pixels. Throws when it cannot be read. Any thread may call it.
Bitmap RasteriseSvg(std::string_view document, int width, int height);

} // namespace velmora
