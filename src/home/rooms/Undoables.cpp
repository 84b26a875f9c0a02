/*
 * Carries out the reversible room edits: each Do reads the live value into the old slot and then
 * writes the new one, and each Undo writes the old slot back. The read has to come first, or Undo
 * would restore the new value. Edits of one property stack: with a depth of 0 set to 5 and then to
 * 8, undoing in reverse gives 5 and then 0, while undoing in the order of the Dos would end at 5.
 */
#include "home/rooms/Undoables.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Skybox.h"

namespace velmora {

namespace {

std::string_view Spelled(bool value) {
    return value ? "True" : "False";
}

} // namespace

UndoableSetAOConfigurationStage::UndoableSetAOConfigurationStage(Ptr<AOPostEffect> aoPostEffect,
                                                                 AOConfigurationStage newConfigurationStage)
    : _aoPostEffect(std::move(aoPostEffect)),
      _newConfigurationStage(newConfigurationStage),
      _oldConfigurationStage(newConfigurationStage) {}

void UndoableSetAOConfigurationStage::Do() {
    // Takes the stage in force before the next call replaces it.
    _oldConfigurationStage = _aoPostEffect->LastConfigurationStage();
    _aoPostEffect->ConfigureAOForStage(_newConfigurationStage);
}

void UndoableSetAOConfigurationStage::Undo() {
    _aoPostEffect->ConfigureAOForStage(_oldConfigurationStage);
}

void UndoableSetActive::Do() {
    // The object's own flag, not whether it shows in the hierarchy: an active object under an
    // inactive parent must be recorded as active.
    _oldActive = _obj->ActiveSelf();
    Log::Info("UndoableSetActive.Do() called on {0} with newActive={1}", GetPath(_obj->GetTransform()),
              Spelled(_newActive));
    _obj->SetActive(_newActive);
}

void UndoableSetActive::Undo() {
    if (!_obj) {
        return;
    }
    Log::Info("UndoableSetActive.Undo() called on {0} with oldActive={1}", GetPath(_obj->GetTransform()),
              Spelled(_oldActive));
    _obj->SetActive(_oldActive);
}

void UndoableSetCameraDepth::Do() {
    _oldDepth = _camera->depth;
    _camera->depth = _newDepth;
}

void UndoableSetCameraDepth::Undo() {
    _camera->depth = _oldDepth;
}

void UndoableSetLocalScale::Do() {
    _oldScale = _transform->LocalScale();
    _transform->SetLocalScale(_newScale);
}

void UndoableSetLocalScale::Undo() {
    _transform->SetLocalScale(_oldScale);
}

void UndoableSetName::Do() {
    _oldName = _obj->Name();
    _obj->SetName(_newName);
}

void UndoableSetName::Undo() {
    _obj->SetName(_oldName);
}

void UndoableSetParent::Do() {
    // An object without a parent records null, and Undo hands that null back. Its place among its
    // siblings is not recorded.
    _oldParent = _obj->GetTransform()->Parent();
    _obj->GetTransform()->SetParent(_newParent, true);
}

void UndoableSetParent::Undo() {
    // The world placement is kept here too, so a move made between Do and Undo survives the change
    // of parent.
    _obj->GetTransform()->SetParent(_oldParent, true);
}

void UndoableSetPosition::Do() {
    // Being a world position, it is restored to the same spot even if the parent has moved in
    // between.
    _oldPosition = _transform->Position();
    _transform->SetPosition(_newPosition);
}

void UndoableSetPosition::Undo() {
    _transform->SetPosition(_oldPosition);
}

void UndoableSetRotation::Do() {
    _oldRotation = _transform->Rotation();
    _transform->SetRotation(_newRotation);
}

void UndoableSetRotation::Undo() {
    _transform->SetRotation(_oldRotation);
}

UndoableSetSkyboxMaterial::UndoableSetSkyboxMaterial(Ref<Skybox> skybox, Ptr<Material> newMaterial)
    : _skybox(std::move(skybox)), _newMaterial(std::move(newMaterial)) {}

void UndoableSetSkyboxMaterial::Do() {
    // Records which material was set, not a copy of its contents, so changes made to that material
    // meanwhile show after Undo.
    _oldMaterial = _skybox->material;
    _skybox->material = _newMaterial;
}

void UndoableSetSkyboxMaterial::Undo() {
    _skybox->material = _oldMaterial;
}

} // namespace velmora
