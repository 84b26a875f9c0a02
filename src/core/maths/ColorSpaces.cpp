/*
 * Gives the three colour types their conversions, blending and text form. The conversions hand the
 * arithmetic to ColorUtils, and CIELab reaches `Color` by way of XYZ in both directions. All
 * blending goes through one template, with the clamped forms limiting `t` first.
 */
#include "core/maths/ColorSpaces.h"

#include "core/maths/ColorUtils.h"
#include "engine/core/Format.h"

namespace velmora {
namespace {

// Fits a type with exactly four public fields and a constructor taking them in the same order. The
// fourth is alpha, so it is blended like the rest.
template <typename T>
T BlendChannels(T color1, T color2, float t) {
    const auto [a1, b1, c1, d1] = color1;
    const auto [a2, b2, c2, d2] = color2;
    return {LerpUnclamped(a1, a2, t), LerpUnclamped(b1, b2, t), LerpUnclamped(c1, c2, t), LerpUnclamped(d1, d2, t)};
}

} // namespace

ColorHSV::ColorHSV(Color color) : ColorHSV(ColorUtils::RGBToHSV(color)) {}

ColorHSV::operator Color() const {
    return ColorUtils::HSVToRGB(*this);
}

// Hues of 350 and 10 meet halfway at 180, not at 0.
ColorHSV ColorHSV::Lerp(ColorHSV color1, ColorHSV color2, float t) {
    return BlendChannels(color1, color2, Clamp01(t));
}

// Outside 0..1 this extrapolates: hues 100 and 200 at 1.5 give 250.
ColorHSV ColorHSV::LerpUnclamped(ColorHSV color1, ColorHSV color2, float t) {
    return BlendChannels(color1, color2, t);
}

std::string ColorHSV::ToString() const {
    return Format("HSV({0}, {1}, {2}, {3})", h, s, v, a);
}

ColorXYZ::ColorXYZ(Color color) : ColorXYZ(ColorUtils::RGBToXYZ(color)) {}

ColorXYZ::operator Color() const {
    return ColorUtils::XYZToRGB(*this);
}

ColorXYZ ColorXYZ::Lerp(ColorXYZ color1, ColorXYZ color2, float t) {
    return BlendChannels(color1, color2, Clamp01(t));
}

ColorXYZ ColorXYZ::LerpUnclamped(ColorXYZ color1, ColorXYZ color2, float t) {
    return BlendChannels(color1, color2, t);
}

std::string ColorXYZ::ToString() const {
    return Format("XYZ({0}, {1}, {2}, {3})", x, y, z, a);
}

// RGBToXYZ returns a ColorXYZ, so this delegates to the constructor below, which does the second
// step.
ColorCIELab::ColorCIELab(Color color) : ColorCIELab(ColorUtils::RGBToXYZ(color)) {}

ColorCIELab::ColorCIELab(ColorXYZ color) : ColorCIELab(ColorUtils::XYZToCIELab(color)) {}

ColorCIELab::operator Color() const {
    return ColorUtils::XYZToRGB(ColorUtils::CIELabToXYZ(*this));
}

ColorCIELab::operator ColorXYZ() const {
    return ColorUtils::CIELabToXYZ(*this);
}

ColorCIELab ColorCIELab::Lerp(ColorCIELab color1, ColorCIELab color2, float t) {
    return BlendChannels(color1, color2, Clamp01(t));
}

ColorCIELab ColorCIELab::LerpUnclamped(ColorCIELab color1, ColorCIELab color2, float t) {
    return BlendChannels(color1, color2, t);
}

std::string ColorCIELab::ToString() const {
    return Format("CIELab({0}, {1}, {2}, {3})", L, a, b, alpha);
}

} // namespace velmora
