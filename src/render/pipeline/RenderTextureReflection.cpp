/*
 * Draws what a flat mirror such as water reflects into a texture and hands it to the mirror's
 * material. OnEnable subscribes to the render system's pre-cull signal; for a camera about to
 * cull, the handler finds the part of the view the surface covers, mirrors that camera through the
 * surface's plane, and renders with a disabled camera kept per source camera. One flag shared by
 * the mirrors stops them from rendering inside each other. A second component publishes its
 * object's direction and position as global shader vectors.
 */
#include "render/pipeline/RenderTextureReflection.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/GameObject.h"
#include "render/pipeline/CloudDome.h"
#include "render/pipeline/RenderSystem.h"

namespace velmora {

namespace {

constexpr float kSmallestNormal = 1e-5f;
constexpr int kMirrorDepthBits = 16;
constexpr int kDefaultReflectLayers[] = {11, 12, 13, 14, 17, 18, 20, 21, 23};
/// How far beyond the mirror's outline, in clip space, its surface may read the reflection: ripples stir it.
constexpr float kReadMargin = 0.05f;

int nextMirrorId = 0;
/// Shared by every mirror: a mirror's own camera must not start another mirror's render.
bool s_InsideRendering = false;

uint32_t DefaultReflectLayers() {
    uint32_t mask = 0;
    for (const int layer : kDefaultReflectLayers) {
        mask |= 1u << layer;
    }
    return mask;
}

void DestroyNow(const Ref<GameObject>& object) {
    if (Application::IsPlaying()) {
        Destroy(object);
    } else {
        DestroyImmediate(object);
    }
}

/// The part of the camera's view, in clip space from -1 to 1, that the bounds cover; the whole view when they reach
/// behind the camera, and none when they lie outside it.
std::optional<Rect> SeenArea(const Camera& camera, const Bounds& bounds) {
    const Mat4 toClip = camera.ProjectionMatrix() * camera.ViewMatrix();
    constexpr Rect kWhole{-1, -1, 2, 2};
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side((corner & 1) ? 1.f : -1.f, (corner & 2) ? 1.f : -1.f, (corner & 4) ? 1.f : -1.f);
        const Vec4 clip = toClip * Vec4(bounds.center + side * bounds.extents, 1);
        // A corner at or behind the eye has no usable projection: dividing by w would flip it or
        // divide by zero. The whole view is the cautious answer.
        if (clip.w <= 0) {
            return kWhole;
        }
        min = glm::min(min, Vec2(clip) / clip.w - kReadMargin);
        max = glm::max(max, Vec2(clip) / clip.w + kReadMargin);
    }
    min = glm::max(min, kWhole.Min());
    max = glm::min(max, kWhole.Max());
    // Clamping to the view exposes a miss: bounds from 1.2 to 1.5 become a minimum of 1.2 and a
    // maximum of 1, which is empty.
    if (max.x <= min.x || max.y <= min.y) {
        return std::nullopt;
    }
    return Rect::FromMinMax(min, max);
}

/// Takes the area of clip space onto the whole of it: x becomes scale (x - centre w), and likewise y.
Mat4 CropTo(const Rect& area) {
    const Vec2 scale = 2.f / area.Size();
    const Vec2 centre = area.Min() + area.Size() / 2.f;
    Mat4 crop(1);
    // For an area with x from 0 to 1, the scale is 2 and the centre 0.5, so x becomes 2x - w: at w
    // = 1, 0 goes to -1 and 1 stays 1.
    crop[0][0] = scale.x;
    crop[1][1] = scale.y;
    crop[3][0] = -scale.x * centre.x;
    crop[3][1] = -scale.y * centre.y;
    return crop;
}

} // namespace

// The handler is bound once and kept, because OnDisable must remove the one that OnEnable added.
RenderTextureReflection::RenderTextureReflection()
    : m_ReflectLayers(DefaultReflectLayers()),
      _id(++nextMirrorId),
      _preCull(Bind(this, &RenderTextureReflection::OnRenderSystemPreCull)) {}

