#pragma once

#include "render/plants/PlantyNode.h"

namespace velmora {

/// A crawling plant, such as ivy spilling over a ledge: tendrils of points grown from the node's origin, each step
/// bending within a cone, shortening, sagging and stopping on what it hits; a leaf at every point and, if asked, a
/// flat stem back to its parent.
class PlantySpill : public PlantyNode {
    DESCRIBED(PlantySpill, PlantyNode)

public:
    static constexpr float kMinimumDistanceBetweenLeaves = 0.1f;

    /// One point of the growth, in world axes from the node's world position.
    struct Point {
        Vec3 position;
        /// From the parent to this point; the node's up for the root.
        Vec3 normal;
        float spin = 0;
        float scale = 0;
        int generation = 0;
        int tendril = 0;
        bool collided = false;
        Point* parent = nullptr;
        std::vector<std::unique_ptr<Point>> children;

        /// Every point below this one, each before its children.
        std::vector<Point*> Descendants() const;
        void AddChildren(std::vector<Point*>& toList) const;
    };

    void Crawl(Point& point, int generation, int tendril);
    /// Places the child a step from its parent; false when it would crowd another point.
    bool Search(Point& parent, Point& child, float coneAngle);
    /// Stops the child short of the first solid surface between it and its parent; true on a hit.
    bool ProcessChildCollision(const Point& parent, Point& child) const;
    void AddStemInstance(const Point& point);

    const Point* Root() const { return _root.get(); }

    int tendrilCount = 5;
    float tendrilLength = 1;
    float tendrilLengthVariation = 0;
    float spread = 5;
    float gravity = 0.1f;
    float terminationRate = 0.1f;
    int maxGenerations = 30;
    float spinVariation = 0;
    float angleVariation = 0;
    bool hasStems = true;
    Ptr<Material> stemMaterial;
    float stemThickness = 0.1f;
    int seed = 0;

protected:
    void OnReconstruct() override;

private:
    std::unique_ptr<Point> _root;
};

} // namespace velmora
