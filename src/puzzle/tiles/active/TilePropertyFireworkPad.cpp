/*
 * Prepares one special tile when the pad is set up and sets it off in two steps. Fire blocks the
 * board and starts the clip; Launch then applies the special to a slot and lifts the block. Reset
 * makes the pad ready for another round, and the same special is used each time.
 */
#include "puzzle/tiles/active/TilePropertyFireworkPad.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "puzzle/animations/generic/BoardAnimationDelayedAction.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/specials/SpecialTileArcticRocket.h"
#include "puzzle/tiles/TileKinds.h"

namespace velmora {

namespace {

constexpr int kTargets = 3;
/// The board waits this long for the launch clip before it gives up on the firework.
constexpr float kLaunchTimeout = 5;

} // namespace

std::string TilePropertyFireworkPad::TemplatePath() const {
    return PuzzleConfig::IsArctic() ? "puzzle/game_pieces/arctic/firework_pad/fireworkPad"
                                    : "puzzle/tiles/firework_pad/fireworkPad";
}

void TilePropertyFireworkPad::SetupWithMessage(const Ptr<ProtobufMessage>&) {
    if (PuzzleConfig::IsArctic()) {
        const auto rocket = New<SpecialTileArcticRocket>();
        rocket->targetsCount = kTargets;
        rocket->CreatedBySpecial = true;
        _specialTile = rocket;
    } else {
        const auto firework = New<SpecialTileFirework>();
        firework->targetsCount = kTargets;
        _specialTile = firework;
    }
}

void TilePropertyFireworkPad::OnViewLoaded(const Ptr<Tile>&, const Ref<GameObject>&) {
    // A new view brings a new animator, so the old one is dropped and FindAnimator looks it up
    // again on first use.
    _animator = nullptr;
    _state = FireworkPadState::Ready;
}

Ref<Animator> TilePropertyFireworkPad::FindAnimator() {
    if (!_animator && LoadedObject()) {
        _animator = LoadedObject()->GetComponentInChildren<Animator>();
    }
    return _animator;
}

void TilePropertyFireworkPad::Fire() {
    _fireAnimation = BoardAnimationDelayedAction::Create(kLaunchTimeout);
    LevelAnimations::OfLevel().AddBlockingAnimation(_fireAnimation);
    // Armed lasts only for the next call, because UpdateAnimationForState sends the trigger in no
    // other state. Once the pad is Fired, a later TriggerUpdate cannot start the clip again.
    _state = FireworkPadState::Armed;
    UpdateAnimationForState();
    _state = FireworkPadState::Fired;
}

void TilePropertyFireworkPad::Launch(const Ref<Slot>& slot) {
    if (_specialTile && slot) {
        _specialTile->Apply(slot, LevelBoardController(), nullptr);
    }
    // The block is lifted even when there was no special or slot to apply, so the board need not
    // wait for the timeout. The exchange empties the field, so a block is cancelled once.
    if (const Ref<BoardAnimationDelayedAction> block = std::exchange(_fireAnimation, nullptr)) {
        block->Cancel();
    }
}

void TilePropertyFireworkPad::Reset() {
    _state = FireworkPadState::Ready;
    UpdateAnimationForState();
}

void TilePropertyFireworkPad::UpdateAnimationForState() {
    if (_state != FireworkPadState::Armed) {
        return;
    }
    if (const Ref<Animator> animator = FindAnimator()) {
        animator->SetTrigger("Fire");
    }
}

REGISTER_TILE_KIND(FireworkPad);

} // namespace velmora
