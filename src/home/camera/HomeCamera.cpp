/*
 * Picks which of the room's camera objects is live, hands it to the render system and the rail
 * controller, and eases it between poses. SetupForCurrentRoom comes before SetupUniversalCamera,
 * which needs the camera it chose. Moves and framings are coroutines started on the
 * HomeController, so without one they don't begin. They write straight to the camera's transform,
 * so the rail is suspended first and resumed by a completion callback. IsBusy joins both routines
 * with the rail's own animation and is what turns away a new focus or framing.
 */
#include "home/camera/HomeCamera.h"

#include "config/game/AppConfig.h"
#include "engine/app/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Scene.h"
#include "home/HomeCells.h"
#include "home/HomeController.h"
#include "home/camera/AreaFraming.h"
#include "home/camera/RailCameraControllerSettings.h"
#include "home/camera/UniversalCameraController.h"
#include "home/cells/CellBehaviour.h"
#include "home/cells/CellCTABehaviour.h"
#include "home/rail/UniversalCameraCompute.h"
#include "render/pipeline/AOPostEffect.h"
#include "render/pipeline/CoreRenderer.h"
#include "render/pipeline/RenderSettings.h"
#include "render/pipeline/RenderSystem.h"
#include "services/input/TouchInput.h"
#include "services/screen/CameraAspectRatioHelper.h"

