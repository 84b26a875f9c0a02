/*
 * Runs the race whose points come from tiles that rainbows clear. The points gather in the level's
 * own board state during play and are added to the race score only when the level is won. The
 * general flow of a race is in RaceManager, which gets its panels and tutorial through the
 * constructor and this race's differences through the overridden methods. The free functions,
 * registered by the CONTRIBUTE lines, tie the manager to level ends, board events, warnings and
 * saved levels.
 */
#include "leaderboards/races/InfiniteEnergyBoostManager.h"

#include "app/App.h"
#include "app/control/AppController.h"
#include "app/control/AppSteps.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerAccount.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "engine/canvas/RectTransform.h"
#include "game/dialogs/LevelStartPanels.h"
#include "game/dialogs/warnings/CurrencyLoseWarnings.h"
#include "game/levels/SavedLevelChecks.h"
#include "hud/RewardsQueue.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/races/InfiniteEnergyBoostPuzzleCounter.h"
#include "leaderboards/races/RaceGates.h"
#include "leaderboards/races/RaceLevelStartPanels.h"
#include "leaderboards/races/infiniteenergy/InfiniteEnergyBoostPanels.h"
#include "leaderboards/views/PlayerOnBoard.h"
#include "messages/events/RewardMessages.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/BoardProgress.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/control/LevelKinds.h"
#include "puzzle/screen/PuzzleView.h"
#include "puzzle/screen/PuzzleViewController.h"
#include "rewards/EventRewardView.h"
#include "rewards/Rewards.h"
#include "services/assets/PrefabLoader.h"
#include "services/device/DeviceUtils.h"

