/*
 * Declares one small class for each room property that can be changed and put back. The
 * constructor stores the target and the new value without touching the target; Do fills the old
 * value and applies the new one, and Undo relies on what Do stored. Code that holds a mixed list
 * can therefore run and revert it through the base class alone.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "render/pipeline/AOPostEffect.h"

namespace velmora {

// Only named here; the source file, which reaches into them, includes their headers.
class Camera;
class Material;
class Skybox;

/// A temporary change to the loaded room. `Do` records what it replaces and applies the new value; `Undo` puts the
/// recorded value back. A list of them is undone in the reverse order of its `Do`s.
class IUndoable : public Object {
public:
    // Must not run twice without an Undo between: the second run would record the value set by the
    // first, and the original would be lost.
    virtual void Do() = 0;
    // Needs an earlier Do. Until then the old value is just its initial one, such as a depth of 0
    // or an empty name.
    virtual void Undo() = 0;
};

class UndoableSetAOConfigurationStage : public IUndoable {
public:
    UndoableSetAOConfigurationStage(Ptr<AOPostEffect> aoPostEffect, AOConfigurationStage newConfigurationStage);
    void Do() override;
    void Undo() override;

private:
    Ptr<AOPostEffect> _aoPostEffect;
    AOConfigurationStage _newConfigurationStage;
    // Starts out equal to the new stage, so it holds a definite value before Do.
    AOConfigurationStage _oldConfigurationStage;
};

class UndoableSetActive : public IUndoable {
public:
    UndoableSetActive(Ref<GameObject> obj, bool newActive) : _obj(std::move(obj)), _newActive(newActive) {}
    void Do() override;
    /// Nothing when the object has gone.
    void Undo() override;

private:
    // Reads as null once the object is destroyed, which is what Undo tests; Do expects it to be
    // there.
    Ref<GameObject> _obj;
    bool _newActive;
    bool _oldActive = false;
};

class UndoableSetCameraDepth : public IUndoable {
public:
    UndoableSetCameraDepth(Ref<Camera> camera, float newDepth) : _camera(std::move(camera)), _newDepth(newDepth) {}
    void Do() override;
    void Undo() override;

private:
    Ref<Camera> _camera;
    float _newDepth;
    float _oldDepth = 0;
};

// Works on the scale relative to the parent, so scaling the parent does not disturb what is
// recorded.
class UndoableSetLocalScale : public IUndoable {
public:
    UndoableSetLocalScale(Ref<Transform> transform, Vec3 newScale)
        : _transform(std::move(transform)), _newScale(newScale) {}
    void Do() override;
    void Undo() override;

private:
    Ref<Transform> _transform;
    Vec3 _newScale;
    Vec3 _oldScale;
};

// Until it is undone, a lookup by name finds the object under the new name only.
class UndoableSetName : public IUndoable {
public:
    UndoableSetName(Ref<GameObject> obj, std::string newName) : _obj(std::move(obj)), _newName(std::move(newName)) {}
    void Do() override;
    void Undo() override;

private:
    Ref<GameObject> _obj;
    std::string _newName;
    std::string _oldName;
};

/// Keeps the object's place in the world.
class UndoableSetParent : public IUndoable {
public:
    UndoableSetParent(Ref<GameObject> obj, Ref<Transform> newParent)
        : _obj(std::move(obj)), _newParent(std::move(newParent)) {}
    void Do() override;
    void Undo() override;

private:
    Ref<GameObject> _obj;
    Ref<Transform> _newParent;
    // Null before Do, and also after it for an object that had no parent.
    Ref<Transform> _oldParent;
};

/// In world space.
class UndoableSetPosition : public IUndoable {
public:
    UndoableSetPosition(Ref<Transform> transform, Vec3 newPosition)
        : _transform(std::move(transform)), _newPosition(newPosition) {}
    void Do() override;
    void Undo() override;

private:
    Ref<Transform> _transform;
    Vec3 _newPosition;
    Vec3 _oldPosition;
};

/// In world space.
class UndoableSetRotation : public IUndoable {
public:
    UndoableSetRotation(Ref<Transform> transform, Quat newRotation)
        : _transform(std::move(transform)), _newRotation(newRotation) {}
    void Do() override;
    void Undo() override;

private:
    Ref<Transform> _transform;
    Quat _newRotation;
    Quat _oldRotation;
};

class UndoableSetSkyboxMaterial : public IUndoable {
public:
    UndoableSetSkyboxMaterial(Ref<Skybox> skybox, Ptr<Material> newMaterial);
    void Do() override;
    void Undo() override;

private:
    Ref<Skybox> _skybox;
    Ptr<Material> _newMaterial;
    Ptr<Material> _oldMaterial;
};

} // namespace velmora
