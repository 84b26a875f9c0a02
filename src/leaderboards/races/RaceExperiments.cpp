/*
 * Decides which players qualify for the races' experiments. Each race has one shared check of its
 * layout gate and minimum level, and two experiments that split the players who pass it by puzzle
 * engine. The two conditions of a pair are opposites, so a player can qualify for at most one
 * experiment of each race.
 */
#include "config/experiments/ExperimentUtil.h"
#include "config/experiments/Experiments.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerLevel.h"
#include "leaderboards/races/InfiniteEnergyBoostManager.h"
#include "leaderboards/races/RaceGates.h"
#include "leaderboards/races/ThreeRoundStreakManager.h"
#include "leaderboards/races/TotalWinsManager.h"

namespace velmora {

// Who may join the experiments of the races' second iterations, which the races run.

namespace {

// The minimum level itself qualifies: with a minimum of 20, a player at level 20 passes and one at
// 19 does not.
bool QualifiesForTotalWins() {
    return RaceGates::IsTotalWins() && PlayerLevel() >= TotalWinsManager::MinLevel();
}

// This race alone also needs the ExperimentUtil::IsEN check, for both of its experiments.
bool QualifiesForInfiniteEnergyBoost() {
    return RaceGates::IsInfiniteEnergyBoost() && PlayerLevel() >= InfiniteEnergyBoostManager::MinLevel() &&
           ExperimentUtil::IsEN();
}

bool QualifiesForRoundStreak() {
    return RaceGates::IsRoundStreak() && PlayerLevel() >= ThreeRoundStreakManager::MinLevel();
}

} // namespace

bool Experiment798_TotalWinsRaceSecondIterationArctic::IsUserQualified() const {
    return QualifiesForTotalWins() && UserAccount().IsNewPuzzleEngineAndEconomy();
}

bool Experiment799_TotalWinsRaceSecondIterationCandy::IsUserQualified() const {
    return QualifiesForTotalWins() && !UserAccount().IsNewPuzzleEngineAndEconomy();
}

bool Experiment800_InfiniteEnergyBoostSecondIterationArctic::IsUserQualified() const {
    return QualifiesForInfiniteEnergyBoost() && UserAccount().IsNewPuzzleEngineAndEconomy();
}

bool Experiment801_InfiniteEnergyBoostSecondIterationCandy::IsUserQualified() const {
    return QualifiesForInfiniteEnergyBoost() && !UserAccount().IsNewPuzzleEngineAndEconomy();
}

bool Experiment802_ThreeRoundStreakArctic::IsUserQualified() const {
    return QualifiesForRoundStreak() && UserAccount().IsNewPuzzleEngineAndEconomy();
}

bool Experiment803_ThreeRoundStreakCandy::IsUserQualified() const {
    return QualifiesForRoundStreak() && !UserAccount().IsNewPuzzleEngineAndEconomy();
}

} // namespace velmora
