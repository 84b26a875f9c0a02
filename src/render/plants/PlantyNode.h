#pragma once

#include "engine/meshes/MeshBlueprintMaker.h"
#include "render/plants/PlantyCollider.h"

namespace velmora {

class Material;
class Mesh;
class Template;

/// A small mesh that a plant scatters copies of, with how large they are and how long they stay as the plant is
/// seen from farther away.
struct MeshReference {
    DESCRIBED_RECORD(MeshReference)

    /// Its mesh renderers give the pieces.
    Ptr<Template> templateObject;
    float scale = 1;
    /// How much the scale of each copy strays, by its position.
    float scaleVariation = 0;
    /// Below 0.5 counts as 0.5; 1 or more keeps every copy on every level.
    float lodImportance = 0.5f;
};

/// One copy that a generator placed, in the generated object's space.
struct NodeInstance {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    /// -1 for a copy of a mesh of its own.
    int meshReferenceIndex = -1;
    Ptr<Mesh> mesh;
    Ptr<Material> material;
};

/// The base of the plant generators: it collects what a generator places, gives each copy a scale that strays by its
/// position, thins the copies out over four levels of detail, makes the blueprint and covers it with colliders. It
/// grows only while its scene is baked; in the game it switches itself off and the stored blueprint builds itself.
class PlantyNode : public MeshBlueprintMaker {
    DESCRIBED(PlantyNode, MeshBlueprintMaker)

public:
    /// A node with more copies than this fills the coarser levels too.
    static constexpr int LODInstanceThreshold = 20;

    void Awake() override;
    void OnEnable() override;

    /// The collider that a node starts with.
    virtual ColliderType DefaultColliderType() const { return ColliderType::Box; }

    /// A reference drawn at random: the drawn one, or the next one that has a template; absent when there is none.
    const MeshReference* RandomTemplate() const;
    /// Adds nothing for a reference that is not one of this node's own.
    void AddInstance(Vec3 position, Quat rotation, Vec3 scale, const MeshReference* referenceObject);
    void AddCustomInstance(Ptr<Mesh> mesh, Ptr<Material> material, Vec3 position, Quat rotation, Vec3 scale);
    /// Places a copy of the reference where the generator puts it, after the template's own placement.
    void PlaceThroughTemplate(const MeshReference& reference, Vec3 position, Quat rotation, Vec3 scale);

    const std::vector<NodeInstance>& Instances() const { return _instances; }
    const PlantyCollider& Collider() const { return plantyCollider; }

    std::vector<MeshReference> meshReferences;
    /// The older form of the references, turned into them when the node is enabled.
    std::vector<Ptr<Template>> templates;
    PlantyCollider plantyCollider;

protected:
    void OnMakeBlueprint(const Ref<GameObject>& generatedObject) override;
    void BakeGenerated(Node& generated) override;
    /// Fills the instances.
    virtual void OnReconstruct() {}

    std::vector<NodeInstance> _instances;

private:
    std::optional<MeshArchitect> _meshArchitect;
};

/// The one plant system of the loaded scenes, found or made on first use. Nothing asks it for more.
class PlantySystem : public Component {
    DESCRIBED(PlantySystem, Component)

public:
    static Ref<PlantySystem> Instance();
    /// Never makes one.
    static bool HasInstance();

    void OnDestroy() override;
};

} // namespace velmora
