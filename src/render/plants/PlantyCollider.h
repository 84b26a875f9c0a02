#pragma once

#include "engine/scene/Component.h"
#include "engine/types/TypeInfo.h"

namespace velmora {

class Collider;
class MeshBlueprint;
class Node;
class PlantyNode;

/// How a plant node covers itself with colliders. There is no 2.
NAMED_ENUM(ColliderType, Box = 0, Sphere = 1, None = 3, Complex = 4);

/// The colliders of a plant node: one box, one ball or a row of boxes along its points, built with its blueprint
/// under the generated object, so that a tap on the plant reaches its cell.
struct PlantyCollider {
    DESCRIBED_RECORD(PlantyCollider)

    /// Builds the colliders of a new blueprint under the generated object.
    void Update(const Ref<Transform>& parentTransform, PlantyNode& node, const MeshBlueprint& meshBlueprint);
    void GenerateBoxCollider(const MeshBlueprint& meshBlueprint);
    void GenerateSphereCollider(const MeshBlueprint& meshBlueprint);
    void GenerateComplexCollider(const MeshBlueprint& meshBlueprint);

    /// The collider object as the baked scene keeps it; absent when none was built.
    Ptr<Node> Bake() const;

    bool DidGenerate() const { return _didGenerate; }
    void SetDidGenerate(bool value) { _didGenerate = value; }

    ColliderType colliderType = ColliderType::Box;
    Vec3 offset;
    std::vector<Ref<Collider>> colliders;
    Ref<GameObject> colliderParent;
    bool _isInitialized = false;
    /// Tells nodes apart in authoring displays.
    Color color;
    PlantyNode* _node = nullptr;

private:
    bool _didGenerate = false;
};

/// Put on a plant's colliders: once the cell that holds the plant is there, it makes each collider a tap of that
/// cell and removes itself.
class PlantyTappable : public Component {
    DESCRIBED(PlantyTappable, Component)

public:
    void OnEnable() override;

private:
    Routine CheckCellRoutine();
};

} // namespace velmora