void RenderTextureReflection::SetReflectLayers(const std::string& names) {
    m_ReflectLayers = Layers::Mask(names);
}

void RenderTextureReflection::OnEnable() {
    _renderer = GetComponent<Renderer>();
    RenderSystem::Instance().onPreCull += _preCull;
    GetGameObject()->SetTag(std::string(CloudDome::kDoNotBatchTag));
}

// Dropping the texture also makes the first reflection after enabling again draw at once, whatever
// frameSkip says. The reflection cameras are objects this component created, so it destroys them
// too.
void RenderTextureReflection::OnDisable() {
    RenderSystem::Instance().onPreCull -= _preCull;
    m_ReflectionTexture = nullptr;
    m_OldReflectionTextureSize = 0;
    for (const auto& [source, reflection] : m_ReflectionCameras) {
        if (reflection) {
            DestroyNow(Ref<GameObject>(reflection->GetGameObject()));
        }
    }
    m_ReflectionCameras.clear();
}

Vec3 RenderTextureReflection::Normal() const {
    const Ref<Transform> transform = GetTransform();
    switch (reflectionDirection) {
    case ModelReflectionDirection::Up: return transform->Up();
    case ModelReflectionDirection::Down: return -transform->Up();
    case ModelReflectionDirection::Left: return -transform->Right();
    case ModelReflectionDirection::Right: return transform->Right();
    case ModelReflectionDirection::Back: return -transform->Forward();
    case ModelReflectionDirection::Forward: return transform->Forward();
    }
    return transform->Up();
}

void RenderTextureReflection::OnRenderSystemPreCull(Camera* camera) {
    // The first reflection is drawn at once: until then the water would show nothing of it.
    if (Application::IsPlaying() && frameSkip > 0 && m_ReflectionTexture && Time::FrameCount() % (frameSkip + 1) != 0) {
        // With frameSkip at 2, only frames whose count divides by 3 draw; between them the
        // material keeps the last picture.
        return;
    }
    // Raising the pre-cull signal further down calls this handler again, on this mirror and on
    // others; the shared flag ends those calls here.
    if (!camera || !IsActiveAndEnabled() || !_renderer || !_renderer->IsActiveAndEnabled() ||
        !_renderer->SharedMaterial() || s_InsideRendering) {
        return;
    }
    // Only what the mirror's surface shows of the reflection is drawn: what lies outside it costs its vertices for
    // nothing, and a mirror out of sight draws nothing at all.
    const std::optional<Rect> seen = SeenArea(*camera, _renderer->WorldBounds());
    if (!seen) {
        return;
    }
    // Has to be cleared on any way out from here on: left set, it would stop every mirror from
    // drawing.
    s_InsideRendering = true;
    Ref<Camera> reflectionCamera;
    CreateMirrorObjects(*camera, reflectionCamera);
    const Vec3 point = GetTransform()->Position();
    const Vec3 normal = Normal();
    UpdateCameraModes(*camera, reflectionCamera.Get());

    // The plane is moved along the normal by the clip offset. A floor at height 2 with an offset
    // of 0.1 gives (0, 1, 0, -2.1).
    const Vec4 plane(normal, -glm::dot(normal, point) - m_ClipPlaneOffset);
    Mat4 reflection(1);
    CalculateReflectionMatrix(reflection, plane);
    // World points are mirrored first and then seen through the source camera. This comes before
    // the projection, since CameraSpacePlane reads this camera's view matrix.
    reflectionCamera->SetWorldToCameraMatrix(camera->ViewMatrix() * reflection);
    // The oblique projection puts the near plane on the mirror, so geometry behind the surface
    // stays out of the reflection.
    reflectionCamera->SetProjectionMatrix(
        camera->CalculateObliqueMatrix(CameraSpacePlane(*reflectionCamera, point, normal, 1)));
    // Only culling is narrowed to the seen area; the projection itself stays whole. Both matrices
    // must already be set, as the product reads them back.
    reflectionCamera->SetCullingMatrix(CropTo(*seen) * reflectionCamera->ProjectionMatrix() *
                                       reflectionCamera->ViewMatrix());
    // The same crop as fractions of the picture, which the water reads through the camera's own lens.
    reflectionCamera->drawnArea = Rect::FromMinMax((seen->Min() + 1.f) / 2.f, (seen->Max() + 1.f) / 2.f);
    reflectionCamera->cullingMask = m_ReflectLayers & ~(1u << kIgnoredLayer);
    reflectionCamera->targetTexture = m_ReflectionTexture;

    // Mirroring reverses the winding of triangles, so the faces to cull swap until the render is
    // done.
    Graphics::SetInvertCulling(true);
    const Ref<Transform> eye = reflectionCamera->GetTransform();
    const Vec3 cameraPosition = camera->GetTransform()->Position();
    eye->SetPosition(Vec3(reflection * Vec4(cameraPosition, 1)));
    const Vec3 angles = EulerAngles(camera->GetTransform()->Rotation());
    eye->SetRotation(EulerRotation({0, angles.y, angles.z}));
    // A camera drawn by hand raises no pre-cull of its own, and the sky dome joins in there.
    RenderSystem::Instance().onPreCull.Invoke(reflectionCamera.Get());
    reflectionCamera->Render();
    eye->SetPosition(cameraPosition);
    Graphics::SetInvertCulling(false);

    if (_renderer->SharedMaterial()->HasProperty(kReflectionTexture)) {
        _renderer->SharedMaterial()->SetTexture(kReflectionTexture, m_ReflectionTexture);
    }
    s_InsideRendering = false;
}

