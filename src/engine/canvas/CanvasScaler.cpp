/*
 * Turns a screen size into pixels per canvas unit by comparing it with the reference resolution.
 * The setters and enabling ask the enabled canvas found from this object to fit itself again;
 * without one, nothing happens.
 */
#include "engine/canvas/CanvasScaler.h"

#include "engine/canvas/Canvas.h"

namespace velmora {

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    // A side below 1 is raised to 1, so ScaleFactor never divides by zero.
    _referenceResolution = glm::max(resolution, Vec2(1));
    RefitCanvas();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    _matchMode = mode;
    RefitCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _match = Clamp01(match);
    RefitCanvas();
}

float CanvasScaler::ScaleFactor(Vec2 screenSize) const {
    Vec2 reference = _referenceResolution;
    // A square counts as not wide, so a 1136x640 reference is swapped for it too.
    if (_followOrientation && (reference.x > reference.y) != (screenSize.x > screenSize.y)) {
        std::swap(reference.x, reference.y);
    }
    // A 2272x1920 screen against 1136x640 gives ratios 2 and 3: Expand picks 2, Shrink 3, and a
    // match of 0.5 their geometric mean, about 2.45.
    const Vec2 ratio = screenSize / reference;
    switch (_matchMode) {
    case ScreenMatchMode::Expand: return std::min(ratio.x, ratio.y);
    case ScreenMatchMode::Shrink: return std::max(ratio.x, ratio.y);
    default: return std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
    }
}

void CanvasScaler::OnEnable() {
    RefitCanvas();
}

void CanvasScaler::RefitCanvas() {
    if (Canvas* canvas = FindEnabled<Canvas>(GetRectTransform())) {
        canvas->FitToScreen();
    }
}

DESCRIBE(CanvasScaler) {
    NAMED_PROPERTY("reference", ReferenceResolution, SetReferenceResolution);
    NAMED_PROPERTY("matchMode", GetScreenMatchMode, SetScreenMatchMode);
    NAMED_PROPERTY("match", MatchWidthOrHeight, SetMatchWidthOrHeight);
    OPTIONAL_FIELD(_followOrientation);
}

} // namespace velmora
