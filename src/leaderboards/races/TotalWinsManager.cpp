/*
 * Runs the total wins race from the game's level hooks: a won level goes through the base's
 * CountWin and, if it counted, is queued for the HUD. There is no hook for a lost level, so a loss
 * leaves the score as it is. Records are made only while the race is enabled, and prizes are given
 * by place to racers who have reached kMaxScore.
 */
#include "leaderboards/races/TotalWinsManager.h"

#include "app/App.h"
#include "app/control/AppSteps.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerAccount.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "game/dialogs/LevelStartPanels.h"
#include "hud/RewardsQueue.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/races/RaceGates.h"
#include "leaderboards/races/RaceLevelStartPanels.h"
#include "leaderboards/races/totalwins/TotalWinsLevelStartPanels.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "puzzle/control/LevelHooks.h"
#include "services/device/DeviceUtils.h"

namespace velmora {

namespace {

Global<TotalWinsManager> instance;

void LevelWon(const LevelResult&) {
    TotalWinsManager::Instance().HandleGameWon();
}

void LevelEnded(const LevelResult&, LevelOutcome) {
    TotalWinsManager::Instance().EnrollInExperiments();
}

// Enrolls only when the flag is false; a call with true does nothing here, and LevelEnded enrolls
// after levels in any case.
void ExperimentsUpdated(bool online) {
    if (!online) {
        TotalWinsManager::Instance().EnrollInExperiments();
    }
}

} // namespace

TotalWinsManager::TotalWinsManager()
    : RaceManager({.groupKey = kGroupKey,
                   .tutorial = Tutorials::TotalWins,
                   .joinOrClaimPanel = &TotalWinsJoinOrClaimLevelStartPanel::Display,
                   .leaderboardPanel = &TotalWinsLeaderboardViewLevelStartPanel::Display}) {}

TotalWinsManager& TotalWinsManager::Instance() {
    return *instance;
}

// Takes the higher of the race's own limit and the general one, so the race can't open before
// leaderboards do.
int TotalWinsManager::MinLevel() {
    return std::max(UserAccount().IsNewPuzzleEngineAndEconomy() ? 45 : 125, LeaderboardManager::MinLevel());
}

bool TotalWinsManager::IsEnabled() const {
    return RaceGates::IsTotalWins();
}

// Returns null when the race is off or MayCreateRecord refuses, so callers must be ready for no
// record.
Ptr<UserLeaderboardEventMessage>
TotalWinsManager::CreateUserLeaderboardEventMessage(const LeaderboardEventMessage& event, int score) {
    if (!IsEnabled() || !MayCreateRecord(event, "Total wins event already exists id={0}")) {
        return nullptr;
    }
    return LeaderboardManager::Instance().CreateUserLeaderboardEventMessage(event, score);
}

void TotalWinsManager::HandleGameWon() {
    // CountWin reports how many wins to show; zero or less queues nothing.
    if (const int wins = CountWin(); wins > 0) {
        Locate<RewardsQueue>().QueueTotalWinsRace(wins);
    }
}

std::vector<Experiment*> TotalWinsManager::Experiments() const {
    return {&Experiment798_TotalWinsRaceSecondIterationArctic::Instance(),
            &Experiment799_TotalWinsRaceSecondIterationCandy::Instance()};
}

bool TotalWinsManager::AutoMarksEndedRaces() const {
    const PortraitMode mode = App::Config().GetPortraitMode();
    // The brackets matter: V1 needs portrait orientation, while V2_99 is enough by itself.
    return (DeviceUtils::IsGamePortraitOrientation() && mode == PortraitMode::V1) || mode == PortraitMode::V2_99;
}

// Judges each place by its own racer's score, so several places can earn prizes on one board. With
// scores of 15, 15 and 9, index 1 gets rankRewards[1], the TotalWins2 box and a key ending in
// "_Rank2", while index 2 gets nothing because 9 is below 15.
std::optional<RaceManager::Prize> TotalWinsManager::PrizeFor(const LeaderboardEventMessage& event,
                                                             const UserLeaderboardEventMessage&, const Entries& entries,
                                                             int index) const {
    if (index < 0 || index >= static_cast<int>(event.rankRewards.size()) ||
        entries[static_cast<size_t>(index)]->score < kMaxScore) {
        return std::nullopt;
    }
    // The event may list more rewards than there are boxes. With four rewards, a finished racer at
    // index 3 still gets the fourth reward, with `None` as its box.
    const EventRewardBoxType box = index < static_cast<int>(PlacingRewardBoxTypes.size())
                                       ? PlacingRewardBoxTypes[static_cast<size_t>(index)]
                                       : EventRewardBoxType::None;
    return Prize{event.rankRewards[static_cast<size_t>(index)], box, Concat(GroupKey(), "_Rank", index + 1)};
}

// Only wins and level ends are hooked, which is what keeps this race free of streaks.
CONTRIBUTE(LevelHooks, 1600, "total wins", {.won = &LevelWon, .ended = &LevelEnded});
CONTRIBUTE(AppSteps, 1600, "total wins", {.enrollInExperiments = &ExperimentsUpdated});

namespace {

using Panels = RaceLevelStartToasters<TotalWinsManager>;

CONTRIBUTE(LevelStartPanels, 200, "total wins claim", {.show = &Panels::Claim});
CONTRIBUTE(LevelStartPanels, 600, "total wins join", {.show = &Panels::Join});
CONTRIBUTE(LevelStartPanels, 900, "total wins progress", {.show = &Panels::Progress});

} // namespace

} // namespace velmora
