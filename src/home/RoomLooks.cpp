/*
 * Changes how the room looks for a while and puts it back, and turns the cells of a room about
 * their upright axis. A mode first gathers its changes as undoable edits, from the cells, the
 * ambient occlusion and, for the blueprint, the camera and the room's objects, then does them in
 * one go and keeps the list for the revert. One list serves both modes, so a revert undoes the
 * mode applied last. Turning the cells goes straight to their transforms and is no part of that
 * list.
 */
#include "home/RoomLooks.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/assets/Assets.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Skybox.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/camera/HomeCamera.h"
#include "home/cells/CellBehaviour.h"
#include "home/rooms/Undoables.h"
#include "hud/HUDButtons.h"
#include "hud/HUDView.h"
#include "render/pipeline/AOPostEffect.h"
#include "render/pipeline/RenderSystem.h"

namespace velmora {

namespace {

constexpr float kBlueprintCameraDepth = -0.1f;
constexpr std::string_view kNonInteractable = "noninteractable";
constexpr char kBlueprintGridMaterial[] = "Effects/blueprintV2_grid_mat";

// Null when the render system has no such effect; the callers then leave occlusion out and carry
// on.
Ptr<AOPostEffect> AmbientOcclusion() {
    return RenderSystem::Instance().GetPostEffect<AOPostEffect>();
}

} // namespace

// Nothing in the room changes while the edits are gathered; they take effect together in the last
// call. A missing camera, sky, outline or root costs only its own edits, and the rest of the
// drawing still shows.
void RoomLooks::SetBlueprintMode(bool showOld) {
    std::vector<Ptr<IUndoable>> edits;
    if (const Ptr<AOPostEffect> occlusion = AmbientOcclusion()) {
        edits.push_back(New<UndoableSetAOConfigurationStage>(occlusion, AOConfigurationStage::FlyThroughFreeMotion));
    }
    for (const Ref<CellBehaviour>& cell : Owner().RoomCells().Cells()) {
        if (cell) {
            std::vector<Ptr<IUndoable>> cellEdits = cell->GetBlueprintModeModifications(showOld);
            edits.insert(edits.end(), cellEdits.begin(), cellEdits.end());
        }
    }
    const Ref<Camera> camera = Owner().GetHomeCamera();
    if (const Ref<Skybox> sky = camera ? camera->GetComponent<Skybox>() : Ref<Skybox>()) {
        edits.push_back(New<UndoableSetSkyboxMaterial>(sky, Assets::Load<Material>(kBlueprintGridMaterial)));
    }
    if (camera) {
        edits.push_back(New<UndoableSetCameraDepth>(camera, kBlueprintCameraDepth));
    }
    // The camera object and the outline's name are chosen by the same two tests in the same order,
    // a universal camera first, then iPad, then iPhone. They must stay in step, as the name is
    // searched for beneath that very object.
    const HomeCamera& rig = Owner().GetHomeCameraRig();
    const Ref<GameObject> rigCamera = rig.universalCamera ? rig.universalCamera
                                      : rig.iPad          ? rig.iPadCamera
                                                          : rig.iPhoneCamera;
    const std::string_view outlineName = rig.universalCamera ? "UniversalCamera-OutlineCam"
                                         : rig.iPad          ? "iPadCamera-OutlineCam"
                                                             : "iPhoneCamera-OutlineCam";
    const Ref<GameObject> outline = rigCamera ? FindRecursively(rigCamera, outlineName) : Ref<GameObject>();
    if (outline) {
        edits.push_back(New<UndoableSetActive>(outline, true));
    } else {
        // The list is still applied without the outline, and this message also covers a rig whose
        // chosen camera is absent.
        Log::Error("Unable to find {0}", outlineName);
    }
    if (const Ref<GameObject>& root = Owner().RoomRootObject()) {
        for (const Ptr<GameObject>& group : root->ChildObjects()) {
            // Only groups directly under the root are looked at, and below only their direct
            // children, so an "Old" or "Blueprint" nested deeper is left alone.
            if (group->Name() != kNonInteractable) {
                continue;
            }
            for (const Ptr<GameObject>& child : group->ChildObjects()) {
                // With `showOld` an "Old" child gets no edit at all: it keeps the state it has
                // rather than being switched on.
                if (child->Name() == "Old" && !showOld) {
                    edits.push_back(New<UndoableSetActive>(Ref<GameObject>(child), false));
                } else if (child->Name() == "Blueprint") {
                    edits.push_back(New<UndoableSetActive>(Ref<GameObject>(child), true));
                }
            }
        }
    }
    ApplyTemporaryModifications(std::move(edits));
}

// Shares the occlusion stage with the blueprint but takes the cells' outro edits, and leaves the
// camera, the sky and the room's other objects as they are.
void RoomLooks::SetOutroMode() {
    std::vector<Ptr<IUndoable>> edits;
    if (const Ptr<AOPostEffect> occlusion = AmbientOcclusion()) {
        edits.push_back(New<UndoableSetAOConfigurationStage>(occlusion, AOConfigurationStage::FlyThroughFreeMotion));
    }
    for (const Ref<CellBehaviour>& cell : Owner().RoomCells().Cells()) {
        if (cell) {
            std::vector<Ptr<IUndoable>> cellEdits = cell->GetOutroModeModifications();
            edits.insert(edits.end(), cellEdits.begin(), cellEdits.end());
        }
    }
    ApplyTemporaryModifications(std::move(edits));
}

void RoomLooks::ApplyTemporaryModifications(std::vector<Ptr<IUndoable>> edits) {
    // A mode applied over another replaces its list: what that one did stays as it is.
    _temporaryModifications = std::move(edits);
    for (const Ptr<IUndoable>& edit : _temporaryModifications) {
        edit->Do();
    }
}

void RoomLooks::RevertTemporaryModifications() {
    // The edits point at things in the home's scene, so once the home is destroyed they are not
    // run.
    if (Owner().IsDestroyed()) {
        return;
    }
    // Last done is first undone, so where two edits touch the same object the earlier one's undo
    // has the final word. Clearing the list afterwards makes a second revert do nothing.
    for (auto edit = _temporaryModifications.rbegin(); edit != _temporaryModifications.rend(); ++edit) {
        (*edit)->Undo();
    }
    _temporaryModifications.clear();
}

// The angle is absolute, not a step: 30 and then 50 leaves the cells at 50, not 80. Each cell
// keeps its own x and z angles, and null cells are passed over.
void RoomLooks::RotateDIY(float yRotation, bool refreshCamera) {
    _currentDIYRotation = yRotation;
    for (const Ref<CellBehaviour>& cell : Owner().RoomCells().Cells()) {
        if (!cell) {
            continue;
        }
        const Ref<Transform> transform = cell->GetTransform();
        const Vec3 angles = transform->LocalEulerAngles();
        transform->SetLocalEulerAngles({angles.x, yRotation, angles.z});
    }
    // Asks for fresh rendering and for occlusion suited to a moving view; the reset before a
    // fly-through goes without both.
    if (refreshCamera) {
        RenderSystem::Instance().RestartAutoPause();
        if (const Ptr<AOPostEffect> occlusion = AmbientOcclusion()) {
            occlusion->ConfigureAOForStage(AOConfigurationStage::FlyThroughFreeMotion);
        }
    }
}

// The cells and the HUD's own rotation control are reset together, or the control would go on
// showing a turn that the room no longer has.
void RoomLooks::ResetDIYRotationForFlythrough() {
    RotateDIY(0, false);
    if (const Ref<HUDView> hud = Owner().HUD()) {
        hud->Buttons().ResetDIYRotation();
    }
}

// Changes only the stored numbers and turns no cell. A limit of 0 is kept as 0 and read back as
// 350 by the getter.
void RoomLooks::ResetForRoom(int customRotationLimit) {
    _currentDIYRotation = 0;
    _customDIYRotationLimit = customRotationLimit;
}

} // namespace velmora
