#pragma once

#include "engine/core/Math.h"

#include <string>

namespace velmora {

/// A colour as hue (degrees), saturation and value. Converts to and from `Color`.
struct ColorHSV {
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
    float a = 0.0f;

    ColorHSV() = default;
    ColorHSV(float h, float s, float v, float a) : h(h), s(s), v(v), a(a) {}
    ColorHSV(Color color);
    operator Color() const;

    /// The hue is blended as a plain number, without going round the circle.
    static ColorHSV Lerp(ColorHSV color1, ColorHSV color2, float t);
    static ColorHSV LerpUnclamped(ColorHSV color1, ColorHSV color2, float t);
    std::string ToString() const;
};

/// A CIE 1931 colour, scaled so that the reference white (D65) has a `y` of 100.
struct ColorXYZ {
    static constexpr float kXMax = 95.047f;
    static constexpr float kYMax = 100.0f;
    static constexpr float kZMax = 108.883f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float a = 0.0f;

    ColorXYZ() = default;
    ColorXYZ(float x, float y, float z, float a) : x(x), y(y), z(z), a(a) {}
    ColorXYZ(Color color);
    operator Color() const;

    static ColorXYZ Lerp(ColorXYZ color1, ColorXYZ color2, float t);
    static ColorXYZ LerpUnclamped(ColorXYZ color1, ColorXYZ color2, float t);
    std::string ToString() const;
};

/// A CIE L*a*b* colour, in which equal steps look about equally large.
struct ColorCIELab {
    float L = 0.0f;
    float a = 0.0f;
    float b = 0.0f;
    float alpha = 0.0f;

    ColorCIELab() = default;
    ColorCIELab(float L, float a, float b, float alpha) : L(L), a(a), b(b), alpha(alpha) {}
    ColorCIELab(Color color);
    ColorCIELab(ColorXYZ color);
    operator Color() const;
    operator ColorXYZ() const;

    static ColorCIELab Lerp(ColorCIELab color1, ColorCIELab color2, float t);
    static ColorCIELab LerpUnclamped(ColorCIELab color1, ColorCIELab color2, float t);
    std::string ToString() const;
};

} // namespace velmora
