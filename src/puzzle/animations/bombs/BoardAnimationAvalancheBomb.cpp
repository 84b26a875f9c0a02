/*
 * Plays the Avalanche bomb clips and works out when the blast reaches each ring of cells. A single
 * bomb plays its clip and sounds and queues no damage here. A combination also keeps its origin
 * slot from refilling until RunCombo, called from the clip, queues a delayed hit for each slot in
 * range. ReleaseOrigin ends that hold, either there or in OnDestroy.
 */
#include "puzzle/animations/bombs/BoardAnimationAvalancheBomb.h"

#include "core/extensions/ListExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/RunningLevel.h"

namespace velmora {

namespace {

constexpr float kFuseDuration = 23.f / 60;
constexpr float kSecondsPerRing = 10.f / 60;
constexpr std::array kComboImpactDelays{0.f, 10.f / 60, 16.f / 60, 20.f / 60, 24.f / 60};
constexpr float kFurthestComboImpactDelay = 28.f / 60;
constexpr float kSecondSoundDelay = 0.1f;

} // namespace

float BoardAnimationAvalancheBomb::ImpactDelay(int layer) {
    // Layer 0 is hit after 23/60 of a second, and layer 2 after 23/60 + 20/60 = 43/60.
    return kFuseDuration + static_cast<float>(layer) * kSecondsPerRing;
}

float BoardAnimationAvalancheBomb::ComboImpactDelay(int layer) {
    // These delays count from RunCombo, not from the creation of the bomb. Layer 3 gives 20/60,
    // and layers from 5 up give 28/60.
    return GetValueOrDefault(kComboImpactDelays, layer, kFurthestComboImpactDelay);
}

Ref<BoardAnimationAvalancheBomb> BoardAnimationAvalancheBomb::CreateOn(const Ref<Slot>& slot, const std::string& path) {
    const auto bomb = InstantiatePath(path, slot->GetTransform())->GetComponent<Self>();
    bomb->_origin = slot;
    // The tile is kept from the start, since it is named as the source of the hits later, when the
    // slot may no longer hold it.
    bomb->_originTile = slot->GetTile();
    return bomb;
}

BoardAnimations BoardAnimationAvalancheBomb::Create(const Ref<Slot>& startingSlot) {
    const auto bomb = CreateOn(startingSlot, "puzzle/game_pieces/avalanche/blocks/block0_bomb_trigger");
    PlayBoardSound("sound/sfx/sfx_bomb_creation/bomb_creation_trigger_fuse.wav");
    RunAfterDelay(bomb, kSecondSoundDelay, [] {
        PlayBoardSound("sound/sfx/sfx_bomb_creation/bomb_creation_trigger_boom.wav", "blaster_activate");
    });
    return {bomb};
}

BoardAnimations BoardAnimationAvalancheBomb::CreateCombo(const Ref<Slot>& startingSlot) {
    const auto bomb = CreateOn(startingSlot, "puzzle/game_pieces/avalanche/blocks/block0_bomb_bomb_combo");
    startingSlot->SetTileRefillDelay(Time::Now() + kHoldUntilReleased);
    bomb->_holdsOrigin = true;
    PlayBoardSound("sound/sfx/sfx_bomb_bomb_creation/bomb-bomb_trigger_create.wav", "blaster_activate");
    PlayBoardSound("sound/sfx/sfx_bomb_bomb_creation/bomb-bomb_trigger_fuse.wav");
    RunAfterDelay(bomb, kSecondSoundDelay,
                  [] { PlayBoardSound("sound/sfx/sfx_bomb_bomb_creation/bomb-bomb_trigger_rumble.wav"); });
    return {bomb};
}

Routine BoardAnimationAvalancheBomb::Run() {
    co_yield WaitForAnimator(_animator);
    Done = true;
}

void BoardAnimationAvalancheBomb::RunCombo() {
    // The release must come before the loop. Done afterwards, it would wipe out the new refill
    // delay if the origin is among the slots hit.
    ReleaseOrigin();
    BoardController& controller = LevelBoardController();
    for (const Ref<Slot>& slot : controller.SlotsForTwoBombsAvalanche(_origin->X, _origin->Y)) {
        // Rings are square: a slot 2 across and 3 down lies in ring 3, not 5.
        const int ring = std::max(std::abs(slot->X - _origin->X), std::abs(slot->Y - _origin->Y));
        controller.State().DelayedDamageSlots.Add({.slot = slot,
                                                   .DamageSource = _originTile,
                                                   .DamageType = SpecialTileType::Bomb,
                                                   .Timestamp = Time::Now() + ComboImpactDelay(ring)});
        // The latest hit comes after 28/60, about 0.47 seconds, so the half second of
        // kComboRefillDelay outlasts every hit.
        slot->SetTileRefillDelay(Time::Now() + kComboRefillDelay);
    }
    PlayBoardSound("sound/sfx/sfx_bomb_bomb_creation/bomb-bomb_trigger_boom.wav");
    PlayBoardSound("sound/sfx/sfx_bomb_bomb_creation/bomb-bomb_trigger_chime.wav");
}

void BoardAnimationAvalancheBomb::ReleaseOrigin() {
    // The exchange lets only the first call act, so OnDestroy cannot undo the delays that RunCombo
    // has set.
    if (std::exchange(_holdsOrigin, false) && _origin) {
        _origin->ResetTileRefillDelay();
    }
}

void BoardAnimationAvalancheBomb::OnDestroy() {
    // Covers a clip that ends before it reaches RunCombo, which would otherwise leave the origin
    // held.
    ReleaseOrigin();
    BoardAnimationBasic::OnDestroy();
}

DESCRIBE(BoardAnimationAvalancheBomb) {
    FIELD(_animator);
    HANDLER(RunCombo);
}

} // namespace velmora
