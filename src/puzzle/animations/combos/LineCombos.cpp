/*
 * Plays the blaster combinations whose blasts travel along rows and columns, and queues their
 * hits. Place stores the origin's tile and the reach; Run holds refill at the origin until the
 * clip sets _startBlast, then passes both to QueueHits. The Avalanche pair of blasters has no such
 * clip: it creates two plain beams and queues its hits at once.
 */
#include "puzzle/animations/combos/LineCombos.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/animations/arctic/ComboLook.h"
#include "puzzle/animations/blasters/BoardAnimationBlaster.h"
#include "puzzle/animations/rockets/SlotToSlotFlight.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/specials/DelayedHits.h"
#include "puzzle/specials/SpecialSteps.h"
#include "services/haptics/HapticsManager.h"

namespace velmora {

namespace {

using enum SpecialTileType;

constexpr float kRefillDelay = 1;
constexpr float kFuseSoundDelay = 0.125f;
constexpr float kFuseDuration = 1.4f;

// Anything but a RowBlaster yields "col", so the slot must hold a line blaster.
const char* LineWord(const Ref<Slot>& slot) {
    return SpecialTypeAt(slot) == RowBlaster ? "row" : "col";
}

} // namespace

// Row slots are timed by their distance in columns and column slots by theirs in rows, so parallel
// lines advance in step. With the origin at (4, 4) and reach 1, rows 3 to 5 and columns 3 to 5 are
// hit, and the nine crossing cells get one hit of each type.
void LineComboAnimation::QueueHits(const Ref<Slot>& origin, const Ptr<Tile>& source, int reach) {
    const auto impactDelay = PuzzleConfig::IsAvalanche() ? BoardAnimationBlaster::AvalancheBlasterImpactDelay
                                                         : BoardAnimationBlaster::ArcticBlasterImpactDelay;
    // The refill time counts from the queueing and not from the impact, so near and far slots get
    // the same one.
    const auto hit = [&](const Ref<Slot>& slot, SpecialTileType type, int offset) {
        DelayedHits{source, type}.Hit(slot, Time::Now() + impactDelay(static_cast<float>(std::abs(offset))),
                                      Time::Now() + kRefillDelay);
    };
    const PuzzleBoard& board = LevelBoard();
    for (int y = origin->Y + reach; y >= origin->Y - reach; --y) {
        for (const Ref<Slot>& slot : board.SlotsInRow(y, true)) {
            hit(slot, RowBlaster, slot->X - origin->X);
        }
    }
    for (int x = origin->X - reach; x <= origin->X + reach; ++x) {
        for (const Ref<Slot>& slot : board.SlotsInColumn(x, true)) {
            hit(slot, ColumnBlaster, slot->Y - origin->Y);
        }
    }
}

Ref<LineComboAnimation> LineComboAnimation::Place(const std::string& path, const Ref<Slot>& originSlot, int reach) {
    const auto combo = InstantiateAt(path, originSlot->WorldPosition())->GetComponent<LineComboAnimation>();
    combo->_originSlot = originSlot;
    // Read now and not at the blast, so the source is the tile that stood here when the combo was
    // placed.
    combo->_originTile = originSlot->GetTile();
    combo->_reach = reach;
    return combo;
}

Routine LineComboAnimation::Run() {
    _holds.HoldRefill(_originSlot);
    // Only StartBlast ends this wait, so the clip has to call it or no hits are queued.
    co_yield WaitUntil([this] { return _startBlast; });
    // No wait separates the release from the queueing, so the origin's hits are queued in the same
    // step that frees it.
    _holds.ReleaseAll();
    QueueHits(_originSlot, _originTile, _reach);
    co_yield WaitForAnimator(_animator);
    Done = true;
}

// Covers an animation destroyed while Run still waits for the blast.
void LineComboAnimation::OnDestroy() {
    _holds.ReleaseAll();
    BoardAnimationBasic::OnDestroy();
}

Ref<LineComboAnimation> BoardAnimationSpecialSwapBlasterPlusBombArctic::Create(const Ref<Slot>& originSlot,
                                                                               const Ref<Slot>& otherSlot) {
    SlotToSlotFlight::PlayLaunchSound();
    // With a column blaster at the origin and a bomb in the other slot this is true: the
    // controller name gains "bomb_" and the blaster shown is the origin's. Otherwise the blaster's
    // type comes from the other slot.
    const bool bombCrosses = IsLineBlaster(SpecialTypeAt(originSlot));
    const auto combo = Place("puzzle/game_pieces/arctic/bomb/arctic_bomb_blaster_combo", originSlot, 1).As<Self>();
    combo->_animator->LoadController(Format("puzzle/game_pieces/arctic/bomb/bomb_blaster_combo_{0}{1}_trigger",
                                            bombCrosses ? "bomb_" : "", DirectionWord(otherSlot, originSlot)));
    combo->ShowBlaster(SpecialTypeAt(bombCrosses ? originSlot : otherSlot));
    return combo;
}

void BoardAnimationSpecialSwapBlasterPlusBombArctic::ShowBlaster(SpecialTileType type) const {
    CarriedObjects{nullptr, _columnBlaster, _rowBlaster, nullptr}.Show(type);
}

Ref<LineComboAnimation> BoardAnimationSpecialSwapBlasterPlusBombAvalanche::Create(const Ref<Slot>& originSlot) {
    const auto combo = Place("puzzle/game_pieces/avalanche/blocks/block0_blaster_bomb_combo", originSlot, 1);
    combo->StartCoroutine(PlaySFX());
    HapticsManager::PlayHaptics("firework_launch");
    return combo;
}

// The sounds fall at 0, 0.125 and 1.525 seconds, as the second wait starts where the first ends.
Routine BoardAnimationSpecialSwapBlasterPlusBombAvalanche::PlaySFX() {
    PlayBoardSound("sound/sfx/sfx_blaster_bomb_trigger/blaster_bomb_trigger_create.wav");
    co_yield WaitForSeconds(kFuseSoundDelay);
    PlayBoardSound("sound/sfx/sfx_blaster_bomb_trigger/blaster_bomb_trigger_fuse.wav");
    PlayBoardSound("sound/sfx/sfx_blaster_bomb_trigger/blaster_bomb_trigger_riser.wav");
    co_yield WaitForSeconds(kFuseDuration);
    PlayBoardSound("sound/sfx/sfx_blaster_bomb_trigger/blaster_bomb_trigger_rocketlaunch.wav");
    PlayBoardSound("sound/sfx/sfx_blaster_bomb_trigger/blaster_bomb_trigger_bomb.wav");
}

Ref<LineComboAnimation> BoardAnimationSpecialSwapTwoBlastersArctic::Create(const Ref<Slot>& originSlot,
                                                                           const Ref<Slot>& otherSlot) {
    SlotToSlotFlight::PlayLaunchSound();
    const auto combo =
        Place("puzzle/game_pieces/arctic/blaster/arctic_blaster_blaster_combo", originSlot, 0).As<Self>();
    // The other slot's line comes first: a row blaster swapped with a column blaster at the origin
    // gives "blaster_row_blaster_col_combo_" and then the direction.
    combo->_animator->LoadController(
        Format("puzzle/game_pieces/arctic/blaster/blaster_{0}_blaster_{1}_combo_{2}_trigger", LineWord(otherSlot),
               LineWord(originSlot), DirectionWord(otherSlot, originSlot)));
    return combo;
}

BoardAnimations BoardAnimationSpecialSwapTwoBlastersAvalanche::Create(const Ref<Slot>& originSlot) {
    const BoardAnimations beams{BoardAnimationBlaster::CreateAvalanche(originSlot, BlasterAnimationType::Row, 0),
                                BoardAnimationBlaster::CreateAvalanche(originSlot, BlasterAnimationType::Column, 0)};
    // Reach 0 leaves the origin's own row and column, and the origin itself is hit once for each.
    LineComboAnimation::QueueHits(originSlot, originSlot->GetTile(), 0);
    PlayBoardSound("sound/sfx/sfx_blaster_creation/blaster_creation_trigger_rocketlaunch.wav");
    PlayBoardSound("sound/sfx/sfx_blaster_creation/blaster_creation_trigger_boom.wav");
    PlayBoardSound("sound/sfx/sfx_blaster_creation/blaster_creation_trigger_chime.wav");
    return beams;
}

DESCRIBE(LineComboAnimation) {
    FIELD(_animator);
    HANDLER(StartBlast);
}

DESCRIBE(BoardAnimationSpecialSwapBlasterPlusBombArctic) {
    FIELD(_rowBlaster);
    FIELD(_columnBlaster);
    HANDLER(HideOtherTile);
}

DESCRIBE(BoardAnimationSpecialSwapBlasterPlusBombAvalanche) {}

DESCRIBE(BoardAnimationSpecialSwapTwoBlastersArctic) {}

} // namespace velmora
