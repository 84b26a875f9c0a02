#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace velmora {

class AnimatorController;
class Camera;
class Material;
class PhysicsRaycaster;
class RenderTexture;

/// The room's completion sequence, for rooms without a rail fly-through: an authored camera animation through the
/// finished room, while a wipe passes from a picture of the room with its old things to one of the room as it is now.
/// The animation calls most of the operations below from its keyframes.
class RoomCompleteCameraController : public Component {
    DESCRIBED(RoomCompleteCameraController, Component)

public:
    static constexpr char kCompleteCompareBeforeTextureKey[] = "CompleteCompareBefore";
    static constexpr char kCompleteCompareAfterTextureKey[] = "CompleteCompareAfter";
    static constexpr int kCompareTextureWidth = 2880;
    static constexpr int kCompareTextureHeight = 2560;
    /// A sequence that has not ended after this many whole seconds ends itself.
    static constexpr int64_t kTimeoutSeconds = 11;

    void Play();
    /// The sequence ends on its next frame.
    void EndAnimation() { _isRequestingEndFlythrough = true; }
    void ResetCameraStates();
    void HideScreen();

    void PrepareCameraFreeMotion();
    void PauseHomeCamera();
    void PauseHomeCameraOnly();
    void PauseEffectCamera();
    void ResumeEffectCamera();
    void StopCameraBeforeSnapshot();
    void TakeSnapshot();
    void StopTimeForOneFrame();
    void PlaySound();
    void RefreshShaders();
    void RenderAndPresent() {}
    void Reset() {}
    void SoftReset() {}

    bool IsRequestingEnd() const { return _isRequestingEndFlythrough; }

    /// Runs when the fields were changed by hand: a toggle set builds or takes down the comparison view, and clears
    /// itself.
    void OnValidate();
    /// The room's author's view of the wipe: the room before, with its old things, and after, side by side through
    /// the screen's material, with no sequence playing.
    void PrepareComparisonScreen();
    /// Takes the comparison view down; the old things go back out of sight unless `autoCleanUp`.
    void CleanUpComparisonScreen(bool autoCleanUp);
    /// Parts of a name that mark an object as never hidden by the comparison view.
    static constexpr std::array<std::string_view, 6> noninteractNames{"noninteractible",  "noninteractable",
                                                                      "non-interactible", "non-interactable",
                                                                      "non_interactible", "non_interactable"};

    bool SetUpComparisonView = false;
    bool RemoveComparisonView = false;
    Ptr<AnimatorController> completeAnimatorController;
    Ref<Camera> homeCamera;
    Ref<Camera> effectCamera;
    Ref<Camera> newAssetsCamera;
    Ref<Camera> originalAssetsCamera;
    uint32_t homeCameraDefaultLayer = 0;
    uint32_t homeCameraFlyThroughLayer = 0;
    uint32_t effectCameraDefaultLayer = 0;
    uint32_t effectCameraFlyThroughLayer = 0;
    Ptr<Material> completeSequenceMaterial;
    Ref<GameObject> completeCameraScreen;

private:
    void Awake() override;
    void OnEnable() override;
    Routine CompletionRoutine();
    Routine ClosingRoutine();
    Routine StopTime();
    Routine RefreshCellsNextFrame();
    void PrepareResources();
    void FreeResources();
    /// The "Old" objects of the room's cells: the children of this object and of its siblings of that name.
    std::vector<Ref<GameObject>> OldObjects() const;
    void SetAssetCamerasEnabled(bool enabled);
    void AssignTextures(const Ptr<RenderTexture>& before, const Ptr<RenderTexture>& after);

    static constexpr float _flyThroughClipAdjustment = 1.5f;
    static constexpr float _homeCameraNearClipFlyThrough = 0.1f;
    float _homeCameraNearClip = 0;
    float _homeCameraFarClip = 0;
    float _homeCameraFarClipFlyThrough = 0;
    bool _readyForSnapshot = false;
    bool _isRequestingEndFlythrough = false;
};

} // namespace velmora
