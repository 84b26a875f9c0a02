/*
 * Small visual components that work independently of each other. The screen edge emitter builds a
 * world-space frame mesh from the main camera and hands it to its particle system, again whenever
 * the view changes. The watercolour controller finds one material, caches it and copies its time
 * fields into it until it is disabled. The others push transforms into a line renderer, step a
 * sprite by elapsed time, and copy the camera's orientation.
 */
#include "render/techart/SceneEffects.h"

#include "engine/app/Screen.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "render/techart/CameraWaypoint.h"

namespace velmora {

namespace {

/// How thick each edge of the frame is, on every axis.
constexpr float kEdgeThickness = 0.00001f;
// Compared with a squared distance, so it stands for a move of 0.00001 units.
constexpr float kSamePlace = 1e-10f;
// The dot product of two unit quaternions is the cosine of half the angle between them, so this
// lets through turns of up to about 0.16 degrees.
constexpr float kSameTurn = 0.999999f;
// GenerateFrame writes 24 indices and fills up to this count with zeros, which makes 16 triangles
// without area at vertex 0.
constexpr size_t kFrameIndices = 72;

} // namespace

// The margin comes from the height and is used on both axes, so the border is equally wide in
// pixels on every side: at 1920 by 1080 and an inset of 0.1 it is 108 pixels. Without a main
// camera all corners are zero.
std::array<Vec3, 4> ScreenEdgeParticleEmitter::GetCameraCorners() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return {};
    }
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    const float margin = inset * height;
    const auto at = [&](float x, float y) { return camera->ScreenToWorldPoint(Vec3(x, y, viewDistance)); };
    return {at(margin, height - margin), at(width - margin, height - margin), at(width - margin, margin),
            at(margin, margin)};
}

void ScreenEdgeParticleEmitter::GenerateFrame() {
    const std::array<Vec3, 4> c = GetCameraCorners();
    const Vec3 e(kEdgeThickness);
    // Vertices 0 to 7 serve the top and bottom strips; 8 to 15 repeat the same corners for the
    // left and right ones.
    std::vector<Vec3> vertices = {c[0], c[1], c[2],     c[3],     c[0] + e, c[1] + e, c[2] + e, c[3] + e,
                                  c[0], c[3], c[3] + e, c[0] + e, c[1],     c[2],     c[2] + e, c[1] + e};
    std::vector<uint32_t> indices = {8, 9, 10, 10, 11, 8, 12, 13, 14, 14, 15, 12, 0, 1, 4, 4, 5, 0, 2, 3, 6, 6, 7, 2};
    indices.resize(kFrameIndices, 0);
    auto mesh = New<Mesh>();
    mesh->SetName("ScreenEdgeFrame");
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(indices));
    _borderMesh = mesh;
    if (_particleSystem) {
        _particleSystem->shape = EmitterShape::Mesh;
        _particleSystem->mesh = mesh;
        _particleSystem->meshEmission = MeshEmission::Edges;
    }
}

void ScreenEdgeParticleEmitter::Start() {
    _particleSystem = GetComponent<ParticleSystem>();
    GenerateFrame();
}

void ScreenEdgeParticleEmitter::Update() {
    // The mesh holds world positions, so an offset or scale on this object would displace the
    // frame.
    GetTransform()->SetPosition(Vec3(0));
    GetTransform()->SetLocalScale(Vec3(1));
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    const std::array<int, 2> size{Screen::Width(), Screen::Height()};
    const Vec3 position = camera->GetTransform()->Position();
    const Quat rotation = camera->GetTransform()->Rotation();
    const Vec3 moved = position - _lastCameraPosition;
    // The stored view changes only on a rebuild, so a slow drift adds up until it passes a
    // threshold. The stored size starts at 0 by 0, which forces a rebuild once a camera is there.
    // A change of viewDistance or inset is not noticed here and needs a call to GenerateFrame.
    if (size == _lastScreenSize && glm::dot(moved, moved) < kSamePlace &&
        glm::dot(rotation, _lastCameraRotation) > kSameTurn) {
        return;
    }
    GenerateFrame();
    _lastScreenSize = size;
    _lastCameraPosition = position;
    _lastCameraRotation = rotation;
}

void ScreenEdgeParticleEmitter::OnDestroy() {
    _borderMesh = nullptr;
}

// The name is matched in lower case. A failed search is not remembered, so the children are
// searched again on the next call.
Ptr<Material> WatercolorAnimationController::GetWatercolorAnimationMaterial() {
    if (_material) {
        return _material;
    }
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(true)) {
        const Ptr<Material>& material = renderer->GetMaterial();
        if (material && ToLower(material->Name()).find("watercolor") != std::string::npos) {
            _material = material;
            break;
        }
    }
    return _material;
}

