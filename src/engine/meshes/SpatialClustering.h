#pragma once

#include "engine/graphics/Bounds.h"

#include <limits>
#include <span>
#include <vector>

namespace velmora {

/// Groups weighted points with an octree: a cube whose points weigh at least a threshold, and which is not too small,
/// splits into eight, and the leaves that hold points are the clusters. Each point lands in exactly one leaf: a child
/// cube takes in its lower faces, and its upper ones only where they are the outer cube's.
template <class T>
class SpatialClustering {
public:
    struct ClusterInstance {
        Vec3 position;
        T reference;
        int value = 0;
    };

    /// A cube around the points, a hair larger than their box. Around the origin when there are none.
    static Bounds GetPointBounds(std::span<const ClusterInstance> instances) {
        Vec3 min(0);
        Vec3 max(0);
        for (size_t i = 0; i < instances.size(); ++i) {
            min = i == 0 ? instances[i].position : glm::min(min, instances[i].position);
            max = i == 0 ? instances[i].position : glm::max(max, instances[i].position);
        }
        const Vec3 size = max - min;
        const float side = std::max({size.x, size.y, size.z}) + std::numeric_limits<float>::denorm_min();
        return {(min + max) / 2.f, Vec3(side / 2)};
    }

    SpatialClustering(const Bounds& bounds, std::span<const ClusterInstance> instances, int totalValueThreshold,
                      float minClusterDistanceThreshold)
        : SpatialClustering(bounds, instances, totalValueThreshold, minClusterDistanceThreshold, {true, true, true}) {}

    /// The references of each leaf, in octant order, depth first.
    std::vector<std::vector<T>> GetClusters() const {
        std::vector<std::vector<T>> clusters;
        Collect(clusters);
        return clusters;
    }

private:
    using Closed = std::array<bool, 3>;

    /// The eight octants, in the order in which their clusters come out.
    static constexpr std::array<std::array<int, 3>, 8> kOctants{
        {{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, 1, -1}, {-1, 1, 1}, {1, -1, 1}, {1, 1, 1}}};
    static constexpr float kChildMinimumSide = 5;

    SpatialClustering(const Bounds& bounds, std::span<const ClusterInstance> instances, int totalValueThreshold,
                      float minClusterDistanceThreshold, Closed closedAbove)
        : _bounds(bounds), _closedAbove(closedAbove) {
        for (const ClusterInstance& instance : instances) {
            if (Holds(instance.position)) {
                _instances.push_back(instance);
                _totalValue += instance.value;
            }
        }
        Split(totalValueThreshold, minClusterDistanceThreshold);
    }

    bool Holds(Vec3 point) const {
        const Vec3 min = _bounds.Min();
        const Vec3 max = _bounds.Max();
        for (int axis = 0; axis < 3; ++axis) {
            if (point[axis] < min[axis] || point[axis] > max[axis]) {
                return false;
            }
            if (point[axis] == max[axis] && !_closedAbove[axis]) {
                return false;
            }
        }
        return true;
    }

    void Split(int totalValueThreshold, float minClusterDistanceThreshold) {
        if (_totalValue < totalValueThreshold || _bounds.extents.x * 2 < minClusterDistanceThreshold) {
            return;
        }
        const float side = _bounds.extents.x * 2;
        for (const std::array<int, 3>& octant : kOctants) {
            const Vec3 offset = Vec3(octant[0], octant[1], octant[2]) * (side / 4);
            const Closed closed{octant[0] > 0 && _closedAbove[0], octant[1] > 0 && _closedAbove[1],
                                octant[2] > 0 && _closedAbove[2]};
            _children.push_back(SpatialClustering({_bounds.center + offset, _bounds.extents / 2.f}, _instances,
                                                  totalValueThreshold, kChildMinimumSide, closed));
        }
        _instances.clear();
    }

    void Collect(std::vector<std::vector<T>>& clusters) const {
        if (!_instances.empty()) {
            std::vector<T>& cluster = clusters.emplace_back();
            for (const ClusterInstance& instance : _instances) {
                cluster.push_back(instance.reference);
            }
            return;
        }
        for (const SpatialClustering& child : _children) {
            child.Collect(clusters);
        }
    }

    Bounds _bounds;
    Closed _closedAbove;
    std::vector<ClusterInstance> _instances;
    std::vector<SpatialClustering> _children;
    int _totalValue = 0;
};

} // namespace velmora