void RenderTextureReflection::CreateMirrorObjects(Camera& camera, Ref<Camera>& reflectionCamera) {
    // The size asked for is compared, not the clamped one: a size of 0 makes a 1 by 1 texture once
    // rather than on each call.
    if (!m_ReflectionTexture || m_OldReflectionTextureSize != m_TextureSize) {
        const int size = std::max(1, m_TextureSize);
        m_ReflectionTexture = New<RenderTexture>(size, size, kMirrorDepthBits);
        m_ReflectionTexture->SetName(Format("__MirrorReflection{0}", _id));
        m_OldReflectionTextureSize = m_TextureSize;
    }
    if (reflectionCamera = ReflectionCameraFor(camera); reflectionCamera) {
        return;
    }
    const Ref<GameObject> object =
        GameObject::Create(Format("Mirror Refl Camera id{0} for {1}", _id, m_ReflectionCameras.size() + 1));
    reflectionCamera = object->AddComponent<Camera>();
    // Disabled so that it draws only when Render is called on it.
    reflectionCamera->SetEnabled(false);
    object->GetTransform()->SetPosition(GetTransform()->Position());
    object->GetTransform()->SetRotation(GetTransform()->Rotation());
    m_ReflectionCameras.emplace_back(&camera, reflectionCamera);
}

Ref<Camera> RenderTextureReflection::ReflectionCameraFor(const Camera& camera) const {
    for (const auto& [source, reflection] : m_ReflectionCameras) {
        if (source == &camera) {
            return reflection;
        }
    }
    return nullptr;
}

// Runs before each reflection is drawn, so a change to the source's lens or background carries
// over. The caller sets the view and projection matrices afterwards.
void RenderTextureReflection::UpdateCameraModes(const Camera& src, Camera* dest) {
    if (!dest) {
        return;
    }
    dest->clear = src.clear;
    dest->backgroundColor = src.backgroundColor;
    dest->farClipPlane = src.farClipPlane;
    dest->nearClipPlane = src.nearClipPlane;
    dest->orthographic = src.orthographic;
    dest->fieldOfView = src.fieldOfView;
    dest->SetAspect(src.Aspect());
    dest->orthographicSize = src.orthographicSize;
}

