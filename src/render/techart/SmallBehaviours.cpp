/*
 * Runs a handful of independent scene components: a guard that restores an object's placement, a
 * bloom spot published as shader globals, an image stretched by its motion, a swaying object and a
 * pointer switch. The guard and the bloom spot act when the transform's changed flag is set, and
 * clear it afterwards. The image measures movement in the fixed step and marks its vertices dirty,
 * and its mesh is then filled from that measure.
 */
#include "render/techart/SmallBehaviours.h"

#include "engine/app/Application.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace velmora {
namespace {

constexpr float kEvenScaleTolerance = 1e-6f;
constexpr float kSwing = 0.1428f;

// The tolerance is absolute for values up to 1 and grows with the larger value beyond that:
// 0.000001 near 1, but 0.001 near 1000.
bool NearlyEqual(float a, float b) {
    return std::abs(a - b) <= kEvenScaleTolerance * std::max({1.f, std::abs(a), std::abs(b)});
}

} // namespace

void NoTouchie::Awake() {
    // The guard is for authoring: a playing game moves what it likes.
    Destroy(Ref<Component>(this));
}

// Skips the frozen parts, so their saved values stay as they were before the freeze. Scale is read
// as local in both spaces.
void NoTouchie::RecordPositions() {
    Transform& transform = *GetTransform();
    const bool world = space == Space::World;
    if (!freezePosition) {
        savedPosition = world ? transform.Position() : transform.LocalPosition();
    }
    if (!freezeRotation) {
        savedRotation = world ? transform.Rotation() : transform.LocalRotation();
    }
    if (!freezeScale) {
        savedScale = transform.LocalScale();
    }
}

void NoTouchie::FreezePosition() {
    if (space == Space::World) {
        GetTransform()->SetPosition(savedPosition);
    } else {
        GetTransform()->SetLocalPosition(savedPosition);
    }
}

void NoTouchie::FreezeRotation() {
    if (space == Space::World) {
        GetTransform()->SetRotation(savedRotation);
    } else {
        GetTransform()->SetLocalRotation(savedRotation);
    }
}

void NoTouchie::FreezeScale() {
    if (space == Space::Self) {
        GetTransform()->SetLocalScale(savedScale);
        return;
    }
    // Without a parent the local scale is the world scale, so the object is detached for the
    // write. The parent has to be fetched first, since detaching loses it.
    const Ref<Transform> parent = GetTransform()->Parent();
    GetTransform()->SetParent(nullptr, true);
    GetTransform()->SetLocalScale(savedScale);
    GetTransform()->SetParent(parent, true);
}

void NoTouchie::Guard() {
    if (mode != Mode::Freeze || !GetTransform()->HasChanged()) {
        return;
    }
    if (freezePosition) {
        FreezePosition();
    }
    if (freezeRotation) {
        FreezeRotation();
    }
    if (freezeScale) {
        FreezeScale();
    }
    // Cleared after the writes, so that a change mark they raise does not set the guard off again.
    GetTransform()->SetHasChanged(false);
}

void BloomSpotPosition::SetGlobalVector() {
    Shader::Globals().SetVector("_BloomSpotWorldPosition", Vec4(GetTransform()->Position(), 0));
    Shader::Globals().SetFloat("_BloomSpotSize", GetLocalScale());
}

float BloomSpotPosition::GetLocalScale() const {
    const Vec3 scale = GetTransform()->LocalScale();
    if (NearlyEqual(scale.x, scale.y) && NearlyEqual(scale.y, scale.z)) {
        return scale.x;
    }
    return (scale.x + scale.y + scale.z) / 3;
}

void BloomSpotPosition::Update() {
    if (GetTransform()->HasChanged()) {
        SetGlobalVector();
        GetTransform()->SetHasChanged(false);
    }
}

void MotionStretchedUIImage::Awake() {
    SetVerticesDirty();
    // Starting from the present position keeps the first fixed step from seeing a false jump.
    _lastPosition = GetTransform()->Position();
}

