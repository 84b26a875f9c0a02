/*
 * Chooses which of several sets of renderers is switched on, from the height that their joined
 * bounds take up in the main camera's view, and touches the renderers only when the chosen level
 * changes.
 */
#include "engine/graphics/LODGroup.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Transform.h"

namespace velmora {

void LODGroup::SetLODs(std::vector<LOD> lods) {
    _lods = std::move(lods);
    // No level is -2, so the next LateUpdate applies its choice even when that is -1.
    _shownLevel = -2;
}

int LODGroup::LevelAt(float screenRelativeHeight) const {
    for (size_t level = 0; level < _lods.size(); ++level) {
        if (screenRelativeHeight >= _lods[level].screenRelativeTransitionHeight) {
            return static_cast<int>(level);
        }
    }
    return -1;
}

float LODGroup::ScreenRelativeHeight(const Camera& camera) const {
    std::optional<Bounds> bounds;
    for (const LOD& lod : _lods) {
        for (const Ref<Renderer>& renderer : lod.renderers) {
            if (!renderer) {
                continue;
            }
            bounds = bounds ? bounds->Enclosing(renderer->WorldBounds()) : renderer->WorldBounds();
        }
    }
    if (!bounds) {
        return 0;
    }
    const Vec3 size = bounds->Size();
    const Transform& eye = *camera.GetTransform();
    // Depth along the view direction. It is negative behind the camera, hence the lower limit
    // below.
    const float distance = glm::dot(bounds->center - eye.Position(), eye.Forward());
    const float seen = camera.ViewSizeAt(std::max(distance, 0.001f)).y;
    // The longest side counts, whichever way it points: a box of 1 by 4 by 2 in a view 10 high
    // gives 0.4.
    return seen > 0 ? std::max({size.x, size.y, size.z}) / seen : 1;
}

void LODGroup::LateUpdate() {
    if (_lods.empty()) {
        return;
    }
    const Ref<Camera> camera = Camera::Main();
    const int level = camera ? LevelAt(ScreenRelativeHeight(*camera)) : 0;
    if (level != _shownLevel) {
        _shownLevel = level;
        ShowLevel(level);
    }
}

// Leaves _shownLevel alone, so a level set from outside lasts until LateUpdate arrives at a
// different one.
void LODGroup::ShowLevel(int level) {
    for (size_t i = 0; i < _lods.size(); ++i) {
        for (const Ref<Renderer>& renderer : _lods[i].renderers) {
            if (renderer) {
                renderer->SetEnabled(static_cast<int>(i) == level);
            }
        }
    }
}

DESCRIBE(LODGroup) {}

} // namespace velmora
