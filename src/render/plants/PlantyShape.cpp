/*
 * Scatters template copies over the triangles of a mesh. A rebuild measures the triangles, sets
 * evenly spaced marks along the running total of their areas, and turns each mark into a triangle,
 * a point inside it and a varied pose. Two generators start from the one seed: the shared one,
 * which the point picking also draws from, and a local one for the Y and Z variation. The look
 * that a seed gives therefore hangs on the order of the draws.
 */
#include "render/plants/PlantyShape.h"

#include "engine/core/Random.h"
#include "engine/graphics/Mesh.h"

namespace velmora {

// The index counts entries of the triangle list, not triangles: triangle 2 starts at 6. The shape
// must be set, and an index past either list throws from at().
std::array<Vec3, 3> PlantyShape::GetTriangle(int index) const {
    const std::vector<Vec3>& vertices = shape->Vertices();
    const std::vector<uint32_t>& indices = shape->Triangles();
    const auto at = static_cast<size_t>(index);
    return {vertices.at(indices.at(at)), vertices.at(indices.at(at + 1)), vertices.at(indices.at(at + 2))};
}

float PlantyShape::GetTriangleArea(const std::array<Vec3, 3>& vertices) {
    const float a = glm::length(vertices[0] - vertices[1]);
    const float b = glm::length(vertices[1] - vertices[2]);
    const float c = glm::length(vertices[2] - vertices[0]);
    const float s = (a + b + c) / 2;
    // Heron's formula: sides 3, 4 and 5 give s = 6 and an area of 6. For a sliver, rounding can
    // push the product just below zero, and the clamp keeps the root from becoming NaN.
    return std::sqrt(std::max(0.f, s * (s - a) * (s - b) * (s - c)));
}

std::vector<float> PlantyShape::GetTriangleAreas() const {
    std::vector<float> areas;
    if (!shape) {
        return areas;
    }
    for (size_t i = 0; i + 2 < shape->Triangles().size(); i += 3) {
        areas.push_back(GetTriangleArea(GetTriangle(static_cast<int>(i))));
    }
    return areas;
}

int PlantyShape::GetTriangleIndexByLocationInArea(float area, const std::vector<float>& triangleAreas) {
    float sum = 0;
    for (size_t i = 0; i < triangleAreas.size(); ++i) {
        sum += triangleAreas[i];
        // The strict test passes over triangles without area. With areas 1 and 3 and five copies
        // the marks are 0, 1, 2, 3 and 4: the first lands on triangle 0, the next three on
        // triangle 1, and the last, which no sum passes, falls through to the final triangle.
        if (sum > area) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(triangleAreas.size()) - 1;
}

Vec3 PlantyShape::RandomPointWithinTriangle(const std::array<Vec3, 3>& triangle) {
    const float r1 = Random::Shared().Value();
    const float r2 = Random::Shared().Value();
    const float s = std::sqrt(r1);
    // The weights add up to 1. The square root evens the points out over the area; r1 used
    // directly would crowd them towards the first corner.
    return (1 - s) * triangle[0] + s * (1 - r2) * triangle[1] + s * r2 * triangle[2];
}

void PlantyShape::OnReconstruct() {
    Upgrade();
    if (!shape) {
        return;
    }
    Random& engine = Random::Shared();
    engine.Reseed(static_cast<uint64_t>(static_cast<int64_t>(seed)));
    Random library(static_cast<uint64_t>(static_cast<int64_t>(seed)));
    const std::vector<float> areas = GetTriangleAreas();
    if (areas.empty()) {
        return;
    }
    float total = 0;
    for (const float area : areas) {
        total += area;
    }
    const std::vector<Vec3>& normals = shape->Normals();
    const std::vector<uint32_t>& indices = shape->Triangles();
    for (int i = 0; i < count; ++i) {
        // With one copy this is 0/0, which no running sum passes: it goes to the last triangle.
        const float location = total * (static_cast<float>(i) / static_cast<float>(count - 1));
        const int triangle = GetTriangleIndexByLocationInArea(location, areas);
        const std::array<Vec3, 3> corners = GetTriangle(triangle * 3);
        Vec3 normal;
        for (size_t k = 0; k < 3; ++k) {
            const uint32_t vertex = indices[static_cast<size_t>(triangle) * 3 + k];
            // A vertex without a normal counts as pointing up, so a mesh with no normals carries
            // its plants upright.
            normal += vertex < normals.size() ? normals[vertex] : kUp;
        }
        normal /= 3.f;
        const Vec3 point = RandomPointWithinTriangle(corners);
        const float tiltX = angleX + engine.Range(-1.f, 1.f) * angleVariationX;
        const float tiltY = angleY + angleVariationY * (2 * static_cast<float>(library.NextDouble()) - 1);
        const float tiltZ = angleZ + angleVariationZ * (2 * static_cast<float>(library.NextDouble()) - 1);
        // The tilt acts first, in the plant's own axes; the turn onto the surface normal follows.
        const Quat rotation = FromToRotation(kUp, normal) * EulerRotation({tiltX, tiltY, tiltZ});
        const float sizeX = scaleX + engine.Range(-0.5f, 0.5f) * scaleVariationX;
        const float sizeY = scaleY + scaleVariationY * (static_cast<float>(library.NextDouble()) - 0.5f);
        const float sizeZ = scaleZ + scaleVariationZ * (static_cast<float>(library.NextDouble()) - 0.5f);
        const Vec3 position = point * shapeScale + normal * offset;
        const MeshReference* reference = RandomTemplate();
        if (reference && reference->templateObject) {
            PlaceThroughTemplate(*reference, position, rotation, {sizeX, sizeY, sizeZ});
        }
    }
}

DESCRIBE(PlantyShape) {
    OPTIONAL_FIELD(shape);
    OPTIONAL_FIELD(shapeScale);
    OPTIONAL_FIELD(count);
    OPTIONAL_FIELD(offset);
}

} // namespace velmora
