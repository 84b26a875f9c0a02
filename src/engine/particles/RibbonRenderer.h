#pragma once

#include "engine/core/Curve.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace velmora {

/// The look that lines and trails share: a strip that faces the viewer, with a sprite stretched along it.
class RibbonRenderer : public Renderer {
    DESCRIBED(RibbonRenderer, Renderer)

public:
    /// In the object's own units.
    float startWidth = 1;
    float endWidth = 1;
    Color color;
    /// From the start to the end.
    Gradient colorOverLength;
    Ptr<Sprite> sprite;
    bool additive = false;

protected:
    void DrawRibbon(DrawList& list, std::span<const Vec3> worldPoints) const;
};

} // namespace velmora
