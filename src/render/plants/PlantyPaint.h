#pragma once

#include "render/plants/PlantyNode.h"

namespace velmora {

class Collider;

/// Plants on points that an artist painted onto surfaces, such as moss on rocks: each point grows one copy standing on
/// its normal, softened towards its neighbours' normals so that plants on ridges do not stick out sideways.
class PlantyPaint : public PlantyNode {
    DESCRIBED(PlantyPaint, PlantyNode)

public:
    /// A painted point, in the node's own space.
    struct Point {
        DESCRIBED_RECORD(Point)
        Vec3 position;
        Vec3 normal;
        /// Of the neighbours' normals, written by the smoothing.
        Vec3 nearbyNormalAverage;
        float scale = 1;
    };

    ColliderType DefaultColliderType() const override { return ColliderType::None; }

    /// Each point's neighbourhood normal, one point a task.
    void CalculateSmoothNormals();
    void CreateMeshes();

    /// Ignored closer than `sparsity` to another point.
    void AddPoint(const Point& point);
    /// Removes the points within the radius, its edge included.
    void Clear(Vec3 center, float radius);
    void ClearPoints();
    const std::vector<Point>& Points() const { return _points; }

    float brushSize = 1;
    int brushDensity = 20;
    float sparsity = 1;
    float offset = 0;
    float smoothCorners = 0;
    float spinVariation = 0;
    float angleVariation = 0;
    int seed = 0;
    std::vector<Ref<velmora::Collider>> paintCollidersIncludeList;

protected:
    void OnMakeBlueprint(const Ref<GameObject>& generatedObject) override;
    void OnReconstruct() override;

private:
    std::vector<Point> _points;
};

} // namespace velmora
