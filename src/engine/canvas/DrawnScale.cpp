/*
 * Folds a scale about the rectangle's world-space centre into the distortion handed down while
 * painting; a scale of 1 leaves the state untouched.
 */
#include "engine/canvas/DrawnScale.h"

#include "engine/canvas/CanvasPainter.h"
#include "engine/canvas/RectTransform.h"

namespace velmora {

void DrawnScale::Restyle(PaintState& state) const {
    if (_scale == 1) {
        return;
    }
    const RectTransform& rect = GetRectTransform();
    state.ScaleAround(rect.TransformPoint(Vec3(rect.GetRect().Center(), 0)), _scale);
}

DESCRIBE(DrawnScale) {
    PROPERTY(Scale);
}

} // namespace velmora
