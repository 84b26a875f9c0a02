#pragma once

#include "core/maths/ColorSpaces.h"

#include <cstdint>
#include <string_view>

/// Conversions between colour spaces, and colours as hexadecimal texts. Alpha passes through unchanged and
/// nothing is clamped.
namespace velmora::ColorUtils {

ColorHSV RGBToHSV(Color color);
/// Any hue is allowed: it is taken round the circle.
Color HSVToRGB(ColorHSV color);
ColorXYZ RGBToXYZ(Color color);
Color XYZToRGB(ColorXYZ color);
ColorCIELab XYZToCIELab(ColorXYZ color);
ColorXYZ CIELabToXYZ(ColorCIELab color);

/// A fairly light colour, as "#RRGGBB", that is always the same for the same input.
std::string ConvertStringToHexString(std::string_view input);
std::string ConvertHashCodeToHexString(int hashCode);

/// Reads RRGGBB or RRGGBBAA, with or without "#" or "0x". Throws `std::invalid_argument` for anything else.
Color HexStringToColor(std::string_view hex);

/// The colour packed as 0xRRGGBBAA.
Color MakeFromPackedInt(uint32_t packedInt);

} // namespace velmora::ColorUtils
