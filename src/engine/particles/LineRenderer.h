#pragma once

#include "engine/particles/RibbonRenderer.h"

namespace velmora {

/// Draws a ribbon through a list of points.
class LineRenderer : public RibbonRenderer {
    DESCRIBED(LineRenderer, RibbonRenderer)

public:
    std::vector<Vec3> points;
    /// Whether the points are in the world rather than in the object's own space.
    bool useWorldSpace = true;

private:
    void DrawEffect(DrawList& list, const Paint& paint) override;
};

} // namespace velmora