void MotionStretchedUIImage::FixedUpdate() {
    const Vec3 position = GetTransform()->Position();
    // _velocity is movement per fixed step, not per second. With smoothing 0.75 a quarter of the
    // gap closes each step: a steady 4 units a step gives 1, then 1.75. At smoothing 1 or more it
    // stops following.
    _velocity += (Vec2(position - _lastPosition) - _velocity) * std::clamp(1 - smoothing, 0.f, 1.f);
    _lastPosition = position;
    SetVerticesDirty();
}

void MotionStretchedUIImage::PopulateMesh(CanvasMesh& mesh) {
    // Without a sprite the quad is plain, in the graphic's colour.
    mesh.UseTexture(sprite ? sprite->GetTexture() : Texture::White());
    const Rect rect = GetRectTransform().GetRect();
    // The quad grows on both sides whatever the direction: a velocity of (1, 0) with stretchiness
    // 10 adds 10 units left and 10 right.
    const Vec2 grow = glm::abs(_velocity) * stretchiness;
    const Rect stretched = Rect::FromMinMax(rect.Min() - grow, rect.Max() + grow);
    AppendQuad(mesh.vertices, stretched, sprite ? sprite->UvRect() : Rect{0, 0, 1, 1}, GetColor());
}

void AnimRotateObject::Update() {
    // _angle is the turn added in this frame, in degrees, not the pose itself, because it is
    // multiplied onto the present rotation below. Past kSwing on either side the sign of its
    // growth is flipped.
    _angle += Time::DeltaTime() * _deltaAngle;
    if (std::abs(_angle) > kSwing) {
        _deltaAngle = -_deltaAngle;
    }
    GetTransform()->SetLocalRotation(GetTransform()->LocalRotation() *
                                     glm::angleAxis(_angle * std::numbers::pi_v<float> / 180, Vec3(0, 1, 0)));
}

void HideCursor::Start() {
    Application::SetCursorVisible(true);
}

// The pointer test comes second, so it wins when both are true in one frame.
void HideCursor::Update() {
    if (Input::IsKeyDown(Key::Escape)) {
        Application::SetCursorVisible(true);
    }
    if (Input::IsPointerDown()) {
        Application::SetCursorVisible(false);
    }
}

DESCRIBE(NoTouchie) {
    OPTIONAL_FIELD(mode);
    OPTIONAL_FIELD(space);
    OPTIONAL_FIELD(freezePosition);
    OPTIONAL_FIELD(freezeRotation);
    OPTIONAL_FIELD(freezeScale);
}

DESCRIBE(BloomSpotPosition) {
    OPTIONAL_FIELD(bloomSpotSize);
}

DESCRIBE(MotionStretchedUIImage) {
    OPTIONAL_FIELD(sprite);
    OPTIONAL_FIELD(smoothing);
    OPTIONAL_FIELD(stretchiness);
}

DESCRIBE(AnimRotateObject) {
    OPTIONAL_FIELD(_deltaAngle);
    OPTIONAL_FIELD(_radius);
}

DESCRIBE(HideCursor) {}

DESCRIBE(EditorConfigureDIYBehaviour) {
    OPTIONAL_FIELD(setDIYCustomBehaviour);
    OPTIONAL_FIELD(targetDIYBehaviour);
    OPTIONAL_FIELD(DIYtransforms);
}

DESCRIBE(EditorConfigureDIYOffsetBehaviour) {
    OPTIONAL_FIELD(setDIYCustomOffsetBehaviour);
    OPTIONAL_FIELD(returnToOriginalPosition);
    OPTIONAL_FIELD(diyCellId);
    OPTIONAL_FIELD(diyOffsetCategory);
    OPTIONAL_FIELD(_targetDIYOffsetBehaviour);
    OPTIONAL_FIELD(_startingPosition);
}

} // namespace velmora
