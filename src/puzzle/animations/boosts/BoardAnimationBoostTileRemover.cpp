/*
 * Plays the hammer blow on one slot, without blocking the board, and turns it into a match at the
 * moment the clip calls for it. CreateAndRegister builds the scene objects and hands the animation
 * over with its animator switched off; StartAnimation switches it on and waits for the clip to
 * end. The two Trigger methods are called by the clip in between, and ShouldDestroy turns true
 * only after the wait.
 */
#include "puzzle/animations/boosts/BoardAnimationBoostTileRemover.h"

#include "config/player/PlayerAccount.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/animations/generic/BoardAnimationShake.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/Tile.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"

namespace velmora {

namespace {

constexpr float kDeadline = 10;
constexpr float kShakeDuration = 0.25f;
constexpr float kShakeMagnitude = 1;

} // namespace

void BoardAnimationBoostTileRemover::CreateAndRegister(const Ref<Slot>& slot) {
    const Ref<GameObject> root = GameObject::Create("BoostHammer");
    root->GetTransform()->SetPosition(slot->WorldPosition());
    const Ref<GameObject> hammer = InstantiatePath("puzzle/boosts/BoostHammer");
    hammer->GetTransform()->SetParent(root->GetTransform(), false);
    InstantiatePath("puzzle/game_screen/gameboard_squares/SelectedSlotOverlay", root->GetTransform());
    // The component sits within the hammer's own prefab, so the slot and root are filled in here,
    // before registration. The animator stays off so that the clip cannot strike before
    // StartAnimation.
    const auto animation = hammer->GetComponentInChildren<BoardAnimationBoostTileRemover>(true);
    animation->_slot = slot;
    animation->_rootObject = root;
    if (animation->_animator) {
        animation->_animator->SetEnabled(false);
    }
    GameController::Instance().Animations().AddNonblockingAnimation(animation, false, kDeadline);
}

void BoardAnimationBoostTileRemover::StartAnimation() {
    StartCoroutine(DelayForAnimation());
}

Routine BoardAnimationBoostTileRemover::DelayForAnimation() {
    if (_animator) {
        _animator->SetEnabled(true);
    }
    co_yield WaitForAnimator(_animator);
    _doneAnimating = true;
}

void BoardAnimationBoostTileRemover::Destroy() {
    if (_rootObject) {
        // Removing the root takes both the hammer and the slot overlay with it. The qualifier is
        // needed because a plain Destroy would find this member function instead.
        velmora::Destroy(_rootObject);
    }
}

// The blow goes through the ordinary match path as a match of one slot, with the activation naming
// the boost and its origin. In collapse puzzles an untrapped coloured tile also brings in the
// adjacent tiles the board adds.
void BoardAnimationBoostTileRemover::TriggerDestroyTile() {
    if (!_slot) {
        return;
    }
    const auto match = New<Match>();
    match->Slots.insert(_slot);
    match->activatingSpecial = New<SpecialTileActivation>();
    match->activatingSpecial->bonusType = BonusType::TileRemover;
    match->activatingSpecial->origin = _slot;
    if (PuzzleConfig::IsCollapse() && _slot->HasTileWithProperty(TilePropertyType::Colored) && !_slot->IsTrapped()) {
        GameController::Instance().Board().AddAdjacentTilesToMatch(match);
    }
    GameController::Instance().AddMatchToBoardState(match);
    if (!UserAccount().IsNewPuzzleEngineAndEconomy()) {
        PlayBoardSound("sound/sfx/sfx_firework_hit/sfx_firework_hit.wav", "firework_hit");
    }
}

// Without a slot there is no point to push the tiles away from, so only the camera shake remains.
void BoardAnimationBoostTileRemover::TriggerImpactEffects() {
    GameController& game = GameController::Instance();
    if (_slot) {
        for (const Ref<Slot>& slot : game.Board().SlotsWithTile()) {
            if (const Ref<TileBehaviour> view = slot->GetTile()->tileBehaviour) {
                view->StartHammerDisplacementFrom(_slot->WorldPosition());
            }
        }
    }
    if (const Ref<Camera> camera = game.MainCamera()) {
        game.Animations().AddNonblockingAnimation(
            BoardAnimationShake::Create(camera->GetGameObject(), kShakeDuration, kShakeMagnitude), false, kDeadline);
    }
}

// The slot and root are not listed, since CreateAndRegister supplies them for each blow.
DESCRIBE(BoardAnimationBoostTileRemover) {
    FIELD(_animator);
    HANDLER(TriggerDestroyTile);
    HANDLER(TriggerImpactEffects);
}

} // namespace velmora