namespace velmora {

using namespace LeaderboardEvent;

namespace {

constexpr int kNewEngineMinLevel = 55;
constexpr int kOldEngineMinLevel = 130;

Global<InfiniteEnergyBoostManager> instance;

void LevelWon(const LevelResult& result) {
    InfiniteEnergyBoostManager::Instance().HandleGameWon(result.board.infiniteEnergyBoostScore);
}

// Runs for every outcome, unlike LevelWon, and touches no points.
void LevelEnded(const LevelResult&, LevelOutcome) {
    InfiniteEnergyBoostManager::Instance().EnrollInExperiments();
}

void ExperimentsUpdated(bool online) {
    if (!online) {
        InfiniteEnergyBoostManager::Instance().EnrollInExperiments();
    }
}

/// Outside team contests, what a rainbow clears counts for the race the player is in.
void RainbowCleared(const Ref<Transform>& place, int tiles) {
    // Needs a level in play, as the puzzle is dereferenced. The tile count is tested first, so a
    // rainbow that cleared nothing skips the other lookups.
    InfiniteEnergyBoostManager& boost = InfiniteEnergyBoostManager::Instance();
    if (tiles > 0 && !LevelKinds::ApartFromCareer(*GameController::Instance().Puzzle()) &&
        boost.FindActiveUserEvent()) {
        boost.AwardScoreAndSpawnPuzzleCounter(place, tiles);
    }
}

// The amount at stake is what the level's board holds: these points are not in the race score yet,
// because HandleGameWon adds them only on a win.
ForfeitedCurrency ForfeitedScore(const LevelResult& level) {
    return {level.board.infiniteEnergyBoostScore, InfiniteEnergyBoostManager::CurrencyIconResourcePath,
            "MULTI_WARNING_UPSELL:INF_ENERGY_BOOST_RAINBOW", "MULTI_WARNING_UPSELL:INF_ENERGY_BOOST_RAINBOW"};
}

/// A saved level keeps its race points only while the player is still in a running race.
void CleanSavedLevel(PuzzleMessage&, AppBoardLevelState& state) {
    // HandleGameWon does not ask which race the points were earned in, so points left in an old
    // save could otherwise be paid into a later race. With the feature off the lookup finds
    // nothing either, and the points are cleared.
    if (!InfiniteEnergyBoostManager::Instance().FindActiveUserEvent()) {
        state.infiniteEnergyBoostScore = 0;
    }
}

} // namespace

// The base class gets this race's group key, tutorial and panel functions here and calls the
// panels through these pointers.
InfiniteEnergyBoostManager::InfiniteEnergyBoostManager()
    : RaceManager({.groupKey = kGroupKey,
                   .tutorial = Tutorials::InfiniteEnergyBoost,
                   .joinOrClaimPanel = &InfiniteEnergyBoostJoinOrClaimLevelStartPanel::Display,
                   .leaderboardPanel = &InfiniteEnergyBoostViewLevelStartPanel::Display}) {}

InfiniteEnergyBoostManager& InfiniteEnergyBoostManager::Instance() {
    return *instance;
}

// The higher of the two limits holds. If the boards in general opened at 60, a new-engine player
// would need level 60 rather than 55, and an old-engine player still 130.
int InfiniteEnergyBoostManager::MinLevel() {
    return std::max(UserAccount().IsNewPuzzleEngineAndEconomy() ? kNewEngineMinLevel : kOldEngineMinLevel,
                    LeaderboardManager::MinLevel());
}

bool InfiniteEnergyBoostManager::IsEnabled() const {
    return RaceGates::IsInfiniteEnergyBoost();
}

void InfiniteEnergyBoostManager::HandleGameWon(int score) {
    if (!IsEnabled()) {
        return;
    }
    for (const Ptr<LeaderboardEventMessage>& event : ActiveRaces()) {
        // Only races where the player has a bucket take points. If several run at once, each gets
        // the full score, not a share.
        if (const Ptr<UserLeaderboardEventMessage> record = UserEvent(*event); record && record->bucketID > 0) {
            SetScore(*event, Score(*event) + score);
        }
    }
    // Queued once for the win, outside the loop, so the number of races does not multiply what is
    // shown. A win without points queues nothing.
    if (score >= 1) {
        Locate<RewardsQueue>().QueueInfiniteEnergyScore(score);
    }
}

// Gives the first running race that the player has joined and neither completed nor seen to its
// end. It answers null while the feature is off, so callers need no check of their own.
Ptr<UserLeaderboardEventMessage> InfiniteEnergyBoostManager::FindActiveUserEvent() const {
    if (!IsEnabled()) {
        return nullptr;
    }
    for (const Ptr<LeaderboardEventMessage>& event : ActiveRaces()) {
        const Ptr<UserLeaderboardEventMessage> record = UserEvent(*event);
        if (record && record->bucketID > 0 && !IsCompleted(*event) && !record->seenCompleteFlow) {
            return record;
        }
    }
    return nullptr;
}

void InfiniteEnergyBoostManager::AwardScoreAndSpawnPuzzleCounter(const Ref<Transform>& spawnTransform, int count) {
    if (!IsEnabled()) {
        return;
    }
    GameController& game = GameController::Instance();
    // The points are counted before the view is looked up. If the screen, its view or the fly
    // target is missing, only the counter is lost, not the score.
    game.AddInfiniteEnergyBoostScore(count);
    const Ptr<PuzzleViewController> screen = game.GetPuzzleViewController();
    const Ref<PuzzleView> view = screen ? screen->GetPuzzleView() : nullptr;
    const Ref<RectTransform> target = view ? view->InfiniteEnergyBoostFlyTarget() : nullptr;
    if (!target) {
        return;
    }
    const Ref<GameObject> made =
        PrefabLoader::InstantiateOnObject(target->GetGameObject(), InfiniteEnergyBoostPuzzleCounter::kTemplate);
    // The template may fail to load or lack the component, so both are tested before the counter
    // is started from the rainbow's place.
    if (const Ref<InfiniteEnergyBoostPuzzleCounter> counter =
            made ? made->GetComponent<InfiniteEnergyBoostPuzzleCounter>() : nullptr) {
        counter->Initialize(spawnTransform, count);
    }
}

// Wraps the shared creation of the record so that the qualify gift survives it. Returns null when
// the feature is off, when MayCreateRecord refuses, or when the manager makes no record.
Ptr<UserLeaderboardEventMessage>
InfiniteEnergyBoostManager::CreateUserLeaderboardEventMessage(const LeaderboardEventMessage& e, int score) {
    if (!IsEnabled() || !MayCreateRecord(e, "Infinite Energy Boost event already exists id={0}")) {
        return nullptr;
    }
    const Ptr<UserLeaderboardEventMessage> existing = UserEvent(e);
    // Read before the new record is made and written to it afterwards; otherwise a player who
    // already had the gift would look as if it were still due.
    const bool receivedQualifyGift = existing && existing->receivedQualifyGift;
    const Ptr<UserLeaderboardEventMessage> record =
        LeaderboardManager::Instance().CreateUserLeaderboardEventMessage(e, score);
    if (record) {
        record->receivedQualifyGift = receivedQualifyGift;
    }
    return record;
}

// These point to the experiments' own shared instances, so the caller must not delete them.
std::vector<Experiment*> InfiniteEnergyBoostManager::Experiments() const {
    return {&Experiment800_InfiniteEnergyBoostSecondIterationArctic::Instance(),
            &Experiment801_InfiniteEnergyBoostSecondIterationCandy::Instance()};
}

// V1 counts only when the game is in portrait, while V2_99 counts in either orientation.
bool InfiniteEnergyBoostManager::AutoMarksEndedRaces() const {
    const PortraitMode mode = App::Config().GetPortraitMode();
    return (DeviceUtils::IsGamePortraitOrientation() && mode == PortraitMode::V1) || mode == PortraitMode::V2_99;
}

// The prize depends on the place alone, so the record and the entries go unused. The index counts
// from 0: index 0 takes the first rank reward and a key ending in "_Rank1". An index outside the
// rewards gives no prize.
std::optional<RaceManager::Prize> InfiniteEnergyBoostManager::PrizeFor(const LeaderboardEventMessage& event,
                                                                       const UserLeaderboardEventMessage&,
                                                                       const Entries&, int index) const {
    if (index < 0 || index >= std::ssize(event.rankRewards)) {
        return std::nullopt;
    }
    // There may be more rewards than box types. With three box types, index 3 would still get its
    // reward, but with the box type None.
    const EventRewardBoxType box =
        index < std::ssize(PlacingRewardBoxTypes) ? PlacingRewardBoxTypes[index] : EventRewardBoxType::None;
    return Prize{event.rankRewards[index], box, Concat(kGroupKey, "_Rank", index + 1)};
}

bool InfiniteEnergyBoostManager::ShowJoinLevelStartToasterIfNeeded(const Ref<GameObject>& container) {
    const PortraitMode mode = App::Config().GetPortraitMode();
    // Relies on the order of the PortraitMode values: in portrait, every mode from V1 up to but
    // not including V2_99 shows no join toaster here. False tells the caller that nothing was
    // shown.
    if (DeviceUtils::IsGamePortraitOrientation() && mode >= PortraitMode::V1 && mode < PortraitMode::V2_99) {
        return false;
    }
    return RaceManager::ShowJoinLevelStartToasterIfNeeded(container);
}

// Won pays the points out, and ended only enrols in the experiments, so neither relies on the
// other having run.
CONTRIBUTE(LevelHooks, 1700, "infinite energy boost", {.won = &LevelWon, .ended = &LevelEnded});

CONTRIBUTE(AppSteps, 1700, "infinite energy boost", {.enrollInExperiments = &ExperimentsUpdated});

// Rainbow clears are what feeds the level's points here; without this entry there would be nothing
// for LevelWon to pay out.
CONTRIBUTE(BoardProgress, 200, "infinite energy boost", {.rainbowCleared = &RainbowCleared});

CONTRIBUTE(CurrencyLoseWarnings, 300, "infinite energy boost", {.forfeited = &ForfeitedScore});

namespace {

using Panels = RaceLevelStartToasters<InfiniteEnergyBoostManager>;

// Claim, join and progress are three entries, not one, so each has its own number among the level
// start panels.
CONTRIBUTE(LevelStartPanels, 100, "infinite energy boost claim", {.show = &Panels::Claim});
CONTRIBUTE(LevelStartPanels, 500, "infinite energy boost join", {.show = &Panels::Join});
CONTRIBUTE(LevelStartPanels, 800, "infinite energy boost progress", {.show = &Panels::Progress});

} // namespace

// CleanSavedLevel returns nothing: it edits the saved state in place and cannot turn the level
// down.
CONTRIBUTE(SavedLevelChecks, 400, "infinite energy boost", {.clean = &CleanSavedLevel});

} // namespace velmora
