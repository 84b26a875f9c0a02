#pragma once

#include "engine/core/Math.h"
#include "engine/core/NamedEnum.h"
#include "engine/core/Ptr.h"

#include <vector>

namespace velmora {

class Mesh;
class Random;

NAMED_ENUM(MeshEmission, Triangles, Edges);

/// The places on a mesh that particles are born at, in the mesh's own space: its triangles, each as likely as its area,
/// or the edges of its triangles, each as likely as its length. A triangle or an edge with no size takes no particles,
/// so that the padding of an index list adds none at its first vertex.
class MeshEmitterSites {
public:
    /// Reads the mesh again when it, its revision or the way of emitting has changed since the last call.
    void Update(const Ptr<Mesh>& mesh, MeshEmission emission);
    /// A point on a site drawn at random; the origin when there is none.
    Vec3 Pick(Random& random) const;

private:
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c);
    void AddEdge(Vec3 a, Vec3 b);

    Ptr<Mesh> _mesh;
    uint64_t _revision = 0;
    MeshEmission _emission = MeshEmission::Triangles;
    /// Three corners a triangle, or two ends an edge, one site after the other.
    std::vector<Vec3> _corners;
    /// The running total of the sites' sizes, a site each.
    std::vector<float> _totals;
};

} // namespace velmora
