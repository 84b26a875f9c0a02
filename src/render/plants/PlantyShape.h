#pragma once

#include "render/plants/PlantyScatterer.h"

#include <array>

namespace velmora {

/// Covers a mesh with plants: the copies are spread evenly along the running total of its triangles' areas, so each
/// triangle gets its share, and each stands on its triangle's averaged normal.
class PlantyShape : public PlantyScatterer {
    DESCRIBED(PlantyShape, PlantyScatterer)

public:
    ColliderType DefaultColliderType() const override { return ColliderType::None; }

    std::vector<float> GetTriangleAreas() const;
    /// The first triangle whose running sum of areas passes `area`; the last when none does.
    static int GetTriangleIndexByLocationInArea(float area, const std::vector<float>& triangleAreas);
    /// The vertices at that position of the triangle list and the two after it.
    std::array<Vec3, 3> GetTriangle(int index) const;
    static float GetTriangleArea(const std::array<Vec3, 3>& vertices);
    /// Two draws of the shared generator.
    static Vec3 RandomPointWithinTriangle(const std::array<Vec3, 3>& triangle);

    Ptr<Mesh> shape;
    float shapeScale = 1;
    int count = 20;
    float offset = 0;

protected:
    void OnReconstruct() override;
};

} // namespace velmora
