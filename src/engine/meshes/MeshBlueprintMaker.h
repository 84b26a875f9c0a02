#pragma once

#include "engine/meshes/MeshArchitect.h"
#include "engine/scene/Bakeable.h"
#include "engine/scene/Component.h"

namespace velmora {

class Camera;
class MeshBlueprintPreview;
class Node;

/// The base of the components that make a blueprint while their scene is baked. Each keeps what it made under one
/// child, "Generated_" and its identity; in the game it does nothing, and the stored blueprint builds itself.
class MeshBlueprintMaker : public Component, public Bakeable {
    DESCRIBED(MeshBlueprintMaker, Component)

public:
    MeshBlueprintMaker();

    /// Clears what was made and makes it again, unless playing or the blueprint is optimised.
    void MakeBlueprint();
    /// Destroys the children named after the identity; nothing in the game.
    void ClearGeneratedContent();
    /// Draws nothing: the preview is the stored blueprint's.
    virtual void DrawPreview(const Camera& camera, int forceLayer);

    /// The stored identity, made the first time it is asked for.
    const std::string& GUID();
    std::string GeneratedObjectName() { return "Generated_" + GUID(); }
    const Ref<MeshBlueprint>& GetMeshBlueprint() const { return _meshBlueprint; }
    const Ptr<MeshBlueprintPreview>& GetMeshBlueprintPreview() const { return _meshBlueprintPreview; }
    const MeshArchitect::Stats& Stats() const { return _stats; }
    void SetStats(MeshArchitect::Stats stats) { _stats = stats; }
    bool IsDirty() const { return _isDirty; }
    static bool IsPlaying();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Runs when a field was changed while not playing.
    virtual void OnValidate();
    /// Makes the blueprint and packs it.
    void Bake(BakeOutput& output) override;

    std::vector<Ref<MeshBlueprintFilter>> filters;

protected:
    /// Fills the fresh generated object.
    virtual void OnMakeBlueprint(const Ref<GameObject>& generatedObject) = 0;
    /// Adds what else the maker built to the baked element of the generated object.
    virtual void BakeGenerated(Node& /*generated*/) {}
    /// Keeps a blueprint that the architect made, with its counts and preview, and clears the dirty flag.
    void KeepBlueprint(const Ref<MeshBlueprint>& blueprint);

    Ref<MeshBlueprint> _meshBlueprint;
    Ptr<MeshBlueprintPreview> _meshBlueprintPreview;
    bool _isDirty = false;

private:
    MeshArchitect::Stats _stats;
    std::string _guid;
    /// Stands for the engine's identity of the component, new for every copy and every load.
    int _instanceId;
    int _cachedInstanceID = 0;
};

/// Makes a blueprint of its own object's mesh renderer, and hides the renderer.
class MeshRendererMaker : public MeshBlueprintMaker {
    DESCRIBED(MeshRendererMaker, MeshBlueprintMaker)

public:
    /// The hidden renderer stays hidden in the game.
    void Bake(BakeOutput& output) override;

protected:
    void OnMakeBlueprint(const Ref<GameObject>& generatedObject) override;
};

} // namespace velmora