// Maps p to p - 2 (dot(n, p) + w) n, which needs a normal of unit length. For the plane (0, 1, 0,
// -2.1), a point at height 5 goes to -5 + 4.2 = -0.8, as far below the plane as it was above.
void RenderTextureReflection::CalculateReflectionMatrix(Mat4& matrix, Vec4 plane) {
    const float x = plane.x;
    const float y = plane.y;
    const float z = plane.z;
    const float w = plane.w;
    // Written by rows; the matrix keeps its columns.
    const Mat4 rows(1 - 2 * x * x, -2 * x * y, -2 * x * z, -2 * x * w, //
                    -2 * x * y, 1 - 2 * y * y, -2 * y * z, -2 * y * w, //
                    -2 * x * z, -2 * y * z, 1 - 2 * z * z, -2 * z * w, //
                    0, 0, 0, 1);
    matrix = glm::transpose(rows);
}

Vec4 RenderTextureReflection::CameraSpacePlane(const Camera& cam, Vec3 pos, Vec3 normal, float sign) const {
    // The same offset as in the reflection plane, so clipping and mirroring agree.
    const Vec3 offsetPosition = pos + normal * m_ClipPlaneOffset;
    const Mat4 toCamera = cam.ViewMatrix();
    const Vec4 seen = toCamera * Vec4(offsetPosition, 1);
    const Vec3 point = Vec3(seen) / seen.w;
    const Vec3 turned = Vec3(toCamera * Vec4(normal, 0));
    // A normal too short to normalise becomes zero instead of being divided by nearly nothing.
    const Vec3 facing = (glm::length(turned) > kSmallestNormal ? glm::normalize(turned) : Vec3()) * sign;
    return {facing, -glm::dot(point, facing)};
}

void GlobalShaderVector::OnEnable() {
    SetGlobalShaderProperties();
}

void GlobalShaderVector::Update() {
    // The changed flag is left for others to clear, so a moved object publishes every frame until one does.
    if (!initialized || GetTransform()->HasChanged()) {
        SetGlobalShaderProperties();
    }
}

// A vectorName of Sun sets _SunVector, pointing opposite to the object's forward axis, and
// _SunPosition.
bool GlobalShaderVector::SetGlobalShaderProperties() {
    const Ref<Transform> transform = GetTransform();
    Shader::Globals().SetVector(Format("_{0}Vector", vectorName), Vec4(-transform->Forward(), 0));
    Shader::Globals().SetVector(Format("_{0}Position", vectorName), Vec4(transform->Position(), 0));
    initialized = true;
    return true;
}

DESCRIBE(RenderTextureReflection) {
    OPTIONAL_FIELD(m_TextureSize);
    OPTIONAL_FIELD(m_ClipPlaneOffset);
    OPTIONAL_FIELD(frameSkip);
    OPTIONAL_FIELD(reflectionDirection);
    OPTIONAL_FIELD(m_ReflectLayers);
    // Writes the same mask as the field above, but from layer names.
    SETTER("reflectLayers", SetReflectLayers);
}

DESCRIBE(GlobalShaderVector) {
    OPTIONAL_FIELD(vectorName);
    OPTIONAL_FIELD(drawGizmo);
    OPTIONAL_FIELD(gizmoMeshColor);
    OPTIONAL_FIELD(gizmoMeshScale);
    OPTIONAL_FIELD(gizmoMesh);
}

DESCRIBE(SetGlobalShaderProperties) {
    OPTIONAL_FIELD(occlusionColor);
    OPTIONAL_FIELD(nearClip);
    OPTIONAL_FIELD(farClip);
    OPTIONAL_FIELD(atmosphericColor);
    OPTIONAL_FIELD(lightColor);
    OPTIONAL_FIELD(lightExposure);
}

} // namespace velmora
