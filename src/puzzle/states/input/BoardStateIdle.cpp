/*
 * Ends the move that has just been played and then waits for the next one, or passes the board on
 * when it still has work to do. The first visit only sends the starting board to be resolved;
 * later visits look for a possible move, leave for a reshuffle if they must, schedule the hint,
 * run one update and prepare the move. In UpdateState, pending matches and requested reshuffles
 * leave the state first, and input is taken only when no animation blocks. Work that has to wait
 * for such animations is marked by flags in PrepareForMove and done by DoOncePerVisit.
 */
#include "puzzle/states/input/BoardStateIdle.h"

#include "app/control/VoiceoverManager.h"
#include "config/game/DeveloperSettings.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerSettings.h"
#include "config/player/Tutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/scene/Scene.h"
#include "puzzle/animations/swaps/TileSwapBehaviours.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/boosts/BoostController.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/LevelFlow.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/matching/MatchFinder.h"
#include "puzzle/screen/PuzzleViewController.h"
#include "puzzle/slots/SlotPropertyColorChanger.h"
#include "puzzle/states/SwapDetector.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "puzzle/tiles/active/TilePropertyControl.h"
#include "puzzle/tiles/active/TilePropertyFireworkPad.h"
#include "puzzle/tutorial/Tutorial.h"

