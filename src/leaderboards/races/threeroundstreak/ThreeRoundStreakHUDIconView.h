#pragma once

#include "hud/RewardsQueue.h"
#include "leaderboards/races/RaceDialogs.h"
#include "leaderboards/races/RaceHUDIconView.h"

namespace velmora {

class ThreeRoundStreakInfoView;
class ThreeRoundStreakManager;

/// The first look at the round streak race at home.
class ThreeRoundStreakFTUEView : public RaceFTUEView {
    DESCRIBED(ThreeRoundStreakFTUEView, RaceFTUEView)
public:
    static constexpr const char* kTemplatePath = "events/3roundstreakrace/3RoundStreakRaceFTUEView";
};

/// The round streak race's parts that its icon needs.
struct ThreeRoundStreakIconParts : RaceIconParts<ThreeRoundStreakManager, ThreeRoundStreakFTUEView,
                                                 ThreeRoundStreakInfoView, RewardsQueue::Kind::ThreeWinStreakRace> {
    static void MakeRecord(const LeaderboardEventMessage& event);
};

/// The round streak race's icon at home: a balloon with the player's place in the round and the round's time.
class ThreeRoundStreakHUDIconView : public RaceHUDIcon<ThreeRoundStreakHUDIconView, ThreeRoundStreakIconParts> {
    DESCRIBED(ThreeRoundStreakHUDIconView, RaceHUDIconView)
public:
    static constexpr const char* kTemplatePath = "events/3roundstreakrace/3RoundStreakRaceHUDIcon";

protected:
    JoinedTimer TimerOfCompletedRace(int rank, const UserLeaderboardEventMessage& record) const override;
    void FlyInLanded(const UserLeaderboardEventMessage& record) override;
};

} // namespace velmora
