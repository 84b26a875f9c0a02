/*
 * Places the home camera on a track in front of a room and moves it there frame by frame.
 * `LegacyInitialize` can derive the camera targets from template cameras and the room's override;
 * `Initialize` must then measure the track into `constraints` before updates can frame the room.
 * In a normal frame the features run first, then `UpdateCamera` turns target, controls and
 * constraints into a pose. A fly-through pauses the features, drives the camera itself and hands
 * it back at the end.
 */
#include "home/camera/UniversalCameraController.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Camera.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/camera/AutoFocusFeature.h"
#include "home/camera/HomeCamera.h"
#include "home/camera/PortraitModeFeature.h"
#include "home/camera/RailCameraControllerSettings.h"
#include "home/cells/CellBehaviour.h"
#include "home/rail/AutoFocusSettings.h"
#include "messages/content/ExpansionRoomMessage.h"
#include "services/device/DeviceUtils.h"

namespace velmora {

namespace {

constexpr std::string_view kAutoFocusSettingsPath = "UniversalCamera/DefaultAutoFocusSettings";
/// Used when a room has no cell in front of its camera.
constexpr float kFallbackFocusDistance = 5;
constexpr float kFallbackFov = 45;
constexpr float kFallbackNear = 0.1f;
constexpr float kFallbackFar = 1000;
/// The span of aspects over which the landscape view blends from the tablet's to the wide phone's.
constexpr float kAspectSpan =
    UniversalCameraController::WideKeyframeAspect - UniversalCameraController::LandscapeKeyframeAspect;

template <class Range>
std::pair<float, float> AsPair(const Range& range) {
    if constexpr (requires { range.first; }) {
        return {range.first, range.second};
    } else {
        return {range.x, range.y};
    }
}

template <class Offsets>
Vec2 AsVec2(const Offsets& offsets) {
    if constexpr (requires { offsets.first; }) {
        return {offsets.first, offsets.second};
    } else {
        return {offsets.x, offsets.y};
    }
}

// Averages how far the room's cells lie ahead of `from`, measured along `forward`, which must have
// unit length for the result to be a distance. Cells behind the camera are left out: depths of 4,
// 6 and -2 give 5.
float MeanDepthOfCells(Vec3 from, Vec3 forward) {
    const Ref<HomeController> home = HomeController::Instance();
    if (!home) {
        return kFallbackFocusDistance;
    }
    float sum = 0;
    int count = 0;
    for (const Ref<CellBehaviour>& cell : home->RoomCells().Cells()) {
        if (!cell) {
            continue;
        }
        const float depth = glm::dot(cell->GetTransform()->Position() - from, forward);
        if (depth > 0) {
            sum += depth;
            ++count;
        }
    }
    return count == 0 ? kFallbackFocusDistance : sum / static_cast<float>(count);
}

} // namespace

bool UniversalCameraController::DisablePortrait = false;

bool UniversalCameraController::IsPortraitReady() {
    return !DisablePortrait && DeviceUtils::IsGamePortraitOrientation();
}

void UniversalCameraController::Awake() {
    RegisterFeature(std::make_unique<PortraitModeFeature>());
    RegisterFeature(std::make_unique<AutoFocusFeature>());
}

void UniversalCameraController::RegisterFeature(std::unique_ptr<ICameraFeature> feature) {
    _cameraFeatures.push_back(std::move(feature));
    _cameraFeatures.back()->OnInitialize(this);
}

void UniversalCameraController::OnDestroy() {
    for (const auto& feature : _cameraFeatures) {
        feature->OnDestroy();
    }
}

// The features run before `UpdateCamera` so that a change they make to the controls shows in the
// same frame. A fly-through or `SuspendUpdate` holds back both, but the aspect is still reset.
void UniversalCameraController::Update() {
    if (const Ref<Camera> camera = GetCamera()) {
        camera->ResetAspect();
    }
    if (_isPlayingFlythrough || SuspendUpdate) {
        return;
    }
    for (const auto& feature : _cameraFeatures) {
        feature->OnUpdate();
    }
    UpdateCamera(false);
}

// Looks for a camera on this object only while none is set, so one given by `SetCamera` or the
// home rig wins. The result can still be null.
Ref<Camera> UniversalCameraController::GetCamera() {
    if (!_camera) {
        _camera = GetComponent<Camera>();
    }
    return _camera;
}

// Reads the room's override once and keeps it. `_expansionId` must be set before the first call,
// because a room that is not found leaves a neutral override, and that is kept as well.
const RoomOverride& UniversalCameraController::GetRoomOverride() {
    if (_roomOverride) {
        return *_roomOverride;
    }
    _roomOverride.emplace();
    const Ptr<AppContext> context = App::Context();
    const Ptr<ExpansionRoomMessage> room = context ? context->GetRoom(_expansionId) : nullptr;
    if (room && room->portraitCameraOverride) {
        const PortraitCameraOverrideMessage& source = *room->portraitCameraOverride;
        _roomOverride->fov = source.fov;
        _roomOverride->cameraOffset = {source.offsetX, source.offsetY, source.offsetZ};
        _roomOverride->minDragLerp = source.minDragLerp;
        _roomOverride->maxDragLerp = source.maxDragLerp;
        // The value 1 selects the iPad template; any other number falls to the iPhone one.
        _roomOverride->templateCamera =
            static_cast<int>(source.templateCamera) == 1 ? TemplateCamera::iPad : TemplateCamera::iPhone;
        _roomOverride->cellPlaneDistance = source.cellPlaneDistance;
        _roomOverride->boundsPlane = {source.boundsPlaneSizeOffsetX, source.boundsPlaneSizeOffsetY};
        _roomOverride->cameraRotateY = source.cameraRotateY;
    }
    return *_roomOverride;
}

// Both switches must be on: the one on this room and the one in the shared settings, which is off
// by default. With either off, `LegacyInitialize` ignores the override's offsets, field of view,
// drag limits and focus distance.
bool UniversalCameraController::RoomOverrideAvailable() {
    return useRoomOverride && RailCameraControllerSettings::Instance().overridesEnabled;
}

// Builds the three camera targets from the room's template cameras, then initializes the track.
// Either template may be null and the other then serves for both; with neither, the method stops
// before it touches a target or the track.
void UniversalCameraController::LegacyInitialize(int64_t expansionId, const Ref<Camera>& iPhoneCamera,
                                                 const Ref<Camera>& iPadCamera, float focusDistance) {
    _expansionId = expansionId;
    if (const Ref<HomeController> home = HomeController::Instance()) {
        _camera = home->GetHomeCameraRig().camera;
    }
    const RoomOverride& roomOverride = GetRoomOverride();
    const bool available = RoomOverrideAvailable();
    // The override can choose a template the room lacks, so `chosen` may be null and falls back to
    // whichever exists. Once `template_` is set, `phone` and `tablet` are set too, which `fill`
    // relies on.
    const Ref<Camera> chosen = roomOverride.templateCamera == TemplateCamera::iPad ? iPadCamera : iPhoneCamera;
    const Ref<Camera> phone = iPhoneCamera ? iPhoneCamera : iPadCamera;
    const Ref<Camera> tablet = iPadCamera ? iPadCamera : iPhoneCamera;
    const Ref<Camera> template_ = chosen ? chosen : phone;
    if (!template_) {
        Log::Warning("[{0}] no template camera; the room keeps its camera", ObjectName());
        return;
    }
    _templateFrustumParams = {template_->fieldOfView, template_->nearClipPlane, template_->farClipPlane};
    const Ref<Transform> pose = template_->GetTransform();
    _portraitCameraTarget.position = pose->Position() + (available ? roomOverride.cameraOffset : Vec3());
    _portraitCameraTarget.rotation = pose->EulerAngles();
    const float currentFov = GetCamera() ? GetCamera()->fieldOfView : template_->fieldOfView;
    // The portrait view is no narrower than the settings' minimum unless the room overrides it.
    // With a minimum of 45, a camera at 38 gets 45, while an override of 30 is used as it is.
    _portraitCameraTarget.fov = std::max(RailCameraControllerSettings::Instance().minimumFov, currentFov);
    if (available && roomOverride.fov > 0) {
        _portraitCameraTarget.fov = roomOverride.fov;
    }
    _portraitCameraTarget.leftAdjust = available && roomOverride.minDragLerp > 0 ? roomOverride.minDragLerp : 0;
    _portraitCameraTarget.rightAdjust = available && roomOverride.maxDragLerp > 0 ? roomOverride.maxDragLerp : 1;
    _portraitCameraTarget.trackWidthAdjust = available ? roomOverride.boundsPlane.sizeOffsetX : 0;
    _portraitCameraTarget.trackHeightAdjust = available ? roomOverride.boundsPlane.sizeOffsetY : 0;
    _portraitCameraTarget.cameraRotateY = available ? roomOverride.cameraRotateY : 0;
    auto fill = [](CameraTarget& target, const Ref<Camera>& camera) {
        target.position = camera->GetTransform()->Position();
        target.rotation = camera->GetTransform()->EulerAngles();
        target.fov = camera->fieldOfView;
        target.leftAdjust = 0;
        target.rightAdjust = 1;
    };
    fill(_landscapeCameraTarget, tablet);
    fill(_wideLandscapeCameraTarget, phone);
    _focusDistance = available && roomOverride.cellPlaneDistance > 0 ? roomOverride.cellPlaneDistance : focusDistance;
    Initialize();
}

// Puts the camera on the current target and measures the track from there. The targets must be
// filled first; without a camera nothing changes and `constraints` keep their old values.
void UniversalCameraController::Initialize() {
    const Ref<Camera> camera = GetCamera();
    if (!camera) {
        return;
    }
    const Ref<Transform> transform = camera->GetTransform();
    const CameraTarget start = CurrentCameraTarget();
    // The pose goes on first because `MeanDepthOfCells` measures from the camera's position and
    // along its forward direction.
    transform->SetPosition(start.position);
    transform->SetEulerAngles(start.rotation);
    if (_focusDistance <= 0) {
        _focusDistance = MeanDepthOfCells(transform->Position(), Normalized(transform->Forward()));
    }
    TemplateFrustumParams frustum = _templateFrustumParams;
    if (!frustum.IsValid()) {
        Log::Warning("[{0}] TemplateFrustumParams not set; using fallback (fov={1}, near=0.1, far=1000). Re-run the "
                     "Room Migration Tool to capture the room's template camera.",
                     ObjectName(), _landscapeCameraTarget.fov);
        // The fallback fills only the local copy, so `_templateFrustumParams` stays invalid and
        // the warning returns at the next initialization.
        frustum = {_landscapeCameraTarget.fov > 0 ? _landscapeCameraTarget.fov : kFallbackFov, kFallbackNear,
                   kFallbackFar};
    }
    constraints.cameraNearClipPlaneOrigin = frustum.nearClipPlane;
    constraints.cameraFarClipPlaneOrigin = frustum.farClipPlane;
    // Pose and size here are the landscape ones whatever the orientation, so turning the device
    // does not change the track's measured width or height.
    constraints.templateFrustum.emplace(_landscapeCameraTarget.position, EulerRotation(_landscapeCameraTarget.rotation),
                                        frustum.fov, frustum.nearClipPlane, frustum.farClipPlane, kLandscapeModeWidth,
                                        kLandscapeModeHeight);
    constraints.focusDistance = _focusDistance;
    constraints.cameraTrackWidth = constraints.templateFrustum->GetWidthAtDistance(_focusDistance);
    constraints.cameraTrackHeight = constraints.templateFrustum->GetHeightAtDistance(_focusDistance);
    camera->fieldOfView = start.fov;
    constraints.templateStartingPosition = start.position;
    constraints.templateStartingRotation = EulerRotation(start.rotation);
    constraints.cameraTrackForwardVector = constraints.templateStartingRotation * kForward;
    constraints.cameraTrackRightVector = constraints.templateStartingRotation * kRight;
    constraints.cameraTrackUpVector = constraints.templateStartingRotation * kUp;
    // The origin lies on the focus plane, straight ahead of the start: from (0, 1, 0) looking
    // along (0, 0, 1) at distance 5 it is (0, 1, 5).
    constraints.cameraTrackOrigin = start.position + constraints.cameraTrackForwardVector * _focusDistance;
    _childCameras.clear();
    for (const Ref<Camera>& child : camera->GetComponentsInChildren<Camera>()) {
        const std::string name = ToLower(child->ObjectName());
        // The children kept here copy this camera's lens. One with "new" or "old" anywhere in its
        // name, in upper or lower case, keeps its own, and the camera itself is skipped in case
        // the search returns it.
        if (child != camera && name.find("new") == std::string::npos && name.find("old") == std::string::npos) {
            _childCameras.push_back(child);
        }
    }
    UpdateCamera(true);
}

// In portrait the target is used as it is. In landscape the aspect sets the blend: 4:3 gives the
// tablet view, 2.165 the wide phone view, and 1.75 about half of each, as 0.417 / 0.832 is about
// 0.5. The blend factor is clamped, so aspects outside that range get the nearer end's.
CameraTarget UniversalCameraController::CurrentCameraTarget() {
    if (IsPortraitReady()) {
        return _portraitCameraTarget;
    }
    const Ref<Camera> camera = GetCamera();
    const float aspect = camera ? camera->Aspect() : LandscapeKeyframeAspect;
    const float t = Clamp01((aspect - LandscapeKeyframeAspect) / kAspectSpan);
    return CameraTarget::Lerp(_landscapeCameraTarget, _wideLandscapeCameraTarget, t, _focusDistance,
                              LandscapeKeyframeAspect, WideKeyframeAspect, aspect);
}

std::string UniversalCameraController::CurrentCameraTargetName() {
    const Ref<Camera> camera = GetCamera();
    return camera && camera->Aspect() < 1 ? "Portrait" : "Landscape";
}

const AutoFocusSettings& UniversalCameraController::GetAutoFocusSettings() {
    if (!_autoFocusSettings) {
        _autoFocusSettings = Assets::Load<AutoFocusSettings>(kAutoFocusSettingsPath);
        if (!_autoFocusSettings) {
            // Default settings are kept when the asset cannot be loaded, so the returned reference
            // is valid and the load is not tried again.
            _autoFocusSettings = New<AutoFocusSettings>();
        }
    }
    return *_autoFocusSettings;
}

// Takes target, controls and track as arguments, so a pose can be worked out for a view other than
// the current one. The shared settings still supply the zoom limit and the rotate share.
ComputeParams UniversalCameraController::BuildComputeParamsStatic(const CameraTarget& cameraTarget,
                                                                  const Controls& ctrl, const Constraints& limits,
                                                                  float aspect) {
    const RailCameraControllerSettings& settings = RailCameraControllerSettings::Instance();
    ComputeParams p;
    p.dragOffsetX = ctrl.dragOffsetX;
    p.dragOffsetY = ctrl.dragOffsetY;
    p.zoomLevel = ctrl.zoomLevel;
    p.baseFov = cameraTarget.fov;
    p.focusDistance = limits.focusDistance;
    p.cameraTrackWidth = limits.cameraTrackWidth + cameraTarget.trackWidthAdjust;
    p.cameraTrackHeight = limits.cameraTrackHeight + cameraTarget.trackHeightAdjust;
    p.cameraTrackOrigin = limits.cameraTrackOrigin;
    p.cameraTrackForwardVector = limits.cameraTrackForwardVector;
    p.cameraTrackRightVector = limits.cameraTrackRightVector;
    p.cameraTrackUpVector = limits.cameraTrackUpVector;
    p.aspect = aspect;
    p.maxZoom = settings.maxZoom;
    p.rotateToPanPercentage = settings.rotateToPanPercentage;
    p.leftAdjust = cameraTarget.leftAdjust;
    p.rightAdjust = cameraTarget.rightAdjust;
    p.cameraRotateY = cameraTarget.cameraRotateY;
    return p;
}

ComputeParams UniversalCameraController::BuildComputeParams() {
    const Ref<Camera> camera = GetCamera();
    // With no camera, or a view of zero height, the aspect comes out as 1, which avoids a division
    // by zero.
    const Rect pixels = camera ? camera->PixelRect() : Rect{0, 0, 1, 1};
    return BuildComputeParamsStatic(CurrentCameraTarget(), controls, constraints,
                                    pixels.height > 0 ? pixels.width / pixels.height : 1);
}

// Interpolates the track's height between the frustum's heights at the near and far planes, then
// scales it by the template's aspect to get the width. With a field of view of 90, near 0.1, far
// 1000 and focus 5, the heights are 0.2 and 2000, and 0.2 + 0.005 * 1999.8 is about 10.2. A 1334
// by 1050 template then gives a width of about 12.96. `farClipPlane` and `templateHeight` must not
// be zero.
std::pair<float, float>
UniversalCameraController::ComputeTemplateTrackSizeMatchingFrustum(int templateWidth, int templateHeight,
                                                                   float templateFov, float nearClipPlane,
                                                                   float farClipPlane, float focusDistance) {
    const float t = std::tan(templateFov * kDegToRad / 2);
    const float nearHeight = 2 * nearClipPlane * t;
    const float farHeight = 2 * farClipPlane * t;
    const float height = nearHeight + Clamp01(focusDistance / farClipPlane) * (farHeight - nearHeight);
    const float width = static_cast<float>(templateWidth) / static_cast<float>(templateHeight) * height;
    return {width, height};
}

// Builds track constraints from plain values, with no camera or component needed.
// `templateFrustum` stays empty, so code that reads it needs constraints from `Initialize`.
UniversalCameraController::Constraints
UniversalCameraController::BuildConstraints(int templateWidth, int templateHeight, Vec3 position, Quat rotation,
                                            float templateFov, float focusDistance, float nearClipPlane,
                                            float farClipPlane, float leftAdjust, float rightAdjust) {
    Constraints built;
    built.cameraTrackForwardVector = rotation * kForward;
    built.cameraTrackRightVector = rotation * kRight;
    built.cameraTrackUpVector = rotation * kUp;
    std::tie(built.cameraTrackWidth, built.cameraTrackHeight) = ComputeTemplateTrackSizeMatchingFrustum(
        templateWidth, templateHeight, templateFov, nearClipPlane, farClipPlane, focusDistance);
    built.cameraTrackOrigin = position + built.cameraTrackForwardVector * focusDistance;
    built.templateStartingPosition = position;
    built.templateStartingRotation = rotation;
    built.cameraNearClipPlaneOrigin = nearClipPlane;
    built.cameraFarClipPlaneOrigin = farClipPlane;
    built.focusDistance = focusDistance;
    built.leftAdjust = leftAdjust;
    built.rightAdjust = rightAdjust;
    return built;
}

// Moves the camera toward the pose that the controls ask for. `snapRotation` affects rotation
// alone: position goes half the remaining way on each call whatever the frame time, so a camera 8
// units off is 4, then 2, then 1 away. The field of view takes its new value at once.
void UniversalCameraController::UpdateCamera(bool snapRotation) {
    const Ref<Camera> camera = GetCamera();
    if (!camera) {
        return;
    }
    const ComputeParams params = BuildComputeParams();
    const RailCameraTransform pose = UniversalCameraCompute::GetCameraTransformAtOffset(params);
    // The limited offsets go back into the controls so that a drag past the edge does not pile up.
    // If the limit is 3 and a drag asks for 5, the next drag starts from 3.
    controls.dragOffsetX = pose.constrainedDragOffsetX;
    controls.dragOffsetY = pose.constrainedDragOffsetY;
    const Ref<Transform> transform = camera->GetTransform();
    const Vec3 position = transform->Position();
    transform->SetPosition(position + (pose.position - position) * 0.5f);
    // The clamp keeps a long frame from turning past the pose: at a hardness of 15, 0.02 s gives
    // 0.3, while 0.1 s gives 1.5 and is held at 1.
    const float factor =
        snapRotation || controls.snapToTargetPosition
            ? 1
            : Clamp01(Time::DeltaTime() * RailCameraControllerSettings::Instance().cameraRotateHardness);
    transform->SetRotation(Lerp(transform->Rotation(), pose.rotation, factor));
    camera->fieldOfView = UniversalCameraCompute::ComputeCurrentFov(params);
    // This lowers the near plane when needed but does not raise it: 0.3 becomes 0.1, and 0.05
    // stays.
    camera->nearClipPlane = std::min(camera->nearClipPlane, kMaxCameraNearPlane);
    // The buffer is added to the stored template value, not to the camera's own, so it does not
    // grow with each update.
    camera->farClipPlane = constraints.cameraFarClipPlaneOrigin + kFarClipPlaneBuffer;
    const Ref<HomeController> home = HomeController::Instance();
    if (home && home->GetHomeCameraRig().homeEffectCamera) {
        HomeCamera& rig = home->GetHomeCameraRig();
        // The rig gets the position being approached but the rotation already eased for this
        // frame.
        rig.defaultCameraPosition = pose.position;
        rig.defaultCameraRotation = transform->Rotation();
        UpdateChildCameras();
    }
}

void UniversalCameraController::UpdateChildCameras() {
    const Ref<Camera> camera = GetCamera();
    for (const Ref<Camera>& child : _childCameras) {
        if (child) {
            child->fieldOfView = camera->fieldOfView;
            child->nearClipPlane = camera->nearClipPlane;
            child->farClipPlane = camera->farClipPlane;
        }
    }
}

void UniversalCameraController::ForceUpdateCamera() {
    if (const Ref<Camera> camera = GetCamera()) {
        camera->ResetAspect();
    }
    UpdateCamera(false);
}

// Takes control from the player and remembers what to restore. Features pause first, so the cached
// values are those left after they have let go.
void UniversalCameraController::Pause() {
    for (const auto& feature : _cameraFeatures) {
        feature->OnPause();
    }
    _pauseCachedPlayerInput = AllowPlayerInput;
    _pauseCachedSnapToTargetPosition = controls.snapToTargetPosition;
    AllowPlayerInput = false;
}

void UniversalCameraController::Resume() {
    // Input and snapping are restored before the features resume, so `OnResume` already sees them.
    AllowPlayerInput = _pauseCachedPlayerInput;
    controls.snapToTargetPosition = _pauseCachedSnapToTargetPosition;
    for (const auto& feature : _cameraFeatures) {
        feature->OnResume();
    }
}

void UniversalCameraController::Focus(Vec3 position, float zoomLevel, float duration, const Action<>& onComplete) {
    for (const auto& feature : _cameraFeatures) {
        feature->OnFocus(position, zoomLevel, duration, onComplete);
    }
}

void UniversalCameraController::Defocus(float duration, const Action<>& onComplete) {
    for (const auto& feature : _cameraFeatures) {
        feature->OnDefocus(duration, onComplete);
    }
}

bool UniversalCameraController::IsAnimating() const {
    return std::ranges::any_of(_cameraFeatures, [](const auto& feature) { return feature->IsAnimating(); });
}

float UniversalCameraController::GetZoomLevel(float cellScreenAreaPercent) {
    return UniversalCameraCompute::GetZoomLevel(cellScreenAreaPercent, &GetAutoFocusSettings(), IsPortraitReady());
}

// Measures the bounds from the camera's current place but with the target's field of view, so a
// zoomed lens does not by itself change the answer. Without a camera the size is 0.
float UniversalCameraController::ComputeRendererSize(const Bounds& bounds) {
    const Ref<Camera> camera = GetCamera();
    if (!camera) {
        return 0;
    }
    const Rect pixels = camera->PixelRect();
    const CameraFrustum frustum(camera->GetTransform()->Position(), camera->GetTransform()->Rotation(),
                                CurrentCameraTarget().fov, camera->nearClipPlane, camera->farClipPlane,
                                static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    return frustum.GetAreaInView(bounds);
}

// Answers for a zoom level that need not be the current one: the level is replaced in a copy and
// the controls stay as they are.
std::pair<float, float> UniversalCameraController::GetDragBoundsX(float zoomLevel) {
    ComputeParams params = BuildComputeParams();
    params.zoomLevel = zoomLevel;
    return AsPair(UniversalCameraCompute::GetDragBoundsX(params));
}

std::pair<float, float> UniversalCameraController::GetDragBoundsY(float zoomLevel) {
    ComputeParams params = BuildComputeParams();
    params.zoomLevel = zoomLevel;
    return AsPair(UniversalCameraCompute::GetDragBoundsY(params));
}

std::pair<float, float> UniversalCameraController::GetDragBoundsXFromFOV(float fov) {
    return AsPair(UniversalCameraCompute::GetDragBoundsXFromFOV(BuildComputeParams(), fov));
}

Vec2 UniversalCameraController::FindDragOffsetsToLookAt(Vec3 targetPos, float targetZoom, int iterations) {
    return AsVec2(
        UniversalCameraCompute::FindDragOffsetsToLookAt(BuildComputeParams(), targetPos, targetZoom, iterations));
}

bool UniversalCameraController::HasFlythroughData() const {
    const FlythroughData& fly = IsPortraitReady() ? _portraitFlythrough : _landscapeFlythrough;
    // The lengths are compared squared, so 1e-10 stands for a distance of 0.00001. When both
    // positions are at the origin, the fly-through counts as having no data.
    constexpr float kNonZero = 1e-10f;
    return glm::dot(fly.start.position, fly.start.position) >= kNonZero ||
           glm::dot(fly.end.position, fly.end.position) >= kNonZero;
}

void UniversalCameraController::ApplyKeyframe(const FlythroughKeyframe& keyframe) {
    const Ref<Camera> camera = GetCamera();
    camera->GetTransform()->SetPosition(keyframe.position);
    camera->GetTransform()->SetEulerAngles(keyframe.rotation);
    camera->fieldOfView = std::max(1.0f, keyframe.fov);
    UpdateChildCameras();
}

namespace {

/// Ends a fly-through however its routine leaves: at its end, or stopped with its host.
struct FlythroughLanding {
    Ref<UniversalCameraController> controller;
    bool* playing;
    bool* stopRequested;
    Action<> onComplete;

    // The flags live inside the controller, so they are touched only if it still exists. They are
    // cleared before `onComplete` runs, so the callback finds the controller resumed and can start
    // another fly-through.
    ~FlythroughLanding() {
        if (!controller) {
            return;
        }
        *playing = false;
        *stopRequested = false;
        controller->Resume();
        if (onComplete) {
            Guarded([&] { onComplete(); }, "a fly-through's end");
        }
    }
};

} // namespace

// Moves the camera from the start keyframe to the end one over `duration`, one step per frame. A
// stop request ends the loop early, and the camera then jumps to the end keyframe.
Routine UniversalCameraController::PlayFlythrough(Action<> onComplete) {
    // This is a copy, so turning the screen midway does not swap the keyframes.
    const FlythroughData fly = IsPortraitReady() ? _portraitFlythrough : _landscapeFlythrough;
    const Ref<Camera> camera = GetCamera();
    if (!camera) {
        if (onComplete) {
            onComplete();
        }
        co_return;
    }
    Pause();
    _isPlayingFlythrough = true;
    _stopFlythroughRequested = false;
    // It is made after `Pause` because its destructor calls `Resume`. In a normal run it is
    // destroyed after `ApplyKeyframe`, so `onComplete` finds the camera at the end pose.
    const FlythroughLanding landing{this, &_isPlayingFlythrough, &_stopFlythroughRequested, onComplete};
    float elapsed = 0;
    // A duration of zero skips the loop, so the division inside does not meet it.
    while (elapsed < fly.duration && !_stopFlythroughRequested) {
        const float eased = fly.curve.Evaluate(Clamp01(elapsed / fly.duration));
        const float c = Clamp01(eased);
        camera->GetTransform()->SetPosition(fly.start.position + (fly.end.position - fly.start.position) * c);
        camera->GetTransform()->SetRotation(
            Slerp(EulerRotation(fly.start.rotation), EulerRotation(fly.end.rotation), Clamp01(eased)));
        camera->fieldOfView = std::max(1.0f, fly.start.fov + (fly.end.fov - fly.start.fov) * c);
        UpdateChildCameras();
        // Unscaled time keeps the fly-through moving while game time is slowed or stopped.
        elapsed += Time::UnscaledDeltaTime();
        co_yield NextFrame();
    }
    ApplyKeyframe(fly.end);
}

DESCRIBE(UniversalCameraController) {
    OPTIONAL_FIELD(_templateFrustumParams);
    OPTIONAL_FIELD(_portraitCameraTarget);
    OPTIONAL_FIELD(_landscapeCameraTarget);
    OPTIONAL_FIELD(_wideLandscapeCameraTarget);
    OPTIONAL_FIELD(_portraitFlythrough);
    OPTIONAL_FIELD(_landscapeFlythrough);
    OPTIONAL_FIELD(_focusDistance);
    OPTIONAL_FIELD(useRoomOverride);
}

} // namespace velmora