namespace velmora {

namespace {

/// Screens narrower than this see the room through the tablet's camera.
constexpr float kTabletAspectLimit = 1.53f;
constexpr float kDefaultFocusDistance = 5;
constexpr float kSlowAnimationSeconds = 1;
constexpr float kDefaultReturnSeconds = 0.25f;
/// How deep a touch is projected into the room when the tapped object is too large to frame.
constexpr float kTouchDepth = 10;

void Activate(const Ref<GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

Ref<Camera> CameraOf(const Ref<GameObject>& object) {
    return object ? object->GetComponent<Camera>() : Ref<Camera>();
}

void DeactivateChild(const Ref<GameObject>& parent, std::string_view name) {
    if (!parent) {
        return;
    }
    if (const Ref<Transform> child = parent->GetTransform()->Find(name)) {
        child->GetGameObject()->SetActive(false);
    }
}

// Starts from the first renderer's box, since an empty box at the origin would stretch the result
// to reach it. Boxes spanning 1 to 2 and 4 to 5 on an axis join to 1 to 5. Without a renderer
// there is no value, which callers must tell apart from a tiny box.
std::optional<Bounds> JoinedBounds(const Ref<Transform>& option) {
    std::optional<Bounds> joined;
    for (const Ref<Renderer>& renderer : option->GetComponentsInChildren<Renderer>(true)) {
        const Bounds bounds = renderer->WorldBounds();
        joined = joined
                     ? Bounds::FromMinMax(glm::min(joined->Min(), bounds.Min()), glm::max(joined->Max(), bounds.Max()))
                     : bounds;
    }
    return joined;
}

} // namespace

void HomeCamera::ConfigureAO(AOConfigurationStage stage) {
    if (const Ptr<AOPostEffect> ao = RenderSystem::Instance().GetPostEffect<AOPostEffect>()) {
        ao->ConfigureAOForStage(stage);
    }
}

void HomeCamera::RefreshForIntroOutro() {
    ConfigureAO(AOConfigurationStage::FlyThroughFreeMotion);
}

// Resets every field to its default, so the saved move settings and the pose kept by a framing go
// along with the camera references.
void HomeCamera::Clear() {
    *this = HomeCamera();
}

// The camera objects must be filled in before this call. With none of the three main ones set, it
// only clears its own earlier results.
void HomeCamera::SetupForCurrentRoom() {
    camera = nullptr;
    homeEffectCamera = nullptr;
    iPad = false;
    if (!iPhoneCamera && !universalCamera && !iPadCamera) {
        return;
    }
    // While the screen is letterboxed to the target aspect, the room is framed for that aspect, not the window's.
    const float aspect = CameraAspectRatioHelper::IsEnforcingAspectRatio()
                             ? AppConfig::TargetAspect
                             : static_cast<float>(Screen::Width()) / static_cast<float>(std::max(1, Screen::Height()));
    // With this setting on, the screen's shape no longer selects the tablet's camera, and the
    // phone's is used wherever the room has one.
    const bool adjustsForAspect = RenderSystem::Instance().GetRenderSettings()->aspectRatio.adjustCamerasForAspectRatio;
    if (universalCamera) {
        Activate(universalCamera, true);
        Activate(universalEffectCamera, true);
        camera = CameraOf(universalCamera);
        homeEffectCamera = CameraOf(universalEffectCamera);
    } else {
        // A room that has only one of the two template cameras is seen through that one.
        iPad = iPadCamera && ((aspect < kTabletAspectLimit && !adjustsForAspect) || !iPhoneCamera);
        // With both cameras present and no aspect adjustment, a 2048 by 1536 screen has aspect
        // 1.33 and takes the tablet's; 2340 by 1080 gives 2.17 and takes the phone's.
        const Ref<GameObject> chosen = iPad ? iPadCamera : iPhoneCamera;
        const Ref<GameObject> other = iPad ? iPhoneCamera : iPadCamera;
        Activate(chosen, true);
        Activate(iPad ? iPadEffectCamera : iPhoneEffectCamera, true);
        Activate(other, false);
        Activate(iPad ? iPhoneEffectCamera : iPadEffectCamera, false);
        camera = CameraOf(chosen);
        homeEffectCamera = CameraOf(iPad ? iPadEffectCamera : iPhoneEffectCamera);
    }
    RenderSystem::ConvertSceneToRenderSystem();
    CoreRenderer::SetPaused(false);
    if (CoreRenderer::OverridePauseTexture()) {
        // Released before the override is cleared, because the texture is reached here through
        // that override.
        CoreRenderer::OverridePauseTexture()->ReleaseGpuMemory();
        CoreRenderer::SetOverridePauseTexture(nullptr);
    }
    if (camera) {
        RenderSystem::Instance().AttachCamera(camera.Get());
    }
    if (universalCamera) {
        DeactivateChild(universalCamera, "UniversalCamera-ItemPlace");
    } else {
        DeactivateChild(iPadCamera, "iPadCamera-ItemPlace");
        DeactivateChild(iPhoneCamera, "iPhoneCamera-ItemPlace");
    }
    ConfigureAO(AOConfigurationStage::Init);
    // The chosen object may carry no Camera component. The steps above don't depend on one, but
    // the rest do.
    if (!camera) {
        return;
    }
    // Adds layers 0 and 1 and keeps the layers already set: a mask of 0x20 becomes 0x23.
    camera->cullingMask |= 1u << 0 | 1u << 1;
    if (homeEffectCamera) {
        // The effect camera's object was activated above; only its Camera component is switched
        // off here.
        homeEffectCamera->SetEnabled(false);
    }
    camera->GetGameObject()->SetTag(camera->Enabled() ? "MainCamera" : "Untagged");
}

// A controller placed in the room's scenes wins, the first one found in scene and root order. Only
// when there is none is one created and given a focus distance estimated from the cells.
void HomeCamera::SetupUniversalCamera() {
    const Ref<HomeController> home = HomeController::Instance();
    if (!home || !camera) {
        return;
    }
    for (const Ref<Scene>& scene : home->CurrentScenes()) {
        for (const Ref<GameObject>& root : scene ? scene->Roots() : std::vector<Ref<GameObject>>()) {
            if (const Ref<UniversalCameraController> found =
                    root->GetComponentInChildren<UniversalCameraController>(true)) {
                cameraController = found;
                found->Initialize();
                return;
            }
        }
    }
    const Ref<GameObject> holder = GameObject::Create(std::string(UniversalCameraName), camera->GetTransform());
    cameraController = holder->AddComponent<UniversalCameraController>();
    // Detached so that the object holding the controller isn't carried along by the camera that
    // the controller moves.
    holder->GetTransform()->SetParent(nullptr, true);
    const Ref<Transform> view = camera->GetTransform();
    const Vec3 forward = Normalized(view->Forward());
    float sum = 0;
    int count = 0;
    for (const Ref<CellBehaviour>& cell : home->RoomCells().Cells()) {
        // Depth along the view direction, not straight-line distance; `forward` has unit length,
        // so the dot product is in world units. Depths of 4, 8 and -2 average to 6, as a cell
        // behind the camera is left out. With no cell in front, the default distance stands in and
        // the division by zero is avoided.
        const float depth = glm::dot(forward, cell->GetTransform()->Position() - view->Position());
        if (depth > 0) {
            sum += depth;
            ++count;
        }
    }
    const float average = count > 0 ? sum / static_cast<float>(count) : kDefaultFocusDistance;
    Log::Info("averageCellDistanceFromCamera: {0}, summed: {1}, cells: {2}", average, sum,
              home->RoomCells().Cells().size());
    // Either camera can be null here, as CameraOf passes a missing object through as an empty
    // reference.
    cameraController->LegacyInitialize(home->ActiveExpansionID(), CameraOf(iPhoneCamera), CameraOf(iPadCamera),
                                       average);
}

void HomeCamera::EnableUniversalCamera(bool enable) {
    // The rail places the camera every frame in every layout, the tablet's and the first portrait layout's on its side
    // included, so it stands aside in each of them while a move, a framing or a sequence holds the camera.
    if (cameraController) {
        cameraController->SuspendUpdate = !enable;
    }
}

bool HomeCamera::IsBusy() const {
    return IsAnimating() || _framingRoutine.IsRunning() || (cameraController && cameraController->IsAnimating());
}

// A refusal makes the focus methods return without running their `onComplete`, so a caller must
// not rely on it to release a lock or restore state.
bool HomeCamera::CanFocus() const {
    if (IsBusy()) {
        return false;
    }
    if (!cameraController) {
        Log::Warning("Failed to find UniversalCameraController!");
        return false;
    }
    return true;
}

void HomeCamera::SmartFocusCTA(const Ref<CellBehaviour>& cell, const Action<>& onComplete) {
    if (!cell || !CanFocus()) {
        return;
    }
    // A cell that can't be measured gives the largest float, so it is still focused on, with the
    // zoom level for a huge object.
    const float area = GetSmartFocusTargetArea(Ref<Transform>(cell->GetTransform()));
    // The icon's own place in the room: one held at the screen's edge stands for a cell further off, which the
    // flight must bring into view.
    const Ref<CellCTABehaviour> icon = cell->CTA();
    const Vec3 point = icon ? icon->Anchor() : cell->GetTransform()->Position();
    cameraController->Focus(point, cameraController->GetZoomLevel(area), kFocusSeconds, onComplete);
}

void HomeCamera::SmartFocusTouch(const Ref<Transform>& target, const Action<>& onComplete) {
    if (!target || !CanFocus()) {
        return;
    }
    // Unlike SmartFocusCTA, this gives up, without the callback, when there is no renderer under a
    // child whose name starts with "1", because the point to focus on comes from the bounds.
    const Ref<Transform> option = GetFirstChildStartingWithName(target, "1");
    const std::optional<Bounds> bounds = option ? JoinedBounds(option) : std::nullopt;
    if (!bounds) {
        return;
    }
    const float area = cameraController->ComputeRendererSize(*bounds);
    Vec3 point = bounds->center;
    // Past the cutoff the box's centre could be far from what was tapped, so the touched spot is
    // used instead. The zoom below still follows the whole object's size.
    if (area > RailCameraControllerSettings::Instance().splitObjectScreenRatioCutoff && camera) {
        point = camera->ScreenToWorldPoint(Vec3(TouchInput::TouchPosition(), kTouchDepth));
    }
    cameraController->Focus(point, cameraController->GetZoomLevel(area), kFocusSeconds, onComplete);
}

void HomeCamera::FrameInArea(const Bounds& box, const Rect& area) {
    const Ref<HomeController> home = HomeController::Instance();
    if (!home || !camera || IsBusy()) {
        return;
    }
    const Ref<Transform> view = camera->GetTransform();
    // A framing that follows another keeps the first one's starting pose. Going from pose P to box
    // A and then to box B still leaves P to come back to, rather than the view of A.
    const Pose from = _framedFrom.value_or(Pose{view->Position(), view->Rotation(), camera->fieldOfView});
    // Solved before any state changes, so when there is no solution the rail keeps running and no
    // framing is recorded.
    const std::optional<AreaFraming::Pose> to = AreaFraming::Solve(*camera, box, area);
    if (!to) {
        return;
    }
    _framedFrom = from;
    EnableUniversalCamera(false);
    // The target position is the current one, so only rotation and field of view change. The empty
    // callback leaves the rail suspended when the turn ends; ReleaseFraming resumes it.
    _framingRoutine =
        home->StartCoroutine(Turn(Ptr<HomeCamera>(this), {view->Position(), to->rotation, to->fieldOfView}, {}));
}

// With nothing to return from, the callback runs at once, inside this call. Otherwise it runs when
// the return ends, so callers must cope with both timings.
void HomeCamera::ReleaseFraming(const Action<>& onComplete) {
    const Ref<HomeController> home = HomeController::Instance();
    if (!_framedFrom || !home || !camera) {
        _framedFrom.reset();
        onComplete.InvokeIfSet();
        return;
    }
    // The saved pose is taken out as the return starts, so IsFraming is already false while the
    // camera eases back. IsBusy stays true for that time and holds off a new framing.
    const Pose back = RestingPose(*std::exchange(_framedFrom, std::nullopt));
    // A release may come while the camera is still turning towards the box. That turn is stopped
    // first, or two routines would write to the same transform.
    _framingRoutine.Stop();
    const Action<> resume = BindOwning(Ptr<HomeCamera>(this), [this, onComplete] {
        // The rail resumes only once the return has finished, as it would otherwise overwrite each
        // step, and before the caller's callback, which therefore finds it running.
        EnableUniversalCamera(true);
        onComplete.InvokeIfSet();
    });
    _framingRoutine = home->StartCoroutine(Turn(Ptr<HomeCamera>(this), back, resume));
}

// Besides computing the pose, this moves the rail controller's own zoom and drag to match it,
// although the method is const. When the rail resumes it then starts from the pose where the
// return ended, instead of jumping back to the old focus.
HomeCamera::Pose HomeCamera::RestingPose(const Pose& left) const {
    if (!cameraController) {
        return left;
    }
    ComputeParams params = cameraController->BuildComputeParams();
    params.zoomLevel = 0;
    // Outside portrait the drag is dropped altogether. In portrait it is kept and constrained for
    // zoom level 0, so the room stays near where the player had dragged it.
    if (!UniversalCameraController::IsPortraitReady()) {
        params.dragOffsetX = 0;
        params.dragOffsetY = 0;
    }
    const RailCameraTransform rest = UniversalCameraCompute::GetCameraTransformAtOffset(params);
    cameraController->SetZoomLevel(0);
    cameraController->SetDragOffsetX(rest.constrainedDragOffsetX);
    cameraController->SetDragOffsetY(rest.constrainedDragOffsetY);
    return {rest.position, rest.rotation, UniversalCameraCompute::ComputeCurrentFov(params)};
}

// Needs a live camera at the start, which both callers check. The camera may go away during a
// wait, so the loop tests it again after each frame; `onComplete` runs even then.
Routine HomeCamera::Turn(Ptr<HomeCamera> self, Pose to, Action<> onComplete) {
    const Ref<Camera> camera = self->camera;
    const Ref<Transform> view = camera->GetTransform();
    const Pose start{view->Position(), view->Rotation(), camera->fieldOfView};
    for (float t = 0; t < kFocusSeconds && camera; t += Time::DeltaTime()) {
        const float x = Clamp01(t / kFocusSeconds);
        // Smoothstep, which starts and ends at zero speed: a quarter of the way through the time,
        // s is 0.0625 * 2.5 = 0.156.
        const float s = x * x * (3 - 2 * x);
        view->SetPosition(start.position + (to.position - start.position) * s);
        view->SetRotation(Slerp(start.rotation, to.rotation, s));
        camera->fieldOfView = start.fieldOfView + (to.fieldOfView - start.fieldOfView) * s;
        RenderSystem::Instance().RestartAutoPause();
        co_yield NextFrame();
    }
    if (camera) {
        // The loop ends before s reaches 1, so the last step is set exactly. With frames of 0.125
        // s the last blend is at t = 0.375, where s is 0.84.
        view->SetPosition(to.position);
        view->SetRotation(to.rotation);
        camera->fieldOfView = to.fieldOfView;
    }
    onComplete.InvokeIfSet();
}

void HomeCamera::ExitSmartFocus(const Action<>& onComplete) {
    // Coming back from a framing is the rail's own return as well.
    if (_framedFrom) {
        ReleaseFraming(onComplete);
        return;
    }
    // While something else moves the camera the request is dropped, without its callback.
    if (IsBusy()) {
        return;
    }
    if (!cameraController) {
        Log::Warning("Failed to find universal camera controller!");
        return;
    }
    if (const Ref<HomeController> home = HomeController::Instance()) {
        _cameraAnimationRoutine = home->StartCoroutine(Defocus(Ptr<HomeCamera>(this), onComplete));
    }
}

// Starts the rail's own return and lasts about a frame, so IsAnimating soon turns false again. The
// rest of the return shows through the controller's IsAnimating, which IsBusy also asks.
Routine HomeCamera::Defocus(Ptr<HomeCamera> self, Action<> onComplete) {
    if (self->cameraController) {
        self->cameraController->Defocus(kFocusSeconds, onComplete);
    }
    co_yield NextFrame();
}

void HomeCamera::AnimateTo(Vec3 endPosition, Quat endRotation, bool snapTo, bool slowAnimation, float duration,
                           bool refreshCellsOnCompletion, const Action<>& callback) {
    // A running move is stopped where it stands and its callback is skipped; the new move starts
    // from that point.
    _cameraAnimationRoutine.Stop();
    // Only the first move away from the default pose saves its settings. After a move of 2 s and
    // then one of 1 s, the return uses 2 s.
    if (!_iHasSavedCustomPositionInformation) {
        _savedDuration = duration;
        _savedSnap = snapTo;
        _savedSlowAnimation = slowAnimation;
        _iHasSavedCustomPositionInformation = true;
    }
    if (const Ref<HomeController> home = HomeController::Instance()) {
        _cameraAnimationRoutine =
            home->StartCoroutine(Move(Ptr<HomeCamera>(this), endPosition, endRotation, snapTo, slowAnimation, duration,
                                      refreshCellsOnCompletion, callback));
    }
}

Routine HomeCamera::Move(Ptr<HomeCamera> self, Vec3 endPosition, Quat endRotation, bool snapTo, bool slowAnimation,
                         float duration, bool refreshCellsOnCompletion, Action<> callback) {
    // Each way out of Move passes through here, so the callback also runs when the camera is
    // missing or lost midway. Capturing by reference holds across the waits because the parameters
    // live in the coroutine's frame.
    auto finish = [&] {
        const Ref<HomeController> home = HomeController::Instance();
        if (home && refreshCellsOnCompletion) {
            home->RoomCells().RefreshCells();
        } else if (home) {
            home->RoomCells().UpdateCTAS();
        }
        if (callback) {
            callback();
        }
    };
    // Replaces the given duration, whatever it was. It has no effect on a snap, which doesn't use
    // the duration.
    if (slowAnimation) {
        duration = kSlowAnimationSeconds;
    }
    if (!self->camera) {
        finish();
        co_return;
    }
    // Move doesn't resume the rail itself. A caller that wants it back must do so in the callback,
    // as AnimateCameraToDefaultPosition does.
    self->EnableUniversalCamera(false);
    if (refreshCellsOnCompletion) {
        if (const Ref<HomeController> home = HomeController::Instance()) {
            home->RoomCells().RefreshCells();
        }
    }
    const Ref<Transform> transform = self->camera->GetTransform();
    if (snapTo) {
        co_yield NextFrame();
    } else {
        const Vec3 startPosition = transform->Position();
        const Quat startRotation = transform->Rotation();
        // A duration of zero skips the loop, so there is no division by zero and the camera goes
        // straight to the end pose.
        for (float t = 0; t < duration; t += Time::DeltaTime()) {
            const float x = Clamp01(t / duration);
            const float s = x * x * (3 - 2 * x);
            transform->SetPosition(startPosition + (endPosition - startPosition) * s);
            transform->SetRotation(Lerp(startRotation, endRotation, s));
            RenderSystem::Instance().RestartAutoPause();
            co_yield WaitForEndOfFrame();
            // The room's scene may have gone during the wait, and its transform with it, so this
            // is checked before the next write.
            if (!transform) {
                finish();
                co_return;
            }
        }
    }
    transform->SetPosition(endPosition);
    transform->SetRotation(endRotation);
    finish();
}

// Returns in the manner of the saved move when there is one, ignoring `slowAnimation`; the
// argument counts only when nothing was saved.
void HomeCamera::AnimateCameraToDefaultPosition(bool slowAnimation) {
    const Action<> resume = BindOwning(Ptr<HomeCamera>(this), [this] { EnableUniversalCamera(true); });
    if (_iHasSavedCustomPositionInformation) {
        if (IsAnimating()) {
            // A move cut short has less way to go back, so a saved 1 s becomes 0.5 s. A saved slow
            // move still takes its fixed time, since Move replaces the duration.
            _savedDuration /= 2;
        }
        AnimateTo(defaultCameraPosition, defaultCameraRotation, _savedSnap, _savedSlowAnimation, _savedDuration, false,
                  resume);
    } else {
        AnimateTo(defaultCameraPosition, defaultCameraRotation, false, slowAnimation, kDefaultReturnSeconds, false,
                  resume);
    }
    // Cleared after AnimateTo, which sets the flag itself when it was unset. Cleared earlier, the
    // return would be remembered as a custom move and its settings reused next time.
    _iHasSavedCustomPositionInformation = false;
}

void HomeCamera::MoveCameraToCustomSpotIfNecessary(bool, bool) {
    (void)UniversalCameraController::IsPortraitReady();
}

// Prefers the rail's camera, then the tablet's if it was chosen, then the phone's. The origin is
// returned when none is there, so a zero vector can mean no camera.
Vec3 HomeCamera::GetCameraPosition() const {
    if (cameraController && cameraController->GetCamera()) {
        return cameraController->GetCamera()->GetTransform()->Position();
    }
    if (iPad && iPadCamera) {
        return iPadCamera->GetTransform()->Position();
    }
    return iPhoneCamera ? iPhoneCamera->GetTransform()->Position() : Vec3();
}

float HomeCamera::GetSmartFocusTargetArea(const Ref<Transform>& transform) const {
    const Ref<Transform> option = transform ? GetFirstChildStartingWithName(transform, "1") : Ref<Transform>();
    const std::optional<Bounds> bounds = option ? JoinedBounds(option) : std::nullopt;
    if (!bounds || !cameraController) {
        // Nothing to measure counts as larger than any real object, not as zero.
        return std::numeric_limits<float>::max();
    }
    return cameraController->ComputeRendererSize(*bounds);
}

// Looks at direct children only and returns the first match in child order. The name is a prefix,
// so "1" also matches "10". `parent` must not be null.
Ref<Transform> HomeCamera::GetFirstChildStartingWithName(const Ref<Transform>& parent, std::string_view name) {
    for (const Ref<Transform>& child : parent->Children()) {
        if (child->GetGameObject()->Name().starts_with(name)) {
            return child;
        }
    }
    return nullptr;
}

} // namespace velmora
