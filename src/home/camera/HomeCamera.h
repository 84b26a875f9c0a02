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
    /// Frames a floor or another surface low in the room for a sheet that covers the lower part of an upright screen:
    /// the camera comes in far enough to look down, at the surface's middle.
    void FocusLowSurface(const Ref<Transform>& target, const Action<>& onComplete);
    /// The box in the room around a cell object's first option, which the camera frames.
    static std::optional<Bounds> OptionBounds(const Ref<Transform>& target);
    void ExitSmartFocus(const Action<>& onComplete);
    void AnimateTo(Vec3 endPosition, Quat endRotation, bool snapTo, bool slowAnimation, float duration,
                   bool refreshCellsOnCompletion, const Action<>& callback);
    void AnimateCameraToDefaultPosition(bool slowAnimation);
    void MoveCameraToCustomSpotIfNecessary(bool snapTo, bool slowAnimation);
    Vec3 GetCameraPosition() const;
    float GetSmartFocusTargetArea(const Ref<Transform>& transform) const;
    static Ref<Transform> GetFirstChildStartingWithName(const Ref<Transform>& parent, std::string_view name);
    bool IsAnimating() const { return _cameraAnimationRoutine.IsRunning(); }
    /// A move, a focus or its return is under way, here or on the rail camera.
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
    bool CanFocus() const;

    bool _iHasSavedCustomPositionInformation = false;
    bool _savedSnap = false;
    bool _savedSlowAnimation = false;
    float _savedDuration = 0;
    Routine _cameraAnimationRoutine;
};

} // namespace velmora
