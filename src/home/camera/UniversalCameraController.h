/*
 * Joins three kinds of state into one camera pose. `controls` hold the slide and zoom being asked
 * for, the camera targets say where the room wants the camera for a screen shape, and
 * `constraints` describe the measured track. The constraints are derived, so after a change to a
 * landscape target or the focus distance `Initialize` has to run again. Features are owned here
 * and work through the public controls and switches.
 */
#pragma once

#include "engine/scene/Component.h"
#include "home/camera/CameraTarget.h"
#include "home/camera/ICameraFeature.h"
#include "home/camera/RoomOverride.h"
#include "home/rail/CameraFrustum.h"
#include "home/rail/UniversalCameraCompute.h"

namespace velmora {

class AutoFocusSettings;
class Camera;

/// The room's rail camera. It frames the room from the target of the screen's shape, lets the player slide and zoom
/// it along a track as wide as the landscape view, and plays the room's fly-through.
class UniversalCameraController : public Component {
    DESCRIBED(UniversalCameraController, Component)

public:
    static constexpr float kMaxCameraNearPlane = 0.1f;
    // It is added beyond the template's far plane, so 1000 becomes 1200.
    static constexpr float kFarClipPlaneBuffer = 200;
    static constexpr float LandscapeKeyframeAspect = 4.0f / 3.0f;
    static constexpr float WideKeyframeAspect = 2.165f;
    // The track is measured for a view of this size, with an aspect of about 1.27, so the real
    // screen's size has no influence on the measurement.
    static constexpr int kLandscapeModeWidth = 1334;
    static constexpr int kLandscapeModeHeight = 1050;

    /// What `Initialize` measures from the template frustum and the starting pose.
    struct Constraints {
        std::optional<CameraFrustum> templateFrustum;
        Vec3 templateStartingPosition;
        Quat templateStartingRotation;
        Vec3 cameraTrackOrigin;
        Vec3 cameraTrackForwardVector{0, 0, 1};
        Vec3 cameraTrackRightVector{1, 0, 0};
        Vec3 cameraTrackUpVector{0, 1, 0};
        float cameraTrackWidth = 0;
        float cameraTrackHeight = 0;
        float cameraNearClipPlaneOrigin = 0;
        float cameraFarClipPlaneOrigin = 0;
        float focusDistance = 0;
        float leftAdjust = 0;
        float rightAdjust = 1;
    };

    /// Every orientation counts as landscape while set.
    static bool DisablePortrait;
    /// A portrait screen, and portrait not switched off.
    static bool IsPortraitReady();

    // A `focusDistance` of zero or less asks for the distance to be measured from the room's
    // cells, unless the room's override supplies one.
    void LegacyInitialize(int64_t expansionId, const Ref<Camera>& iPhoneCamera, const Ref<Camera>& iPadCamera,
                          float focusDistance);
    void Initialize();
    void UpdateCamera(bool snapRotation);
    void ForceUpdateCamera();

    // Pair each `Pause` with one `Resume`: there is a single slot for the cached values, and a
    // second `Pause` would overwrite them.
    void Pause();
    void Resume();
    void Focus(Vec3 position, float zoomLevel, float duration, const Action<>& onComplete);
    void Defocus(float duration, const Action<>& onComplete);
    bool IsAnimating() const;

    float GetZoomLevel(float cellScreenAreaPercent);
    float ComputeRendererSize(const Bounds& bounds);
    std::pair<float, float> GetDragBoundsX(float zoomLevel);
    std::pair<float, float> GetDragBoundsY(float zoomLevel);
    std::pair<float, float> GetDragBoundsXFromFOV(float fov);
    Vec2 FindDragOffsetsToLookAt(Vec3 targetPos, float targetZoom, int iterations);
    ComputeParams BuildComputeParams();
    static ComputeParams BuildComputeParamsStatic(const CameraTarget& cameraTarget, const Controls& controls,
                                                  const Constraints& constraints, float aspect);
    static std::pair<float, float> ComputeTemplateTrackSizeMatchingFrustum(int templateWidth, int templateHeight,
                                                                           float templateFov, float nearClipPlane,
                                                                           float farClipPlane, float focusDistance);
    static Constraints BuildConstraints(int templateWidth, int templateHeight, Vec3 position, Quat rotation,
                                        float templateFov, float focusDistance, float nearClipPlane, float farClipPlane,
                                        float leftAdjust, float rightAdjust);