// Zero affects the material only: the time fields keep their values, and the next
// UpdateTimeProperties writes them back.
void WatercolorAnimationController::WriteTimes(bool zero) {
    const Ptr<Material> material = GetWatercolorAnimationMaterial();
    if (!material) {
        return;
    }
    const std::pair<const std::string&, float> times[] = {
        {materialTimePropertyName, normalizedTimeSlider},       {materialTimeFill1PropertyName, normalizedTimeFill1},
        {materialTimeFill2PropertyName, normalizedTimeFill2},   {materialTimeFill3PropertyName, normalizedTimeFill3},
        {materialTimeFill4PropertyName, normalizedTimeFill4},   {materialTimeBrush1PropertyName, normalizedTimeBrush1},
        {materialTimeBrush2PropertyName, normalizedTimeBrush2}, {materialTimeBrush3PropertyName, normalizedTimeBrush3},
        {materialTimeBrush4PropertyName, normalizedTimeBrush4}};
    for (const auto& [name, value] : times) {
        material->SetFloat(name, zero ? 0 : value);
    }
}

void WatercolorAnimationController::UpdateTimeProperties() {
    WriteTimes(false);
}

void WatercolorAnimationController::ResetTimeProperties() {
    WriteTimes(true);
}

void WatercolorAnimationController::Update() {
    if (updateWatercolor) {
        UpdateTimeProperties();
    }
}

void WatercolorAnimationController::OnDisable() {
    // Must come before the material is dropped, since WriteTimes would otherwise have to search
    // for it again. Dropping it afterwards makes the next use look it up afresh.
    ResetTimeProperties();
    _material = nullptr;
}

// Unlike the lookup above, this replaces the shared material on every matching renderer and does
// not stop at the first.
void WatercolorAnimationController::SetWatercolorMaterial() {
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(true)) {
        const Ptr<Material>& material = renderer->SharedMaterial();
        if (material && ToLower(material->Name()).find("watercolor") != std::string::npos) {
            renderer->SetSharedMaterial(watercolorAnimationMaterial);
        }
    }
}

// Missing transforms are skipped, so the chain A, null, C gives the points C, A. An empty chain
// returns early and leaves the line's previous points in place.
void TransformLineRenderer::RefreshRenderer() {
    if (!_lineRenderer) {
        _lineRenderer = GetComponent<LineRenderer>();
    }
    if (transforms.empty() || !_lineRenderer) {
        return;
    }
    std::vector<Vec3> points;
    for (auto transform = transforms.rbegin(); transform != transforms.rend(); ++transform) {
        if (*transform) {
            points.push_back((*transform)->Position());
        }
    }
    _lineRenderer->points = std::move(points);
    _lineRenderer->startWidth = startWidth;
    _lineRenderer->endWidth = endWidth;
}

void FlipBookSprite::OnEnable() {
    // Update takes the frame modulo the number of sprites, so it must not run with an empty list.
    if (sprites.empty()) {
        SetEnabled(false);
        return;
    }
    _renderer = GetComponent<SpriteRenderer>();
    if (_renderer) {
        _renderer->SetSprite(sprites.front());
    }
    // The random start covers one full cycle, so copies with the same sprites do not flip in step.
    _currentTime =
        randomizeStartTime ? Random::Cosmetic().Range(0.0f, delay * static_cast<float>(sprites.size())) : 0.0f;
}

void FlipBookSprite::Update() {
    _currentTime += Time::DeltaTime();
    // With a delay of 0.1 and three sprites, 0.35 seconds gives frame 3, which wraps to sprite 0.
    // A delay of zero or less stays on the first sprite instead of dividing by it.
    _currentFrame = delay > 0 ? static_cast<int>(_currentTime / delay) : 0;
    if (_renderer) {
        _renderer->SetSprite(sprites[static_cast<size_t>(_currentFrame) % sprites.size()]);
    }
}

// Uses only the camera's rotation and not its position, so all such objects stand parallel
// wherever they are in the view.
void CameraFacing::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    const Quat rotation = camera->GetTransform()->Rotation();
    GetTransform()->SetRotation(LookRotation(rotation * Vec3(0, 0, -1), rotation * Vec3(0, 1, 0)));
}

DESCRIBE(ScreenEdgeParticleEmitter) {
    FIELD(viewDistance);
    FIELD(inset);
}

DESCRIBE(WatercolorAnimationController) {
    FIELD(updateWatercolor);
    FIELD(normalizedTimeSlider);
    FIELD(normalizedTimeFill1);
    FIELD(normalizedTimeFill2);
    FIELD(normalizedTimeFill3);
    FIELD(normalizedTimeFill4);
    FIELD(normalizedTimeBrush1);
    FIELD(normalizedTimeBrush2);
    FIELD(normalizedTimeBrush3);
    FIELD(normalizedTimeBrush4);
    OPTIONAL_FIELD(watercolorAnimationMaterial);
    OPTIONAL_FIELD(materialTimePropertyName);
    HANDLER(SetWatercolorMaterial);
    HANDLER(UpdateTimeProperties);
    HANDLER(ResetTimeProperties);
}

DESCRIBE(TransformLineRenderer) {
    FIELD(transforms);
    FIELD(startWidth);
    FIELD(endWidth);
}

DESCRIBE(FlipBookSprite) {
    FIELD(sprites);
    FIELD(delay);
    FIELD(randomizeStartTime);
}

DESCRIBE(CameraFacing) {}

DESCRIBE(UseCustomCameraPosition) {
    OPTIONAL_FIELD(customCameraPosition);
}

} // namespace velmora
