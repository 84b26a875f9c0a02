/*
 * Holds two independent parts of the blueprint look. The first sets up a camera that copies its
 * parent camera, draws with an outline shader into a texture and publishes that texture to all
 * shaders. The second swings the home camera around a pivot in front of it: enabling the component
 * records the camera's pose and works out the path, each update moves along it, and the end of the
 * path disables the component again.
 */
#include "home/techart/BlueprintMode.h"

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/Scene.h"
#include "home/HomeController.h"
#include "render/pipeline/RenderSystem.h"
#include "services/screen/CameraAspectRatioHelper.h"

namespace velmora {

namespace {

constexpr int kOutlineSamples = 8;
// Compared with a squared distance, so it stands for a move of about 0.00001 units.
constexpr float kMovedSquared = 9.9999994e-11f;
// The dot product of two unit quaternions is the cosine of half the angle between them, so this is
// a turn of about 0.16 degrees.
constexpr float kTurnedDot = 0.999999f;

} // namespace

void BlueprintV2Controller::Awake() {
    Log::Info("BPV2 Controller awake...");
    if (Init()) {
        Log::Info("Outline camera initialized...");
    }
}

// Leaves the object inactive; Init calls this first to drop earlier cameras and texture, then
// activates the object again.
void BlueprintV2Controller::Reset() {
    SetEnabled(true);
    outlineRenderTexture = nullptr;
    GetGameObject()->SetActive(false);
    inputCamera = nullptr;
    outlineCamera = nullptr;
    Log::Info("BPV2 Controller reset...");
}

// On false the object stays active but has no texture, and UpdateRenderTexture then does nothing.
bool BlueprintV2Controller::Init() {
    Reset();
    GetGameObject()->SetActive(true);
    const Ref<Transform> parent = GetTransform()->Parent();
    inputCamera = parent ? parent->GetGameObject()->GetComponent<Camera>() : Ref<Camera>();
    outlineCamera = GetComponent<Camera>();
    outlineShader = Shader::Find(kOutlineShader);
    if (!inputCamera || !outlineCamera || !outlineShader) {
        return false;
    }
    // The copy comes first, as the shader, viewport and target set below are meant to differ from
    // the input camera's.
    outlineCamera->CopyFrom(*inputCamera);
    outlineCamera->SetReplacementShader(outlineShader);
    Rect pixels = outlineCamera->PixelRect();
    // The texture takes the size of the input camera's area and the outline fills all of it. If
    // that camera covers 1600x1200 of a 1920x1200 screen, the texture is 1600x1200 with no bars in
    // it.
    if (CameraAspectRatioHelper::IsEnforcingAspectRatio()) {
        outlineCamera->viewport = {0, 0, 1, 1};
        pixels = inputCamera->PixelRect();
    }
    // A side that rounds to 0 still gets one pixel.
    outlineRenderTexture = New<RenderTexture>(std::max(1, RoundToInt(pixels.width)),
                                              std::max(1, RoundToInt(pixels.height)), RenderTexture::kUsualDepthBits);
    outlineRenderTexture->SetName("outline_renderTexture");
    outlineRenderTexture->SetAntiAliasing(kOutlineSamples);
    outlineCamera->targetTexture = outlineRenderTexture;
    return true;
}

void BlueprintV2Controller::UpdateRenderTexture() {
    if (!outlineRenderTexture) {
        return;
    }
    Shader::Globals().SetTexture(outlineTexName, outlineRenderTexture);
    // Update measures movement from the pose of the last publication, so slow drift adds up until
    // it passes the threshold.
    previousWorldPosition = GetTransform()->Position();
    previousWorldRotation = GetTransform()->Rotation();
}

void BlueprintV2Controller::Update() {
    const Vec3 moved = GetTransform()->Position() - previousWorldPosition;
    const bool turned = glm::dot(GetTransform()->Rotation(), previousWorldRotation) <= kTurnedDot;
    if (glm::dot(moved, moved) >= kMovedSquared || turned) {
        UpdateRenderTexture();
    }
    // The outline follows whatever moves, so the view must never rest on a paused picture.
    RenderSystem::Instance().RestartAutoPause();
}

// While a home exists its camera is the answer, even if null; the assigned camera and the lookup
// by name serve only without one.
Ref<Camera> BlueprintModeController::HomeCamera() const {
    if (const Ref<HomeController> home = HomeController::Instance()) {
        return home->GetHomeCamera();
    }
    if (_homeCamera) {
        return _homeCamera;
    }
    for (const std::string_view name : {"iPhoneCamera", "iPadCamera"}) {
        if (const Ref<GameObject> object = GameObject::Find(name)) {
            return object->GetComponent<Camera>();
        }
    }
    return {};
}

void BlueprintModeController::Awake() {
    // The pan waits until something enables the component.
    SetEnabled(false);
}

void BlueprintModeController::OnEnable() {
    GetInitialVariables(HomeCamera());
}

void BlueprintModeController::Update() {
    LerpCameraPositions(HomeCamera());
}

// Disables first so that Update stops moving the camera. The pose restored is the one recorded at
// the last enabling, so call this before panning again, or the end of the last pan becomes the new
// original.
void BlueprintModeController::ResetCamera() {
    SetEnabled(false);
    if (const Ref<Camera> camera = HomeCamera()) {
        camera->GetTransform()->SetLocalPosition(_originalCameraPosition);
        camera->GetTransform()->SetLocalRotation(_originalCameraRotation);
    }
}

void BlueprintModeController::GetInitialVariables(const Ref<Camera>& camera) {
    _lerpTime = 0;
    _lerpProgress = 0;
    if (!camera) {
        return;
    }
    const Ref<Transform> transform = camera->GetTransform();
    _originalCameraPosition = transform->LocalPosition();
    _originalCameraRotation = transform->LocalRotation();
    // A placement of 0 puts the pivot at the near plane and 1 at the far plane: with planes at 1
    // and 101, 0.5 gives 51.
    const float distance = (camera->farClipPlane - camera->nearClipPlane) * _pivotPlacement + camera->nearClipPlane;
    _pivotPosition = _originalCameraPosition + distance * transform->Forward();
    _cameraToPivotVector = _originalCameraPosition - _pivotPosition;
    // With a ratio of 0 the axis is the camera's vertical and the pan goes sideways; a larger
    // ratio adds more up and down movement.
    const Vec3 axis = glm::cross(transform->Forward(), transform->Up() * _panRatio + transform->Right());
    // The balance splits the whole angle around the original pose: 20 degrees at 0.25 run from -5
    // to +15.
    _startingVector = AngleAxis(-(_panBalance * _rotationDegrees), axis) * _cameraToPivotVector;
    _endingVector = AngleAxis(_rotationDegrees * (1 - _panBalance), axis) * _cameraToPivotVector;
    _startingCameraPosition = _pivotPosition + _startingVector;
    _endingCameraPosition = _pivotPosition + _endingVector;
}

void BlueprintModeController::LerpCameraPositions(const Ref<Camera>& camera) {
    if (!camera) {
        return;
    }
    _lerpTime += Time::DeltaTime() / TimeForPan;
    Vec3 position = _endingCameraPosition;
    if (_lerpTime <= 1) {
        const float t = Clamp01(_lerpTime);
        // Smoothstep stretched to 0..2, slow at both ends, with the original position at 1. A t of
        // 0.25 gives 0.3125, still on the first leg; 0.75 gives 1.6875, which is 0.6875 of the
        // second.
        _lerpProgress = 2 * (3 * t * t - 2 * t * t * t);
        position = _lerpProgress <= 1 ? Lerp(_startingCameraPosition, _originalCameraPosition, _lerpProgress)
                                      : Lerp(_originalCameraPosition, _endingCameraPosition, _lerpProgress - 1);
    }
    const Ref<Transform> transform = camera->GetTransform();
    transform->SetLocalPosition(position);
    // Turned anew at each step to keep the pivot in the centre of the view.
    transform->SetLocalRotation(LookRotation(_pivotPosition - position));
    if (_lerpTime >= 1) {
        SetEnabled(false);
        // With a home the camera stays at the end of the path until ResetCamera; without one it
        // goes back at once.
        if (!HomeController::Instance()) {
            transform->SetLocalPosition(_originalCameraPosition);
            transform->SetLocalRotation(_originalCameraRotation);
        }
    }
}

DESCRIBE(BlueprintV2Controller) {}

DESCRIBE(BlueprintModeController) {
    OPTIONAL_FIELD(_pivotPlacement);
    OPTIONAL_FIELD(_panBalance);
    OPTIONAL_FIELD(_panRatio);
    OPTIONAL_FIELD(_rotationDegrees);
    OPTIONAL_FIELD(_homeCamera);
    HANDLER(ResetCamera);
}

DESCRIBE(PostEffect_Blueprint) {
    OPTIONAL_FIELD(draftBlueprint);
    OPTIONAL_FIELD(sourceCam);
    OPTIONAL_FIELD(compositeMat);
    OPTIONAL_FIELD(imageName);
    OPTIONAL_FIELD(lineWidth);
    OPTIONAL_FIELD(resolutionMultiplier);
}

} // namespace velmora
