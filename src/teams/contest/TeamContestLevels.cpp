/*
 * Supplies the puzzle game with the rules of a contest level and with the tracking of its finished
 * games. Both are contributed as tables of functions that tell a contest level by its positive
 * contest id. The rules draw on the puzzle's own contest fields, on the contest manager and on the
 * attempt saved in the app state. The start routine reports to the backend before the load goes
 * on, and a failure there aborts the load and brings the contest's views back.
 */
#include "teams/contest/TeamContestLevels.h"

#include "app/App.h"
#include "app/backend/ClientEventData.h"
#include "app/backend/Tracker.h"
#include "app/control/ApplicationController.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "app/state/GameState.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "core/routines/CallbackAdapter.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/core/Math.h"
#include "game/levels/LevelReport.h"
#include "game/levels/PuzzleManager.h"
#include "messages/app/AppStateMessage.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/teams/TeamContestMessages.h"
#include "messages/user/UserStateMessage.h"
#include "puzzle/control/LevelKinds.h"
#include "puzzle/control/LevelRules.h"
#include "services/telemetry/Breadcrumbs.h"
#include "services/time/TimeUtils.h"
#include "teams/contest/TeamContestAPI.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/contest/views/TeamContestGamePreviewView.h"
#include "teams/views/TeamCentralView.h"

