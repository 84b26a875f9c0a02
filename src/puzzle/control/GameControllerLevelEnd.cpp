#include "puzzle/control/GameController.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/control/AppController.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "core/extensions/DictionaryExtensions.h"
#include "game/dialogs/LevelCompletion.h"
#include "game/levels/PuzzleManager.h"
#include "leaderboards/LeaderboardManager.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/puzzle/RewardedVideoTrackingMessage.h"
#include "puzzle/boosts/BoostController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/screen/PuzzleView.h"
#include "puzzle/screen/PuzzleViewController.h"

namespace velmora {

namespace {

constexpr float kMovesCountdownDelay = 1.5f;
constexpr float kMovesCountdownTime = 1;

using ScoresById = std::map<int, int>;

LevelOutcome OutcomeOf(const BoardLevelState& state, bool won, bool earlyExit) {
    if (won) {
        return LevelOutcome::Win;
    }
    if (state.movesMade < 1) {
        return LevelOutcome::EarlyExit;
    }
    return earlyExit || state.earlyExit ? LevelOutcome::Quit : LevelOutcome::Loss;
}

ScoresById LeaderboardScores() {
    ScoresById scores;
    for (const auto& [id, entry] : App::User().User()->leaderboardsById) {
        scores[id] = entry ? entry->score : 0;
    }
    return scores;
}

/// 1 when a video was on offer, plus 2 when one was watched.
int VideoState(const RewardedVideoTrackingMessage& video) {
    return (video.Available ? 1 : 0) + (video.WatchCount > 0 ? 2 : 0);
}

void TrackLeaderboardProgress(const Ptr<PuzzleMessage>& puzzle, LevelOutcome outcome, const ScoresById& scoresBefore) {
    const Ptr<UserStateMessage> user = App::User().User();
    for (const auto& [id, stored] : user->leaderboardsById) {
        const Ptr<LeaderboardEventMessage> event = LeaderboardManager::Instance().GetEvent(id);
        if (!event || IsCompleted(*event)) {
            continue;
        }
        const Ptr<UserLeaderboardEventMessage> entry = stored ? stored : New<UserLeaderboardEventMessage>();
        const int before = GetValueOrDefault(scoresBefore, id);
        Tracker::Instance().AddClientEvent(
            "leaderboardProgress", LeaderboardManager::DetermineLeaderboardTypeForTracking(*event), id, entry->bucketID,
            entry->league, puzzle->PuzzleScheduleId(), puzzle->level, static_cast<int>(outcome), entry->score, before,
            entry->score - before, PuzzleManager::Instance().GetAttempts(puzzle), AppConfig::VERSION(), puzzle->id,
            App::User().IsPayer() ? 1 : 0, VideoState(puzzle->PreGameVideoTracking()), puzzle->revision,
            VideoState(puzzle->UpsellVideoTracking()), IsHardLevel(*puzzle) ? 1 : 0, puzzle->PuzzleSetId(),
            puzzle->lteID, puzzle->crashCount, GetValueOrDefault(user->leaderboardHistory, GroupKey(*event)));
    }
}

} // namespace

void GameController::WinGame() {
    if (_game->GameWon) {
        return;
    }
    State().movesLeftAtWin = MovesLeft();
    TriggerPuzzleGameUpdated();
    _game->GameWon = true;
    if (PuzzleConfig::IsAvalanche() && _puzzleViewController && _puzzleViewController->GetPuzzleView()) {
        _puzzleViewController->GetPuzzleView()->AnimateMovesToZero(kMovesCountdownDelay, kMovesCountdownTime);
    }
    PuzzleManager::Instance().DeleteSavedPuzzleFromCache();
}

void GameController::UpdateUserAfterGame(bool won, bool earlyExit) {
    const Ptr<PuzzleMessage> puzzle = _game->puzzle;
    if (!puzzle) {
        return;
    }
    const BoardLevelState& state = State();
    const LevelOutcome outcome = OutcomeOf(state, won, earlyExit);
    PuzzleManager::Instance().FinishGame(puzzle, outcome, state.allItemsUsed,
                                         won ? state.movesLeftAtWin : state.movesLeft);

    const ScoresById scoresBefore = LeaderboardScores();
    LevelHooks::Ended({puzzle, state}, outcome);
    if (!puzzle->IsTeamContestLevel()) {
        TrackLeaderboardProgress(puzzle, outcome, scoresBefore);
    }
    BoostController::Instance().ClearAllBoosts();
    AppController::Instance().SaveNow();
}

void GameController::ShowLevelCompletion() {
    Log::Info("GameController: ShowLevelCompletion()");
    LevelCompletion(*_game).DoLevelCompletion();
    OnLevelComplete().Invoke(ReachedGoal());
}

void GameController::EndGameImmediately() {
    SetGameIsImpossible(true);
    ShowLevelCompletion();
}

} // namespace velmora
