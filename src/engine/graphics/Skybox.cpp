/*
 * Draws the sky as one quad that fills the camera's view, its corners worked out anew from the
 * camera on every call.
 */
#include "engine/graphics/Skybox.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"

namespace velmora {

namespace {

/// Just short of the far plane, so that the quad is not clipped by it.
constexpr float kFarShare = 0.999f;

} // namespace

void Skybox::AddTo(DrawList& list) {
    const Camera* camera = list.GetCamera();
    const Ref<Skybox> sky = camera ? camera->GetComponent<Skybox>() : Ref<Skybox>();
    if (!sky || !sky->IsActiveAndEnabled() || !sky->material) {
        return;
    }
    // A far plane at 1000 puts the quad at 999.
    const float distance = camera->farClipPlane * kFarShare;
    std::array<Vertex, 4> quad;
    const std::array<Vec2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    for (size_t i = 0; i < quad.size(); ++i) {
        // Each viewport corner doubles as the texture coordinate, so the material spans the view
        // exactly once whatever the camera's direction.
        quad[i].position = camera->ViewportToWorldPoint({corners[i], distance});
        quad[i].uv = corners[i];
        quad[i].color = Color::White();
    }
    list.AddQuads({.material = sky->material.Get()}, quad);
}

DESCRIBE(Skybox) {
    FIELD(material);
}

} // namespace velmora
