/*
 * Converts colours between RGB, HSV, XYZ and L*a*b*, and between packed integers and hexadecimal
 * text. RGB reaches L*a*b* through XYZ, and each step has an inverse built from the same
 * constants. Hexadecimal input is brought to eight digits, parsed into one integer and then split
 * into bytes.
 */
#include "core/maths/ColorUtils.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace velmora::ColorUtils {
namespace {

constexpr float kFullCircle = 360.0f;
constexpr float kDegreesPerSector = 60.0f;
constexpr float kXyzScale = 100.0f;

// The sRGB transfer curve: a straight piece near black, then a power curve.
constexpr float kSrgbSlope = 12.92f;
constexpr float kSrgbOffset = 0.055f;
constexpr float kSrgbScale = 1.055f;
constexpr float kSrgbGamma = 2.4f;
constexpr float kSrgbEncodedKnee = 0.04045f;
constexpr float kSrgbLinearKnee = 0.0031308f;

// The L*a*b* curve: a straight piece near black, then a cube root.
constexpr float kLabKnee = 0.008856f;
constexpr float kLabSlope = 7.787f;
constexpr float kLabLightnessScale = 116.0f;
constexpr float kLabLightnessOffset = 16.0f;
// The straight piece starts here, so black has fy = 16 / 116 and a lightness of 116 * fy - 16 = 0.
constexpr float kLabOffset = kLabLightnessOffset / kLabLightnessScale;
constexpr float kLabAScale = 500.0f;
constexpr float kLabBScale = 200.0f;

// A channel of 0.5 becomes about 0.214. Negative channels take the straight piece, so `pow` never
// gets a negative base; the same goes for GammaEncode and LabCompress.
float Linearise(float channel) {
    return channel > kSrgbEncodedKnee ? std::pow((channel + kSrgbOffset) / kSrgbScale, kSrgbGamma)
                                      : channel / kSrgbSlope;
}

// Undoes Linearise. The knees agree, as 0.04045 / 12.92 is about 0.0031308, so both switch pieces
// at the same colour.
float GammaEncode(float channel) {
    return channel > kSrgbLinearKnee ? kSrgbScale * std::pow(channel, 1.0f / kSrgbGamma) - kSrgbOffset
                                     : kSrgbSlope * channel;
}

float LabCompress(float t) {
    return t > kLabKnee ? std::pow(t, 1.0f / 3.0f) : kLabSlope * t + kLabOffset;
}

float LabExpand(float t) {
    // `t` is already compressed, so its cube is what must be held against the knee that
    // LabCompress uses.
    const float cube = t * t * t;
    return cube > kLabKnee ? cube : (t - kLabOffset) / kLabSlope;
}

/// The hue in sixths of the circle, from -1 to 5.
float HueSector(Color color, float max, float spread) {
    if (Approximately(max, color.r)) {
        const float sector = (color.g - color.b) / spread;
        // An exact grey has no spread, and 0 / 0 is NaN. Its maximum is also its red, so only this
        // branch needs the check.
        return std::isnan(sector) ? 0.0f : sector;
    }
    // Green lies two sectors from red and blue four, so pure green gives 2, or 120 degrees.
    if (Approximately(max, color.g)) {
        return (color.b - color.r) / spread + 2.0f;
    }
    return (color.r - color.g) / spread + 4.0f;
}

} // namespace

ColorHSV RGBToHSV(Color color) {
    const auto [min, max] = std::minmax({color.r, color.g, color.b});
    // Black has no saturation to work out, and `spread / max` would divide by zero.
    if (Approximately(max, 0.0f)) {
        return {0.0f, 0.0f, max, color.a};
    }
    const float spread = max - min;
    const float hue = HueSector(color, max, spread) * kDegreesPerSector;
    // Hues between magenta and red come out negative: (1, 0, 0.5) gives -30, stored as 330.
    return {hue < 0.0f ? hue + kFullCircle : hue, spread / max, max, color.a};
}

Color HSVToRGB(ColorHSV color) {
    const auto [h, s, v, a] = color;
    if (Approximately(s, 0.0f)) {
        return {v, v, v, a};
    }
    const float sector = Repeat(h, kFullCircle) / kDegreesPerSector;
    const float f = sector - std::floor(sector);
    // `p` is the lowest channel, `q` one that falls across the sector and `t` one that rises. Hue
    // 90 at full saturation and value is sector 1.5, so `q` is 0.5 and the second entry gives
    // (0.5, 1, 0).
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    const Color bySector[] = {{v, t, p, a}, {q, v, p, a}, {p, v, t, a}, {p, q, v, a}, {t, p, v, a}, {v, p, q, a}};
    // Casting NaN to an integer is undefined, hence the check. The remainder keeps a sector that
    // rounds up to 6 inside the table.
    return bySector[std::isnan(sector) ? 0 : static_cast<size_t>(sector) % std::size(bySector)];
}