namespace velmora {
namespace {

/// A contest level that grants no more than this share of its moves counts as hard, or as super hard.
constexpr float kHardContestShare = 0.8f;
constexpr float kSuperHardContestShare = 0.7f;
/// A win brings these coins, whatever the moves left.
constexpr int kContestCoins = 100;
/// A contest's level is worth twice a career level to the team chest.
constexpr int kTeamChestFactor = 2;
/// A saved contest level may be resumed this long after its attempt began.
constexpr int kResumeSeconds = 900;
constexpr int kStartTimeout = 10;
constexpr float kErrorToastDelay = 2;
constexpr int kVersionPosition = 29;

// The share depends on the level's place in the contest, and the moves and both difficulty marks
// are derived from it, so a changed multiplier shifts them together.
float MovesShare(const PuzzleMessage& puzzle) {
    return PuzzleManager::ResourceMultiplierForContestLevel(puzzle.teamContestIndex);
}

// Rounds up, so a fraction of a move goes to the player: a share of 0.75 on 25 moves gives 18.75,
// which becomes 19.
int Moves(const PuzzleMessage& puzzle) {
    return CeilToInt(MovesShare(puzzle) * static_cast<float>(puzzle.resourceAmount));
}

// The two marks overlap: a share of 0.75 is hard alone, while 0.6 passes this test and the super
// hard one too. A caller that needs one grade has to ask for super hard first.
bool IsHard(const PuzzleMessage& puzzle) {
    return MovesShare(puzzle) <= kHardContestShare;
}

bool IsSuperHard(const PuzzleMessage& puzzle) {
    return MovesShare(puzzle) <= kSuperHardContestShare;
}

int Number(const PuzzleMessage& puzzle) {
    return puzzle.teamContestIndex + 1;
}

// These are the flags written on the puzzle itself, whereas the lose dialog asks the contest for
// the flags still pending on the level.
int Flags(const PuzzleMessage& puzzle) {
    return puzzle.teamContestFlags;
}

void WonAtFirstAttempt() {
    ++App::User().User()->teamContestLevelFirstAttemptWins;
}

// Judges by the saved attempt and ignores the saved puzzle. An attempt begun exactly 900 seconds
// ago still resumes, one of 901 does not. Without an attempt, as after the contest ended under the
// player, there is nothing to resume.
bool Resumable(const PuzzleMessage& /*saved*/) {
    const Ptr<ActiveTeamContestLevelAttempt> attempt = App::State()->activeTeamContestAttempt;
    return attempt && TimeUtils::ServerTimeNow() - attempt->startTime <= kResumeSeconds;
}

bool Playable(const PuzzleMessage& puzzle) {
    return TeamContestManager::Instance().CanPlayLevel(puzzle.teamContestIndex);
}

// Hands out the manager's own signal by reference, so listeners hear of contest changes, after
// which the answer of Playable may differ.
Signal<>& Changed() {
    return TeamContestManager::Instance().Updated;
}

/// Announces a contest level's start before the puzzle loads; a failure or a time-out sends the player back to the
/// contest, with a toast.
Routine StartContestLevel(Ptr<PuzzleMessage> puzzle) {
    if (const Ref<TeamCentralView> team = TeamCentralView::CurrentInstance()) {
        team->HideDialog();
    }
    TeamContestGamePreviewView::DismissAll();
    const auto adapter = New<CallbackAdapter>(kStartTimeout);
    // Starting a level marks the nudges received so far as dealt with, so the nudge dialog does
    // not come up for them later; false records that the player did not see it.
    TeamContestManager::Instance().UpdateNudgeDialogCount(false);
    TeamContestAPI::Instance().Update(
        puzzle->teamContestID, puzzle->teamContestIndex, "start", "", "", "", "", [adapter] { adapter->OnSuccess(); },
        [adapter](std::string error) { adapter->OnFailure(std::move(error)); });
    // Waits until one of the two callbacks settles the adapter or its time runs out. Both
    // callbacks hold the adapter, so a late answer still has a valid object to reach.
    co_yield adapter;
    if (adapter->Success()) {
        co_return;
    }
    const std::string error = adapter->ErrorString();
    // The load is stopped before the contest's views return, since the level must not open over
    // them once its start has failed.
    ApplicationController::Instance().AbortGameLoad();
    TeamCentralView::Present(TeamCentralTab::Contest);
    TeamContestGamePreviewView::Present(puzzle->teamContestIndex);
    std::string toast = Localize("TEAM:NETWORK_ERROR");
    // Adds the leading code of the error to the toast: a text such as "-1 no route" yields "
    // (-1)". With no space in it the whole error is shown, and an error with another beginning
    // adds nothing.
    if (error.starts_with('-') || error.starts_with('1')) {
        toast += Concat(" (", error.substr(0, error.find(' ')), ")");
    }
    CoroutineHelper::DoAfterDelay(kErrorToastDelay, [toast](bool) { ToastManager::PresentWarning(toast); });
    ClientEventData event(error, puzzle->teamContestID, puzzle->teamContestIndex);
    Locate<Tracker>().AddClientEvent("contest_error",
                                     event.Set(kVersionPosition, AppConfig::VERSION()).SetNotes("start"));
    Log::Error(error);
    Breadcrumbs::ReportError("TeamContestStartGame: " + error);
}

// Runs at the end of ordinary levels too, hence the test for a contest level before the event is
// built.
void TrackContestGame(const LevelReport& report, const AppBoardLevelState& /*board*/) {
    const PuzzleMessage& puzzle = report.Puzzle();
    if (!IsTeamContestLevel(puzzle)) {
        return;
    }
    ClientEventData event(puzzle.teamContestID, puzzle.teamContestIndex, puzzle.teamContestFlags,
                          IsWin(report.Outcome()) ? 1 : 0, report.ExtraMoves(), report.OtherItems(), report.MovesLeft(),
                          puzzle.id, puzzle.revision, LevelReport::Payer(), report.GameTime(), report.Price(),
                          ResourceAmount(puzzle));
    Locate<Tracker>().AddClientEvent("contest_game", std::as_const(event.Set(30, GameState::Version())));
}

} // namespace

bool IsTeamContestLevel(const PuzzleMessage& puzzle) {
    return puzzle.teamContestID > 0;
}

CONTRIBUTE(LevelKinds, 100, "team contest",
           {.applies = &IsTeamContestLevel,
            .apartFromCareer = true,
            .costsEnergy = false,
            .confirmsEveryExit = true,
            .noVideoReason = "TeamContest",
            .moves = &Moves,
            .hard = &IsHard,
            .superHard = &IsSuperHard,
            .number = &Number,
            .teamChestFactor = kTeamChestFactor,
            .coins = kContestCoins,
            .wonFlags = &Flags,
            .winTrigger = "PlayYouWin_TeamContest",
            .wonAtFirstAttempt = &WonAtFirstAttempt,
            .resumable = &Resumable,
            .playable = &Playable,
            .changed = &Changed,
            .starting = &StartContestLevel});

// After the game's own summary and the features' reports that come before it.
CONTRIBUTE(LevelReportEvents, 300, "team contest", {.track = &TrackContestGame});

} // namespace velmora
