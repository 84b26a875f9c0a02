#pragma once

#include "render/plants/PlantyNode.h"

#include <array>

namespace velmora {

/// Covers a mesh with plants: the copies are spread evenly along the running total of its triangles' areas, so each
/// triangle gets its share, and each stands on its triangle's averaged normal.
class PlantyShape : public PlantyNode {
    DESCRIBED(PlantyShape, PlantyNode)

public:
    ColliderType DefaultColliderType() const override { return ColliderType::None; }
    /// Copies the settings of a node saved before each axis had its own into the per-axis ones, once.
    void Upgrade();
    void OnValidate() override;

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
    float angleX = 0, angleY = 0, angleZ = 0;
    float angleVariation = 0;
    float angleVariationX = 0, angleVariationY = 0, angleVariationZ = 0;
    float scale = 1;
    float scaleX = 1, scaleY = 1, scaleZ = 1;
    float scaleVariation = 0;
    float scaleVariationX = 0, scaleVariationY = 0, scaleVariationZ = 0;
    int seed = 0;
    bool _isVersion2 = false;

protected:
    void OnReconstruct() override;
};

} // namespace velmora
