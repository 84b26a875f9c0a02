#pragma once

#include "engine/core/Curve.h"
#include "engine/particles/EffectRenderer.h"

namespace velmora {

/// The look that lines and trails share: a strip that faces the viewer, with a sprite stretched along it.
class RibbonRenderer : public EffectRenderer {
    DESCRIBED(RibbonRenderer, EffectRenderer)

public:
    /// In the object's own units.
    float startWidth = 1;
    float endWidth = 1;
    /// From the start to the end.
    Gradient colorOverLength;

protected:
    void DrawRibbon(DrawList& list, const Paint& paint, std::span<const Vec3> worldPoints) const;
};

} // namespace velmora