namespace velmora {

namespace {

constexpr int kCascadesWorthPraise = 8;

void SetBoostViewsEnabled(bool enabled) {
    if (const auto screen = GameController::Instance().GetPuzzleViewController()) {
        screen->SetBoostViewsEnabled(enabled, false);
    }
}

void ShowVIPTutorial() {
    const auto screen = GameController::Instance().GetPuzzleViewController();
    // Showing the container does not mark the tutorial as completed, so later visits show it again
    // until that is recorded.
    if (screen && screen->VIPTutorialContainer() && !HasCompletedTutorial(Tutorials::VIPInPuzzle)) {
        screen->VIPTutorialContainer()->SetActive(true);
    }
}

/// A game that the level runner plays is the tool's: kept, it would come back as the player's own at the next launch.
void SaveLevel() {
    if (!DeveloperSettings::DEBUG_EDITOR_MODE() && !PuzzleConfig::IsAutoPlay() &&
        GameController::Instance().Flow().IsPlaying()) {
        // The level and the spent boosts are saved under the same conditions, so the two stay in
        // step.
        LevelFlow::Current().SavePuzzleToCache();
        BoostController::Instance().SaveSpentBoosts();
    }
}

/// A tile's view at the root of the scene has lost its slot.
void CleanupStrayTiles() {
    GameController& game = GameController::Instance();
    // A tile may be away from its slot while it is being animated, so the sweep waits until
    // nothing moves.
    if (game.Animations().BoardAnimating() || game.Animations().HasBlockingAnimations()) {
        return;
    }
    for (const Ref<GameObject>& root : Scenes::Active()->Roots()) {
        if (root->Name() != "Tile") {
            continue;
        }
        if (const auto view = root->GetComponent<TileBehaviour>(); view && view->tile) {
            Log::Info(Concat("Deleting Stray Tile, origin: ", view->tile->LastAssignedSlotName));
            Log::Info(GetPath(root->GetTransform()));
        } else {
            Log::Info("Deleting Stray Tile, unknown origin");
        }
        Destroy(root);
    }
}

} // namespace

void BoardStateIdle::EnterState() {
    CloseMove();
    if (!State().initializeOnce) {
        ResolveStartingBoard();
        return;
    }
    // With the goal reached there is no next move to prepare, so no hint, reshuffle or save
    // follows.
    if (Controller().ReachedGoal()) {
        Controller().RecomputeSymbols();
        return;
    }
    // ReshuffleIfStuck reads the suggestion, so the search must come first.
    Controller().FindSuggestedMatch();
    if (ReshuffleIfStuck()) {
        return;
    }
    CountScarceMoves();
    ScheduleHint();
    // Before the first update, which may already leave this state.
    Tutorial::OnTutorialFinish() += Bind(this, &BoardStateIdle::OnTutorialFinish);
    UpdateState();
    // Runs even if the update has just left this state, so a step that needs the state to be
    // current must check for that.
    PrepareForMove();
}

void BoardStateIdle::UpdateState() {
    if (!Controller().CanCurrentlyMakeMoves() || Controller().ReachedGoal()) {
        return;
    }
    if (!State().matches.empty()) {
        State().ignorePostSettleActions = true;
        TransitionToState(BoardStateName::Removing);
        return;
    }
    // The request is left set, because the reshuffling state reads and clears it to tell a
    // requested reshuffle from a stuck board.
    if (GameController::Instance().ReshuffleRequested) {
        TransitionToState(BoardStateName::Reshuffling);
        return;
    }
    CleanupStrayTiles();
    // The setting is read at each update, so turning hints on takes effect during the wait.
    if (_showHintTime && Time::Now() >= *_showHintTime && UserSettings().HintsEnabled()) {
        ShowHint();
    }
    if (!HasBlockingAnimations()) {
        // Comes before automatic play, which needs the suggestion that is found anew here after
        // boosts were added.
        DoOncePerVisit();
        PlayForThePlayer();
        TakeMove();
    }
}

void BoardStateIdle::PlayForThePlayer() {
    // As a player who waits for the board to come to rest would, so that a run plays as the win-rate tools play.
    if (PuzzleConfig::IsAutoPlay() && Controller().IsAtRest()) {
        Controller().GetSwapDetector().Play(Controller().SuggestedMove());
    }
}

void BoardStateIdle::ExitState() {
    EndBlockedAnimation();
    ClearSuggestedMatch();
    Tutorial::OnTutorialFinish() -= Bind(this, &BoardStateIdle::OnTutorialFinish);
}

void BoardStateIdle::OnSwapRefused(const Ref<Slot>& slot1, const Ref<Slot>& slot2) {
    if (slot1->CanBeSwapped()) {
        _blockedAnimation = TileSwapBlockedBehaviour::Create(slot1, slot2);
    }
}

void BoardStateIdle::EndBlockedAnimation() {
    // The field is emptied before the clean-up, so a second call does nothing. Both a new swap
    // attempt and leaving the state end the animation.
    if (const auto animation = std::exchange(_blockedAnimation, nullptr)) {
        animation->CleanUp();
    }
}

void BoardStateIdle::CloseMove() {
    BoardLevelState& state = State();
    // The cascade count must be read before it is reset below. A count of 8 earns the praise, 7
    // does not.
    if (PuzzleConfig::IsGarden() && state.consecutiveMatches >= kCascadesWorthPraise) {
        VoiceoverManager::Instance().PlayVoiceOver(VoiceoverManager::VoiceEvent::Praise);
    }
    state.ignorePostSettleActions = false;
    state.consecutiveMatches = 0;
    state.hasActivatedSpreadables = false;
    Controller().ClearSwappedSlots();
    if (const auto screen = GameController::Instance().GetPuzzleViewController()) {
        screen->HandleIdleStateEntered();
    }
    // Boosts then stay off until DoOncePerVisit turns them on, once no animation blocks.
    if (!Controller().InTutorial()) {
        SetBoostViewsEnabled(false);
    }
}

void BoardStateIdle::ResolveStartingBoard() {
    State().initializeOnce = true;
    State().ignorePostSettleActions = true;
    Controller().GetSwapDetector().Reset();
    UpdateColorChangers(true);
    // These three families send the starting board through Removing, the others straight to
    // Matching.
    const bool fallsFirst = PuzzleConfig::IsCandy() || PuzzleConfig::IsCookie() || PuzzleConfig::IsMocha();
    TransitionToState(fallsFirst ? BoardStateName::Removing : BoardStateName::Matching);
}

bool BoardStateIdle::ReshuffleIfStuck() {
    // A turn normally gets one reshuffle, so a board that cannot be helped does not go round in
    // circles. The exception is a reshuffle that kept a ready match: its cascade may use up the
    // moves, and reshuffleCascaded then allows another, which keeps no ready match and so is the
    // last.
    if (Controller().IsImpossibleGame() || State().suggestedMatch ||
        (State().reshuffledThisTurn && !State().reshuffleCascaded)) {
        return false;
    }
    TransitionToState(BoardStateName::Reshuffling);
    if (State().movesMade == 0) {
        GameController::Instance().Game().MakeEligibleForNewSeed();
    }
    return true;
}

void BoardStateIdle::CountScarceMoves() {
    if (Controller().InTutorial() || State().movesMade < 1) {
        return;
    }
    const int possibleMoves = Board().GetMatchFinder().SuggestedMatchCount();
    // Each comparison adds 1 or 0: with 2 possible moves only twoMatchCount grows, with 3 neither
    // does.
    State().oneMatchCount += possibleMoves == 1;
    State().twoMatchCount += possibleMoves == 2;
}

void BoardStateIdle::PrepareForMove() {
    UpdateColorChangers(false);
    UpdateFireworkControls();
    // Cleared so that DoOncePerVisit does this work again. In a tutorial the boost flag further
    // down keeps its value, and the boost views are left as they are.
    _checkedForBadRecipes = false;
    if (State().vipTickets > 0) {
        ShowVIPTutorial();
    }
    // A gesture that was waiting may have begun a swap already, which a save would keep without counting the move.
    if (IsCurrent()) {
        SaveLevel();
    }
    if (!Controller().InTutorial()) {
        _boostViewsEnabled = false;
        SetBoostViewsEnabled(false);
    }
    // An interrupted fall goes first, and pending boosts are then not applied on this visit.
    if (SettleInterruptedFall()) {
        return;
    }
    _addedPreGameBoosts = BoostController::Instance().ApplyPendingBoosts();
    if (_addedPreGameBoosts) {
        // The suggestion and the hint time were worked out before the boosts were added.
        // DoOncePerVisit finds new ones and saves the level again, once blocking animations have
        // ended.
        ClearSuggestedMatch();
        _showHintTime.reset();
    }
    RefreshCollapseSymbols();
}

bool BoardStateIdle::SettleInterruptedFall() {
    for (const Ref<Slot>& slot : Board().SlotsWithTile()) {
        if (slot->GetTile()->State() == TileState::FallingInterrupted) {
            Log::Warning("Transitioning to Matching state because {0} is in FallingInterrupted state",
                         slot->ToString());
            TransitionToState(BoardStateName::Matching);
            return true;
        }
    }
    return false;
}

void BoardStateIdle::DoOncePerVisit() {
    if (std::exchange(_addedPreGameBoosts, false)) {
        Controller().FindSuggestedMatch();
        ScheduleHint();
        SaveLevel();
        RefreshCollapseSymbols();
    }
    if (!std::exchange(_checkedForBadRecipes, true)) {
        GameController::Instance().Goals().FixBadRecipes();
    }
    if (!std::exchange(_boostViewsEnabled, true)) {
        SetBoostViewsEnabled(true);
    }
}

void BoardStateIdle::UpdateColorChangers(bool immediate) {
    for (const Ref<Slot>& slot : Board().VisibleSlots()) {
        if (const auto changer = slot->Property<SlotPropertyColorChanger>(SlotPropertyType::ColorChanger)) {
            changer->UpdateActiveColor(slot, immediate);
        }
    }
}

void BoardStateIdle::UpdateFireworkControls() {
    std::vector<Ptr<TilePropertyControl>> controls;
    for (const Ptr<Tile>& tile : Board().Tiles()) {
        if (const auto control = tile->PropertyForType<TilePropertyControl>()) {
            controls.push_back(control);
        } else if (const auto pad = tile->PropertyForType<TilePropertyFireworkPad>()) {
            pad->Reset();
        }
    }
    // Pads are reset on every visit, but controls only when all of them are on: with 2 of 3 on,
    // they keep their state for later moves. Without any controls the test is true and the loop
    // does nothing.
    if (std::ranges::all_of(controls, &TilePropertyControl::IsOn)) {
        std::ranges::for_each(controls, &TilePropertyControl::Reset);
    }
}

void BoardStateIdle::RefreshCollapseSymbols() {
    if (PuzzleConfig::IsCollapse()) {
        Controller().RecomputeSymbols();
        UpdateAvalancheComboGlow();
    }
}

void BoardStateIdle::UpdateAvalancheComboGlow() {
    // Reached only through RefreshCollapseSymbols, so both the Collapse and the Avalanche test
    // must hold before a glow is updated.
    if (!PuzzleConfig::IsAvalanche()) {
        return;
    }
    for (const Ref<Slot>& slot : Board().SlotsWithTile()) {
        if (const auto special = slot->TileProperty<TilePropertySpecial>()) {
            special->UpdateAvalancheComboGlow(slot);
        }
    }
}

REGISTER_BOARD_STATE(Idle);

} // namespace velmora
