/*
 * Shows an Arctic bomb going off, alone or merged with a second one. The two Create functions
 * place the template on the slot, fill in its fields and return it with a tremor; the fields must
 * be set before the animation starts, as Run chooses its course by them. A single bomb just plays
 * its clip and trigger effect, while a combo waits for the merge, lets its held slot go and hands
 * out the hits. Both end when the animator has switched itself off.
 */
#include "puzzle/animations/arctic/BoardAnimationArcticBomb.h"

#include "core/extensions/ListExtensions.h"
#include "engine/animation/Animator.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/animations/arctic/ComboLook.h"
#include "puzzle/animations/blasters/BoardAnimationBlaster.h"
#include "puzzle/animations/generic/BoardAnimationTremor.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/specials/DelayedHits.h"

namespace velmora {

namespace {

constexpr float kTicksPerSecond = 60;
constexpr int kTicksPerLayer = 10;
constexpr float kFirstImpactDelay = 0.25f;
// The divisor is a float, so this is about 0.18 seconds and not 0.
constexpr float kTriggerEffectDelay = 11 / kTicksPerSecond;
// Indexed by ring: the bomb's own cell is ring 0, and the steps between rings shorten outwards
// after the first.
constexpr std::array<float, 5> kComboImpactTicks{0, 10, 16, 20, 24};
constexpr float kLastComboImpactTick = 28;

constexpr float kTremorDuration = 0.75f;
constexpr float kTremorMagnitude = 0.05f;
constexpr float kComboTremorMagnitude = 0.1f;

} // namespace

float BoardAnimationArcticBomb::ImpactDelay(int layer) {
    // Ring 0 is reached after 0.25 seconds and ring 2 after 20 / 60 + 0.25, about 0.58.
    return static_cast<float>(layer * kTicksPerLayer) / kTicksPerSecond + kFirstImpactDelay;
}

float BoardAnimationArcticBomb::ComboImpactDelay(int layer) {
    // Ring 3 gives 20 / 60, about 0.33 seconds. Rings past the table's end share the last tick, 28
    // / 60.
    return GetValueOrDefault(kComboImpactTicks, layer, kLastComboImpactTick) / kTicksPerSecond;
}

Ref<BoardAnimationArcticBomb> BoardAnimationArcticBomb::Place(const std::string& path, const Ref<Slot>& slot) {
    PlayBoardSound(BoardAnimationBlaster::SFX_BLASTER_ACTIVATE, "blaster_activate");
    const auto bomb = InstantiatePath(path, slot->GetTransform())->GetComponent<Self>();
    bomb->_origin = slot;
    // The tile is remembered now, because the combo names it as the source of its hits only after
    // the merge, when the slot may no longer hold it.
    bomb->_originTile = slot->GetTile();
    return bomb;
}

BoardAnimations BoardAnimationArcticBomb::Create(const Ref<Slot>& startingSlot, float delay) {
    const auto bomb = Place("puzzle/game_pieces/arctic/bomb/bomb_5x5", startingSlot);
    bomb->_delay = delay;
    // The tremor starts together with the impact on ring 0.
    return {bomb, BoardAnimationTremor::Create(kTremorDuration, kTremorMagnitude, delay + kFirstImpactDelay)};
}

BoardAnimations BoardAnimationArcticBomb::CreateCombo(const Ref<Slot>& startingSlot, const Ref<Slot>& otherSlot) {
    const auto bomb = Place("puzzle/game_pieces/arctic/bomb/bomb_9x9", startingSlot);
    bomb->_isCombo = true;
    bomb->_animator->LoadController(
        Format("puzzle/game_pieces/arctic/bomb/bomb_9x9_merge_{0}", DirectionWord(otherSlot, startingSlot)));
    // Keeps the slot from being refilled while the two bombs merge; RunCombo lets it go.
    bomb->_holds.HoldRefill(startingSlot);
    return {bomb, BoardAnimationTremor::Create(kComboTremorDuration, kComboTremorMagnitude, kComboStartDelay)};
}

Routine BoardAnimationArcticBomb::Run() {
    co_yield _isCombo ? RunCombo() : RunSingle();
    co_yield WaitForAnimator(_animator);
    Done = true;
}

Routine BoardAnimationArcticBomb::RunSingle() {
    if (_delay > 0) {
        // Holds the clip at its start during the delay. It must be enabled again before Run
        // reaches WaitForAnimator, which would otherwise end at once.
        _animator->SetEnabled(false);
        co_yield WaitForSeconds(_delay);
        _animator->SetEnabled(true);
    }
    co_yield WaitForSeconds(kTriggerEffectDelay);
    _origin->PlaySpecificEffect("puzzle/game_pieces/arctic/bomb/Bomb5x5Trigger");
}

Routine BoardAnimationArcticBomb::RunCombo() {
    co_yield WaitForSeconds(kComboStartDelay);
    _holds.ReleaseAll();
    const SlotList area = LevelBoardController().SlotsForTwoBombsArctic(_origin->X, _origin->Y);
    const DelayedHits hits{_originTile, SpecialTileType::Bomb};
    // Each ring's delay comes from ComboImpactDelay, counted from now, after the merge has played.
    hits.HitWalledSquare(_origin, area, kComboRadius, Time::Now(), ComboImpactDelay, Time::Now() + kComboRefillDelay);
}

void BoardAnimationArcticBomb::OnDestroy() {
    // Covers a combo that is destroyed before its start delay is over, whose slot would otherwise
    // stay held.
    _holds.ReleaseAll();
    BoardAnimationBasic::OnDestroy();
}

DESCRIBE(BoardAnimationArcticBomb) {
    FIELD(_animator);
}

} // namespace velmora
