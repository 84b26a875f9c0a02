/*
 * Runs the three-round win streak race from the game's level hooks. A win goes through the base's
 * CountWin and is queued for the HUD, while a loss or an early exit sets the score of each
 * unfinished race back to zero. The round index is kept in the record's `league` field, and the
 * winning score, the reward box and the prize are looked up by it. A record should therefore be
 * made through this manager, which stamps the round on it. Experiments are enrolled again after
 * levels and whenever the app step asks.
 */
#include "leaderboards/races/ThreeRoundStreakManager.h"

#include "app/App.h"
#include "app/control/AppSteps.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerAccount.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "game/dialogs/LevelStartPanels.h"
#include "hud/RewardsQueue.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/races/RaceGates.h"
#include "leaderboards/races/RaceLevelStartPanels.h"
#include "leaderboards/races/threeroundstreak/ThreeRoundStreakLevelStartPanels.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/user/SavedFields.h"
#include "puzzle/control/LevelHooks.h"
#include "services/device/DeviceUtils.h"

namespace velmora {

namespace {

Global<ThreeRoundStreakManager> instance;

// Keeps a round index inside the tables, so that a stray value still reads a real row: -1 reads
// row 0 and 5 reads row 2.
int RoundRow(int round) {
    return std::clamp(round, 0, static_cast<int>(ThreeRoundStreakManager::kMaxScores.size()) - 1);
}

void LevelWon(const LevelResult&) {
    ThreeRoundStreakManager::Instance().HandleGameWon();
}

void LevelLost(const LevelResult&) {
    ThreeRoundStreakManager::Instance().HandleGameLost();
}

void LevelEnded(const LevelResult&, LevelOutcome) {
    ThreeRoundStreakManager::Instance().EnrollInExperiments();
}

// Enrolls whatever the flag says, unlike the total wins race, which enrolls only when it is false.
void ExperimentsUpdated(bool) {
    ThreeRoundStreakManager::Instance().EnrollInExperiments();
}

} // namespace

ThreeRoundStreakManager::ThreeRoundStreakManager()
    : RaceManager({.groupKey = kGroupKey,
                   .tutorial = Tutorials::ThreeRoundStreak,
                   .joinOrClaimPanel = &ThreeRoundStreakJoinOrClaimLevelStartPanel::Display,
                   .leaderboardPanel = &ThreeRoundStreakLeaderboardViewLevelStartPanel::Display}) {}

ThreeRoundStreakManager& ThreeRoundStreakManager::Instance() {
    return *instance;
}

// The stricter limit wins: on the new engine, a general leaderboard minimum of 60 would beat the
// 45 here, and one of 30 would not.
int ThreeRoundStreakManager::MinLevel() {
    return std::max(UserAccount().IsNewPuzzleEngineAndEconomy() ? 45 : 125, LeaderboardManager::MinLevel());
}

int ThreeRoundStreakManager::GetMaxScore(int round) {
    return kMaxScores[static_cast<size_t>(RoundRow(round))];
}

int ThreeRoundStreakManager::GetMaxRacers(int round) {
    return kRacersPerRound[static_cast<size_t>(RoundRow(round))];
}

// Tests the range instead of clamping, so an unknown round gets no box: round 3 gives `None` here,
// though GetMaxScore(3) still gives 7.
EventRewardBoxType ThreeRoundStreakManager::GetRewardBoxType(int round) {
    return round >= 0 && round < static_cast<int>(PlacingRewardBoxTypes.size())
               ? PlacingRewardBoxTypes[static_cast<size_t>(round)]
               : EventRewardBoxType::None;
}

bool ThreeRoundStreakManager::IsEnabled() const {
    return RaceGates::IsRoundStreak();
}

// Without a record the first round's goal applies, which is 3 wins.
int ThreeRoundStreakManager::MaxScore(const UserLeaderboardEventMessage* record) const {
    return GetMaxScore(record ? record->league : 0);
}

Ptr<UserLeaderboardEventMessage>
ThreeRoundStreakManager::CreateUserLeaderboardEventMessage(const LeaderboardEventMessage& event, int score,
                                                           int roundIndex) {
    // The race's gate is tested first, so MayCreateRecord is not asked while the race is off.
    if (!IsEnabled() || !MayCreateRecord(event, "ThreeRoundStreak wins event already exists id={0}")) {
        return nullptr;
    }
    // The round is saved for the user under the group's key before the record is requested, so it
    // stays saved even when no record comes back.
    kSavedLeagueLookup.Of(LeaderboardManager::User())[std::string(GroupKey())] = roundIndex;
    const Ptr<UserLeaderboardEventMessage> record =
        LeaderboardManager::Instance().CreateUserLeaderboardEventMessage(event, score);
    // The created record doesn't get the round through the call above, so it is set here; MaxScore
    // and PrizeFor both read it from `league`.
    if (record) {
        record->league = roundIndex;
    }
    return record;
}

void ThreeRoundStreakManager::HandleGameWon() {
    // A count of zero or less queues nothing.
    if (const int wins = CountWin(); wins > 0) {
        Locate<RewardsQueue>().QueueThreeWinStreakRace(wins);
    }
}

void ThreeRoundStreakManager::HandleGameLost() {
    if (!IsEnabled()) {
        return;
    }
    for (const Ptr<LeaderboardEventMessage>& event : ActiveRaces()) {
        // A completed race keeps its final score, since a later loss must not undo a result that
        // already stands.
        if (LeaderboardEvent::IsCompleted(*event)) {
            continue;
        }
        if (const Ptr<UserLeaderboardEventMessage> record = Record(*event)) {
            // The score is reset before the board is told, so that TellBoard is handed the record
            // with the broken streak.
            record->score = 0;
            TellBoard(*record);
        }
        // Runs for each unfinished race, with or without a record, so that wins queued before the
        // loss don't outlast the streak.
        Locate<RewardsQueue>().ClearThreeWinStreakRace();
    }
}

std::vector<Experiment*> ThreeRoundStreakManager::Experiments() const {
    return {&Experiment802_ThreeRoundStreakArctic::Instance(), &Experiment803_ThreeRoundStreakCandy::Instance()};
}

// Both modes count only in portrait here; the total wins race accepts V2_99 in any orientation.
bool ThreeRoundStreakManager::AutoMarksEndedRaces() const {
    const PortraitMode mode = App::Config().GetPortraitMode();
    return DeviceUtils::IsGamePortraitOrientation() && (mode == PortraitMode::V1 || mode == PortraitMode::V2_99);
}

// Only the leader can win, and the reward is picked by round rather than by place. For round 1
// with a leader on 5 wins, index 0 gets rankRewards[1], the ThreeRoundStreak2 box and a key ending
// in "_Round1_Rank1"; index 1 gets nothing.
std::optional<RaceManager::Prize> ThreeRoundStreakManager::PrizeFor(const LeaderboardEventMessage& event,
                                                                    const UserLeaderboardEventMessage& record,
                                                                    const Entries& entries, int index) const {
    const int round = record.league;
    // The test for an empty board must come first, because entries[0] is read in the same
    // expression. GetMaxScore clamps the round, so it can be called before the round's own range
    // is tested below.
    const bool won = !entries.empty() && index == 0 && entries[0]->score >= GetMaxScore(round);
    if (!won || round < 0 || round >= static_cast<int>(event.rankRewards.size())) {
        return std::nullopt;
    }
    return Prize{event.rankRewards[static_cast<size_t>(round)], GetRewardBoxType(round),
                 Concat(GroupKey(), "_Round", round, "_Rank", index + 1)};
}

CONTRIBUTE(LevelHooks, 1800, "three round streak",
           {.won = &LevelWon, .lost = &LevelLost, .exitedEarly = &LevelLost, .ended = &LevelEnded});
CONTRIBUTE(AppSteps, 1800, "three round streak", {.enrollInExperiments = &ExperimentsUpdated});

namespace {

using Panels = RaceLevelStartToasters<ThreeRoundStreakManager>;

CONTRIBUTE(LevelStartPanels, 300, "three round streak claim", {.show = &Panels::Claim});
CONTRIBUTE(LevelStartPanels, 700, "three round streak join", {.show = &Panels::Join});
CONTRIBUTE(LevelStartPanels, 1000, "three round streak progress", {.show = &Panels::Progress});

} // namespace

} // namespace velmora