    /// Ends once the fly-through has landed; `onComplete` runs then, also when the routine is stopped.
    Routine PlayFlythrough(Action<> onComplete);
    // The request is seen at the routine's next step, when the camera jumps to the end keyframe.
    // One made before the fly-through starts is dropped, as `PlayFlythrough` clears the flag.
    void StopFlythrough() { _stopFlythroughRequested = true; }
    bool HasFlythroughData() const;
    bool IsPlayingFlythrough() const { return _isPlayingFlythrough; }

    Ref<Camera> GetCamera();
    // Call `Initialize` after changing the camera, so that it gets its starting pose and its child
    // cameras are collected.
    void SetCamera(const Ref<Camera>& camera) { _camera = camera; }
    CameraTarget CurrentCameraTarget();
    std::string CurrentCameraTargetName();
    const AutoFocusSettings& GetAutoFocusSettings();
    const RoomOverride& GetRoomOverride();
    bool RoomOverrideAvailable();

    float ZoomLevel() const { return controls.zoomLevel; }
    // Zoom and drag are stored unchecked. The next `UpdateCamera` limits the drag offsets and
    // writes them back, while the zoom level stays as set.
    void SetZoomLevel(float zoom) { controls.zoomLevel = zoom; }
    float DragOffsetX() const { return controls.dragOffsetX; }
    void SetDragOffsetX(float offset) { controls.dragOffsetX = offset; }
    float DragOffsetY() const { return controls.dragOffsetY; }
    void SetDragOffsetY(float offset) { controls.dragOffsetY = offset; }
    // `Pause` turns this off and `Resume` puts back the earlier value, so a change made in between
    // is lost.
    bool AllowPlayerInput = true;
    // While set, features and camera stand still, though `ForceUpdateCamera` still moves the
    // camera.
    bool SuspendUpdate = false;
    bool useRoomOverride = true;

    const CameraTarget& PortraitCameraTarget() const { return _portraitCameraTarget; }
    const CameraTarget& LandscapeCameraTarget() const { return _landscapeCameraTarget; }
    const CameraTarget& WideLandscapeCameraTarget() const { return _wideLandscapeCameraTarget; }
    const FlythroughData& PortraitFlythrough() const { return _portraitFlythrough; }
    const FlythroughData& LandscapeFlythrough() const { return _landscapeFlythrough; }
    const TemplateFrustumParams& TemplateFrustumParamsValue() const { return _templateFrustumParams; }
    const Constraints& TrackConstraints() const { return constraints; }
    float FocusDistance() const { return _focusDistance; }

    Controls controls;
    Constraints constraints;

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void RegisterFeature(std::unique_ptr<ICameraFeature> feature);
    void UpdateChildCameras();
    void ApplyKeyframe(const FlythroughKeyframe& keyframe);

    TemplateFrustumParams _templateFrustumParams;
    Ptr<AutoFocusSettings> _autoFocusSettings;
    Ref<Camera> _camera;
    // Features are updated in the order they were added, the player's portrait control before auto
    // focus.
    std::vector<std::unique_ptr<ICameraFeature>> _cameraFeatures;
    // `Initialize` fills this, so a child added later is not followed until it runs again.
    std::vector<Ref<Camera>> _childCameras;
    CameraTarget _portraitCameraTarget;
    CameraTarget _landscapeCameraTarget;
    CameraTarget _wideLandscapeCameraTarget;
    FlythroughData _portraitFlythrough;
    FlythroughData _landscapeFlythrough;
    bool _pauseCachedPlayerInput = false;
    bool _pauseCachedSnapToTargetPosition = false;
    bool _isPlayingFlythrough = false;
    bool _stopFlythroughRequested = false;
    // A positive value is used as given. Otherwise `Initialize` stores the mean depth of the cells
    // here, and later calls reuse it.
    float _focusDistance = 5;
    int64_t _expansionId = 0;
    // Empty until `GetRoomOverride` first runs, then kept as long as the controller lives.
    std::optional<RoomOverride> _roomOverride;
};

} // namespace velmora
