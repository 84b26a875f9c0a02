/*
 * Draws a fixed cannon. SetupWithMessage refuses a message without a direction, OnViewLoaded finds
 * the renderer, and UpdateMaterial uses the direction both for the material's number and for the
 * pose.
 */
#include "puzzle/tiles/active/TilePropertyCannon.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "puzzle/tiles/TileKinds.h"
#include "render/MaterialLoader.h"

#include <stdexcept>

namespace velmora {

namespace {

// Local Euler angles in degrees and local scale, set together on the renderer's parent.
struct Pose {
    Vec3 rotation;
    Vec3 scale;
};

Pose PoseFor(CannonDirection direction) {
    switch (direction) {
    case CannonDirection::Up: return {{0, 0, 0}, {1, 1, 1}};
    case CannonDirection::Down: return {{0, 0, 180}, {1, 1, 1}};
    case CannonDirection::Left: return {{0, 0, 90}, {1, 1, 1}};
    // Mirrors Left's pose: the scale flips (0, 1) to (0, -1), and the quarter turn then takes it
    // to (1, 0), which points right.
    case CannonDirection::Right: return {{0, 0, 90}, {1, -1, 1}};
    default: throw std::out_of_range(Concat("A cannon cannot point ", direction));
    }
}

} // namespace

void TilePropertyCannon::SetupWithMessage(const Ptr<ProtobufMessage>& msg) {
    TilePropertyWithMessage::SetupWithMessage(msg);
    if (message->direction == CannonDirection::None) {
        throw std::out_of_range("A cannon needs a direction: Up, Down, Left or Right");
    }
}

void TilePropertyCannon::OnViewLoaded(const Ptr<Tile>&, const Ref<GameObject>& loaded) {
    loaded->SetName(kLoadedName);
    _renderer = loaded->GetComponentInChildren<MeshRenderer>();
    UpdateMaterial();
}

void TilePropertyCannon::UpdateMaterial() {
    if (!_renderer) {
        return;
    }
    // Looked up first, so that a bad direction throws before the material or transform changes.
    const Pose pose = PoseFor(message->direction);
    MaterialLoader::LoadMaterialOnObjectWithRenderer(
        LoadedObject(), Concat("puzzle/tiles/cannon/cannon_0", static_cast<int>(message->direction), "_material"),
        _renderer);
    if (const Ref<Transform> turned = _renderer->GetTransform()->Parent()) {
        turned->SetLocalEulerAngles(pose.rotation);
        turned->SetLocalScale(pose.scale);
    }
}

REGISTER_TILE_KIND(Cannon);

} // namespace velmora
