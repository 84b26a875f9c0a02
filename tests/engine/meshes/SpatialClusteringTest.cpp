#include "engine/meshes/SpatialClustering.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Clustering = SpatialClustering<int>;
using Entry = Clustering::ClusterInstance;

std::vector<std::vector<int>> ClustersOf(const std::vector<Entry>& entries, int threshold = 2000, float side = 5) {
    return Clustering(Clustering::GetPointBounds(entries), entries, threshold, side).GetClusters();
}

TEST(SpatialClusteringTest, LightOrTightGroupsStayWhole) {
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        std::vector<std::vector<int>> clusters;
    };
    const std::vector<Case> cases{
        {"under the threshold, however far apart", {{{0, 0, 0}, 1, 999}, {{500, -300, 80}, 2, 1000}}, {{1, 2}}},
        {"one heavy entry, far smaller than the least side", {{{3, 3, 3}, 7, 100000}}, {{7}}},
        {"heavy but inside a small cube", {{{0, 0, 0}, 1, 3000}, {{4, 4, 4}, 2, 3000}}, {{1, 2}}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClustersOf(c.entries), c.clusters) << c.name;
    }
}

TEST(SpatialClusteringTest, AHeavyCubeSplitsIntoOctantsInTheirOrder) {
    const std::vector<Entry> entries{{{20, 3, 3}, 2, 1500}, {{0, 1, 1}, 1, 1500}};
    const Bounds bounds = Clustering::GetPointBounds(entries);
    EXPECT_EQ(bounds.center, Vec3(10, 2, 2));
    EXPECT_FLOAT_EQ(bounds.extents.x, 10);
    EXPECT_EQ(ClustersOf(entries), (std::vector<std::vector<int>>{{1}, {2}}));
}

TEST(SpatialClusteringTest, SplittingStopsBelowTheLeastSideEvenWhenStillHeavy) {
    // Eight heavy entries at the corners of a 6-unit cube: the root splits once, and its 3-unit children do not.
    std::vector<Entry> entries;
    for (int i = 0; i < 8; ++i) {
        entries.push_back({{i & 1 ? 6.f : 0.f, i & 2 ? 6.f : 0.f, i & 4 ? 6.f : 0.f}, i, 5000});
    }
    const std::vector<std::vector<int>> clusters = ClustersOf(entries);
    EXPECT_EQ(clusters.size(), 8u);
    for (const std::vector<int>& cluster : clusters) {
        EXPECT_EQ(cluster.size(), 1u);
    }
}

TEST(SpatialClusteringTest, AnEntryOnAFaceBetweenCubesJoinsExactlyOne) {
    // All at one height: on the plane between the lower and the upper children of every split.
    std::vector<Entry> entries;
    for (int i = 0; i < 40; ++i) {
        entries.push_back({{static_cast<float>(i % 8) * 10, 5, static_cast<float>(i / 8) * 10}, i, 400});
    }
    entries.push_back({{70, 0, 40}, 40, 400});
    entries.push_back({{0, 10, 0}, 41, 400});
    std::vector<int> seen;
    for (const std::vector<int>& cluster : ClustersOf(entries)) {
        seen.insert(seen.end(), cluster.begin(), cluster.end());
    }
    std::ranges::sort(seen);
    std::vector<int> all(42);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(seen, all);
}

} // namespace
} // namespace velmora
