#pragma once

#include "hud/RewardsQueue.h"
#include "leaderboards/races/RaceDialogs.h"
#include "leaderboards/races/RaceHUDIconView.h"

namespace velmora {

class InfiniteEnergyBoostInfoView;
class InfiniteEnergyBoostManager;

/// The tutorial over the HUD that points at the race's icon.
class InfiniteEnergyBoostFTUEView : public RaceFTUEView {
    DESCRIBED(InfiniteEnergyBoostFTUEView, RaceFTUEView)
public:
    static constexpr const char* kTemplatePath = "events/infenergyboostlb/InfEnergyBoostLBFTUEView";
};

/// The endless-lives race's parts that its icon needs. The race ends by time alone, so the icon keeps it to the end,
/// and a running race holds the icon even after its end has been seen; the intro makes the record anew, keeping its
/// joining gift.
struct InfiniteEnergyBoostIconParts
    : RaceIconParts<InfiniteEnergyBoostManager, InfiniteEnergyBoostFTUEView, InfiniteEnergyBoostInfoView,
                    RewardsQueue::Kind::InfiniteEnergyScore,
                    RaceIconRules{.seenRecordsHoldRunningEvents = true,
                                  .letsGoWhenJoinCloses = false,
                                  .keepsUnjoinedRecord = false}> {
    static void MakeRecord(const LeaderboardEventMessage& event);
};

/// The home's icon of the endless-lives race: the player's place and the time left, "Start" before joining and "Open"
/// for a race the player has won, with the score that flies in after a level.
class InfiniteEnergyBoostHUDIconView
    : public RaceHUDIcon<InfiniteEnergyBoostHUDIconView, InfiniteEnergyBoostIconParts> {
    DESCRIBED(InfiniteEnergyBoostHUDIconView, RaceHUDIconView)
public:
    static constexpr const char* kTemplate = "events/infenergyboostlb/InfEnergyBoostLBHUDIcon";

protected:
    JoinedTimer TimerOfCompletedRace(int rank, const UserLeaderboardEventMessage& record) const override;
    void FlyInLanded(const UserLeaderboardEventMessage& record) override;
};

} // namespace velmora
