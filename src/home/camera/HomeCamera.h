#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "render/pipeline/AOPostEffect.h"

namespace velmora {

struct Bounds;
class Camera;
class CellBehaviour;
class UniversalCameraController;

/// The home's handle on the camera of the room that is loaded: it picks the room's camera, starts the rail camera on
/// it and makes the moves that the rest of the home asks for.
class HomeCamera : public Object {
public:
    static constexpr std::string_view UniversalCameraName = "UniversalCamera";
    /// A focus and its return take this long.
    static constexpr float kFocusSeconds = 0.5f;

    void SetupForCurrentRoom();
    void SetupUniversalCamera();
    void EnableUniversalCamera(bool enable);
    /// The ambient occlusion as the fly-throughs of a room's intro and outro want it.
    void RefreshForIntroOutro();
    static void ConfigureAO(AOConfigurationStage stage);
    /// Frames the icon of a cell; does nothing while the camera moves.
    void SmartFocusCTA(const Ref<CellBehaviour>& cell, const Action<>& onComplete);
    /// Frames a tapped cell object, or the touch when the object is too large to frame.
    void SmartFocusTouch(const Ref<Transform>& target, const Action<>& onComplete);
    /// Turns the camera where it stands, narrowing or widening its view a little, so that the box fills the middle of
    /// `area`, in pixels from the bottom left: the option list frames the piece being chosen above its sheet so. The
    /// rail stands aside until the framing is let go.
    void FrameInArea(const Bounds& box, const Rect& area);
    /// Eases back from a framing, when one stands, to where the rail rests out of any focus, and gives the camera back
    /// to the rail; `onComplete` runs after.
    void ReleaseFraming(const Action<>& onComplete);
    bool IsFraming() const { return _framedFrom.has_value(); }
    /// Leaves a framing and the rail camera's focus alike.
    void ExitSmartFocus(const Action<>& onComplete);
    void AnimateTo(Vec3 endPosition, Quat endRotation, bool snapTo, bool slowAnimation, float duration,
                   bool refreshCellsOnCompletion, const Action<>& callback);
    void AnimateCameraToDefaultPosition(bool slowAnimation);
    void MoveCameraToCustomSpotIfNecessary(bool snapTo, bool slowAnimation);
    Vec3 GetCameraPosition() const;
    float GetSmartFocusTargetArea(const Ref<Transform>& transform) const;
    static Ref<Transform> GetFirstChildStartingWithName(const Ref<Transform>& parent, std::string_view name);
    bool IsAnimating() const { return _cameraAnimationRoutine.IsRunning(); }
    /// A move, a framing, a focus or its return is under way, here or on the rail camera.
    bool IsBusy() const;
    /// Forgets the room's cameras, as when its scene goes.
    void Clear();

    Ref<Camera> camera;
    Ref<Camera> homeEffectCamera;
    Ref<UniversalCameraController> cameraController;
    int64_t defaultCameraExpansion = 0;
    Vec3 defaultCameraPosition;
    Quat defaultCameraRotation;
    bool iPad = false;
    Ref<GameObject> iPhoneCamera;
    Ref<GameObject> iPhoneEffectCamera;
    Ref<GameObject> iPadCamera;
    Ref<GameObject> iPadEffectCamera;
    Ref<GameObject> universalCamera;
    Ref<GameObject> universalEffectCamera;

private:
    static Routine Move(Ptr<HomeCamera> self, Vec3 endPosition, Quat endRotation, bool snapTo, bool slowAnimation,
                        float duration, bool refreshCellsOnCompletion, Action<> callback);
    static Routine Defocus(Ptr<HomeCamera> self, Action<> onComplete);
    struct Pose {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 60;
    };
    /// Where the rail camera comes to rest when it leaves a focus, as its own return would take it; the pose that a
    /// framing left when there is no rail.
    Pose RestingPose(const Pose& left) const;
    static Routine Turn(Ptr<HomeCamera> self, Pose to, Action<> onComplete);
    bool CanFocus() const;

    bool _iHasSavedCustomPositionInformation = false;
    bool _savedSnap = false;
    bool _savedSlowAnimation = false;
    float _savedDuration = 0;
    Routine _cameraAnimationRoutine;
    /// A framing and its return, which, as the rail's own moves do, leave the room's icons and the HUD showing.
    Routine _framingRoutine;
    /// The pose that a framing left, to come back to.
    std::optional<Pose> _framedFrom;
};

} // namespace velmora
