#pragma once

#include "engine/particles/RibbonRenderer.h"

#include <deque>

namespace velmora {

/// Draws a ribbon along the way that its object has lately moved. The ribbon starts at the object.
class TrailRenderer : public RibbonRenderer {
    DESCRIBED(TrailRenderer, RibbonRenderer)

public:
    TrailRenderer();

    void Clear() { _points.clear(); }
    int PointCount() const { return static_cast<int>(_points.size()); }

    /// How long the trail takes to fade, in seconds.
    float time = 0.3f;
    bool emitting = true;

    void OnDisable() override { Clear(); }
    void LateUpdate() override;

private:
    struct Point {
        Vec3 position;
        float bornAt;
    };

    void DrawEffect(DrawList& list, const Paint& paint) override;

    /// The newest first.
    std::deque<Point> _points;
};

} // namespace velmora