ColorXYZ RGBToXYZ(Color color) {
    const float r = Linearise(color.r) * kXyzScale;
    const float g = Linearise(color.g) * kXyzScale;
    const float b = Linearise(color.b) * kXyzScale;
    // Each row adds up to the reference white: RGB (1, 1, 1) gives about (95.05, 100, 108.9),
    // close to the maxima in ColorXYZ.
    return {0.4124f * r + 0.3576f * g + 0.1805f * b, 0.2126f * r + 0.7152f * g + 0.0722f * b,
            0.0193f * r + 0.1192f * g + 0.9505f * b, color.a};
}

Color XYZToRGB(ColorXYZ color) {
    const float x = color.x / kXyzScale;
    const float y = color.y / kXyzScale;
    const float z = color.z / kXyzScale;
    return {GammaEncode(3.2406f * x - 1.5372f * y - 0.4986f * z), GammaEncode(-0.9689f * x + 1.8758f * y + 0.0415f * z),
            GammaEncode(0.0557f * x - 0.2040f * y + 1.0570f * z), color.a};
}

ColorCIELab XYZToCIELab(ColorXYZ color) {
    const float fx = LabCompress(color.x / ColorXYZ::kXMax);
    const float fy = LabCompress(color.y / ColorXYZ::kYMax);
    const float fz = LabCompress(color.z / ColorXYZ::kZMax);
    return {kLabLightnessScale * fy - kLabLightnessOffset, kLabAScale * (fx - fy), kLabBScale * (fy - fz), color.a};
}

ColorXYZ CIELabToXYZ(ColorCIELab color) {
    // Solves the formulas of XYZToCIELab backwards. fy comes first because the other two are
    // measured from it.
    const float fy = (color.L + kLabLightnessOffset) / kLabLightnessScale;
    const float fx = color.a / kLabAScale + fy;
    const float fz = fy - color.b / kLabBScale;
    return {LabExpand(fx) * ColorXYZ::kXMax, LabExpand(fy) * ColorXYZ::kYMax, LabExpand(fz) * ColorXYZ::kZMax,
            color.alpha};
}

std::string ConvertStringToHexString(std::string_view input) {
    return ConvertHashCodeToHexString(static_cast<int>(StableHash(input)));
}

std::string ConvertHashCodeToHexString(int hashCode) {
    constexpr int leastGreen = 155;
    // Only the low 24 bits count, and the masks drop the sign bits that shifting a negative hash
    // brings in. Hash 0x102030 has its green raised from 32 to 155 and gives "#109B30".
    const int red = (hashCode >> 16) & 0xFF;
    const int green = std::max((hashCode >> 8) & 0xFF, leastGreen);
    const int blue = hashCode & 0xFF;
    return Format("#{0:X2}{1:X2}{2:X2}", red, green, blue);
}

Color HexStringToColor(std::string_view hex) {
    constexpr size_t opaqueLength = 6;
    constexpr size_t fullLength = 8;
    constexpr int hexadecimal = 16;

    std::string digits = ReplaceAll(ReplaceAll(hex, "0x", ""), "#", "");
    if (digits.size() != fullLength) {
        // Six digits become opaque: "#336699" turns into "336699FF". Fewer than six still fall
        // short of eight and are refused below.
        digits = digits.substr(0, opaqueLength) + "FF";
    }
    uint32_t packed = 0;
    // Parsing stops at the first character that is not a hexadecimal digit, so the end position
    // reveals both bad characters and missing digits. Eight digits at most always fit in 32 bits.
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), packed, hexadecimal).ptr;
    if (static_cast<size_t>(end - digits.data()) != fullLength) {
        throw std::invalid_argument("Not a hexadecimal colour: " + std::string(hex));
    }
    return MakeFromPackedInt(packed);
}

Color MakeFromPackedInt(uint32_t packedInt) {
    // Red is in the highest byte: 0x336699FF gives 51, 102, 153 and 255.
    const auto channel = [packedInt](int shift) { return static_cast<int>((packedInt >> shift) & 0xFF); };
    return Color::FromBytes(channel(24), channel(16), channel(8), channel(0));
}

} // namespace velmora::ColorUtils
