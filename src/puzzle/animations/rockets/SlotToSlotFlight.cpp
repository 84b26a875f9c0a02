/*
 * Carries a picture from one slot to another along a curve. A derived class calls Aim first, which
 * places the object on the firing slot and stores the curve, the destination and the flight time.
 * Then it yields Fly for a plain flight or FlyAsRocket, which wraps Fly with a trail, sounds and a
 * closing burst. LateUpdate turns the object along the curve in the second case alone.
 */
#include "puzzle/animations/rockets/SlotToSlotFlight.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "puzzle/animations/motion/CurvedFlights.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/TileBehaviour.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

constexpr float kCellsPerBoard = 8;
/// The tail of a picture that faces the upper right.
constexpr Vec3 kTrailOffset{-0.2f, -0.2f, 0};

} // namespace

void SlotToSlotFlight::PlayLaunchSound() {
    PlayBoardSound("sound/sfx/sfx_firework_launch/sfx_firework_launch.wav", "firework_launch");
}

void SlotToSlotFlight::PlayHitSound() {
    PlayBoardSound("sound/sfx/sfx_firework_hit/sfx_firework_hit.wav", "firework_hit");
}

void SlotToSlotFlight::Aim(const Ref<Slot>& activatingSlot, const Ref<Slot>& destinationSlot,
                           const Ref<CurvedFlight>& motion, float secondsPerBoard) {
    _activatingSlot = activatingSlot;
    _animation = motion;
    _endPosition = destinationSlot->WorldPosition();
    // The time grows with the straight distance, not with the length of the arc. With
    // secondsPerBoard at 0.8, a distance of 4 takes 4 * 0.8 / 8 = 0.4 seconds.
    _trailDuration = glm::distance(activatingSlot->WorldPosition(), _endPosition) * secondsPerBoard / kCellsPerBoard;
    GetTransform()->SetPosition(activatingSlot->WorldPosition());
}

Ptr<Tile> SlotToSlotFlight::ActivatingTile() const {
    return _activatingSlot->GetTile();
}

void SlotToSlotFlight::HideIfRemovable(const Ptr<Tile>& tile) {
    if (tile && tile->CanBeRemoved()) {
        SetObjectActiveIfNotNull(tile->tileBehaviour, false);
    }
}

Routine SlotToSlotFlight::Fly(std::string piecePath) {
    const Ref<GameObject> piece = PrefabLoader::InstantiateOnObject(GetGameObject(), piecePath);
    if (piece) {
        SetSortingLayerInChildren(piece, "UnboundedParticles");
    }
    _animation->StartAnimation(_endPosition, _trailDuration);
    // StartAnimation doesn't wait, so this wait of the same length keeps the routine in step with
    // the curve.
    co_yield WaitForSeconds(_trailDuration);
    SetActiveIfNotNull(piece, false);
}

Routine SlotToSlotFlight::FlyAsRocket(std::string piecePath) {
    const Ref<GameObject> trail = PrefabLoader::InstantiateOnObject(GetGameObject(), kTrailPath);
    if (trail) {
        trail->GetTransform()->SetLocalPosition(kTrailOffset);
    }
    PlayLaunchSound();
    // From here on LateUpdate reads _animation in each frame, so Aim must have set it by now.
    _facesAlongCurve = true;
    co_yield Fly(std::move(piecePath));

    // Only the emission stops. The trail object stays active, so particles already in the air can
    // live out their time during the burst.
    if (trail) {
        for (const Ref<ParticleSystem>& system : trail->GetComponentsInChildren<ParticleSystem>()) {
            system->SetEmissionEnabled(false);
        }
    }
    PrefabLoader::InstantiateOnObject(GetGameObject(), kHitPath);
    PlayHitSound();
    co_yield WaitForSeconds(BoomDuration);
}

void SlotToSlotFlight::LateUpdate() {
    if (_facesAlongCurve) {
        GetTransform()->SetRotation(_animation->Rotation());
    }
}

} // namespace velmora
