#pragma once

#include "engine/text/FontFace.h"

namespace velmora {

/// Turns glyph coverage into a signed distance field that is `reduction` times smaller and has a margin of `spread`
/// of its own pixels. The edge lies at half the byte range; 0 is `spread` pixels outside and 255 as far inside.
/// An odd `reduction` keeps each sample on the centre of its pixel.
GlyphPicture MakeDistanceField(const GlyphPicture& coverage, int reduction, int spread);

} // namespace velmora
