/*
 * Plays the swap of two rainbows, either as a simple effect with a wait or as a blast that flies
 * to the middle of the board and hits it ring by ring. Place creates the blast and stores the two
 * swapped tiles and the super flag, which the later steps depend on. Run then goes through the
 * ruleset's own Prelude, the shared flight and the rest of the clip. DamageLayer is a handler
 * apart from that sequence and keeps its own count of the blasts on each ring.
 */
#include "puzzle/animations/combos/DoubleRainbows.h"

#include "core/extensions/ListExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/animations/arctic/ComboLook.h"
#include "puzzle/animations/generic/BoardAnimationTremor.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/specials/DelayedHits.h"
#include "puzzle/specials/SpecialSteps.h"

namespace velmora {

namespace {

constexpr float kCenterFlyStart = 0.1f;
constexpr float kCenterFlyEnd = 22.f / 60;
// The flight takes 22/60 - 0.1, about 0.267 seconds. Avalanche waits for a different time
// beforehand but flies for just as long.
constexpr float kCenterFlyDuration = kCenterFlyEnd - kCenterFlyStart;
constexpr float kTremorDuration = 0.5f;
constexpr float kTremorMagnitude = 0.1f;
constexpr float kTileRefillDelay = 1.f / 6;
// DamageLayer reports the use once this many rings have had all their blasts.
constexpr int kLayers = 4;

/// The Avalanche sounds: before the flight, and from its end to each blast.
constexpr float kAvalancheFlyStart = 0.25f;
constexpr float kAvalancheBlastDelay = 5.f / 3;
constexpr float kAvalancheFirstSuperBlastDelay = 2.65f;
constexpr float kAvalancheSecondSuperBlastDelay = 1.6f;

Ref<Slot> CenterSlot() {
    const PuzzleBoard& board = LevelBoard();
    // With an even size there is no middle cell and the one of higher index is taken: index 4 for
    // both 8 and 9 columns.
    return board.SlotAt(board.Width() / 2, board.Height() / 2);
}

bool IsSuperRainbowActive() {
    return LevelSuperRainbowActive();
}

} // namespace

Ref<BoardAnimationSpecialSwapTwoTypeDestroyers>
BoardAnimationSpecialSwapTwoTypeDestroyers::Create(const Ref<Slot>& startSlot, const Ref<Slot>& endSlot) {
    if (PuzzleConfig::IsCollapse()) {
        PlayBoardSound("home/audio_sfx/sfx_ui_godray_levelup/sfx_ui_godray_levelup.mp3", "ui_godray_levelup");
    }
    // On the slot, since the effect outlasts the wait.
    const Ref<Slot> first = startSlot->CompareTo(endSlot) < 0 ? startSlot : endSlot;
    first->PlaySpecificEffect(startSlot->X != endSlot->X ? "puzzle/particles/particle_prefabs/DoubleRainbow_H"
                                                         : "puzzle/particles/particle_prefabs/DoubleRainbow_V");
    return CreateCarrier<BoardAnimationSpecialSwapTwoTypeDestroyers>("SpecialSwapTwoTypeDestroyers");
}

Routine BoardAnimationSpecialSwapTwoTypeDestroyers::Run() {
    co_yield WaitForSeconds(animationDuration);
    Done = true;
}

Ref<DoubleRainbowBlast> DoubleRainbowBlast::Place(const std::string& path, const Ref<Slot>& startSlot,
                                                  const Ref<Slot>& endSlot) {
    const auto blast = InstantiateAt(path, endSlot->WorldPosition())->GetComponent<DoubleRainbowBlast>();
    // Taken now, because the blasts may have changed what these slots hold by the time DamageLayer
    // runs. The order matters too: the first blast on a ring uses the start tile, the second the
    // end tile.
    blast->_triggeringTiles = {startSlot->GetTile(), endSlot->GetTile()};
    blast->_isSuper = IsSuperRainbowActive();
    return blast;
}

Routine DoubleRainbowBlast::Run() {
    co_yield Prelude();
    co_yield FlyToCenter();
    co_yield WaitForAnimator(_animator);
    Done = true;
}

Routine DoubleRainbowBlast::FlyToCenter() {
    const Vec3 start = GetTransform()->Position();
    const Vec3 end = CenterSlot()->WorldPosition();
    // The lambda may hold references to start and end because this routine stays suspended, with
    // its locals alive, until the movement is over.
    co_yield OverTime(kCenterFlyDuration,
                      [&](float share) { GetTransform()->SetPosition(Lerp(start, end, SmoothStep(0, 1, share))); });
}

void DoubleRainbowBlast::DamageLayer(int targetLayer) {
    // The old count is the index of the triggering tile: 0 on the first blast of this ring, 1 on
    // the second.
    const int earlierBlasts = _layerProcessingCount[targetLayer]++;
    const DelayedHits hits{GetValueOrDefault(_triggeringTiles, earlierBlasts), SpecialTileType::Bomb};
    // Rings are measured from the central cell and not from the blast's own position, so they come
    // out the same wherever the flight has got to.
    const Ref<Slot> center = CenterSlot();
    for (const Ref<Slot>& slot : LevelBoard().VisibleSlots()) {
        // Raising the layer to at least 1 puts the central cell into the first ring, as no ring 0
        // is counted.
        if (std::max(DelayedHits::Layer(center, slot), 1) == targetLayer) {
            hits.Hit(slot, Time::Now(), Time::Now() + kTileRefillDelay);
            // Counts hits and not cells, so a super blast counts a cell once for each of its two
            // passes.
            ++_destroyCount;
        }
    }
    const int blasts = _isSuper ? 2 : 1;
    // The order of the rings does not matter. A plain blast reports on its fourth call, when each
    // ring has been hit once, and a super blast on its eighth, when each has been hit twice.
    if (std::ranges::count_if(_layerProcessingCount, [&](const auto& layer) { return layer.second == blasts; }) ==
        kLayers) {
        CountRainbowUse(2, GetTransform(), _destroyCount);
    }
}

Ref<DoubleRainbowBlast> BoardAnimationSpecialSwapTwoTypeDestroyersArctic::Create(const Ref<Slot>& startSlot,
                                                                                 const Ref<Slot>& endSlot) {
    const bool isSuper = IsSuperRainbowActive();
    const auto blast = Place(isSuper ? "puzzle/game_pieces/arctic/super_rainbow/super_rainbow_rainbow_combo"
                                     : "puzzle/game_pieces/arctic/rainbow/arctic_rainbow_rainbow_combo",
                             startSlot, endSlot)
                           .As<Self>();
    // The first argument fills both the folder and the file name, so a super blast loads from
    // super_rainbow/super_rainbow_rainbow_combo_ followed by the direction.
    blast->_animator->LoadController(Format("puzzle/game_pieces/arctic/{0}/{0}_rainbow_combo_{1}_trigger",
                                            isSuper ? "super_rainbow" : "rainbow", DirectionWord(startSlot, endSlot)));
    return blast;
}

Routine BoardAnimationSpecialSwapTwoTypeDestroyersArctic::Prelude() {
    co_yield WaitForSeconds(kCenterFlyStart);
}

void BoardAnimationSpecialSwapTwoTypeDestroyersArctic::StartShake() {
    LevelAnimations::OfLevel().AddNonblockingAnimation(
        BoardAnimationTremor::Create(kTremorDuration, kTremorMagnitude, 0), true);
}

Ref<DoubleRainbowBlast> BoardAnimationSpecialSwapTwoTypeDestroyersAvalanche::Create(const Ref<Slot>& startSlot,
                                                                                    const Ref<Slot>& endSlot) {
    return Place(IsSuperRainbowActive() ? "puzzle/game_pieces/avalanche/blocks/block_super_rainbow_super_rainbow_combo"
                                        : "puzzle/game_pieces/avalanche/blocks/block_rainbow_rainbow_combo",
                 startSlot, endSlot);
}

Routine BoardAnimationSpecialSwapTwoTypeDestroyersAvalanche::Prelude() {
    PlaySound("create", "rainbow_cube_launch");
    PlaySound("whoosh");
    co_yield WaitForSeconds(kAvalancheFlyStart);
    // Started beside this routine and not awaited, so that the flight can begin on the next frame
    // while the sounds build up.
    StartCoroutine(PlayBuildUp());
    co_yield NextFrame();
}

/// The rising sounds are made to end with the last blast.
Routine BoardAnimationSpecialSwapTwoTypeDestroyersAvalanche::PlayBuildUp() {
    PlaySound("arp");
    if (_isSuper) {
        PlaySound("riser");
        PlaySound("spin");
        // This routine starts just before the flight, so the flight time is part of the wait. In a
        // super blast the boom comes after about 2.92 seconds and the final sounds after about
        // 4.52.
        co_yield WaitForSeconds(kCenterFlyDuration + kAvalancheFirstSuperBlastDelay);
        PlaySound("boom");
        co_yield WaitForSeconds(kAvalancheSecondSuperBlastDelay);
    } else {
        // Without the super flag there is a single blast, about 0.267 + 1.667 = 1.93 seconds in.
        co_yield WaitForSeconds(kCenterFlyDuration + kAvalancheBlastDelay);
    }
    PlaySound("chime");
    PlaySound("bigboom");
}

void BoardAnimationSpecialSwapTwoTypeDestroyersAvalanche::PlaySound(const char* part, std::string_view haptic) const {
    // For a plain blast the part "chime" gives
    // sfx_rainbow_rainbow_trigger/rainbow_rainbow_trigger_chime.wav, so a new part needs a file in
    // both the plain and the super folder if both play it.
    PlayBoardSound(
        Format("sound/sfx/sfx_{0}_{0}_trigger/{0}_{0}_trigger_{1}.wav", _isSuper ? "superrainbow" : "rainbow", part),
        haptic);
}

DESCRIBE(DoubleRainbowBlast) {
    FIELD(_animator);
    // Registered on the base, since the ring damage is shared by both rulesets; the shake belongs
    // to Arctic alone.
    HANDLER(DamageLayer);
}

DESCRIBE(BoardAnimationSpecialSwapTwoTypeDestroyersArctic) {
    HANDLER(StartShake);
}

DESCRIBE(BoardAnimationSpecialSwapTwoTypeDestroyersAvalanche) {}

} // namespace velmora
