#pragma once

#include "hud/RewardsQueue.h"
#include "leaderboards/races/RaceDialogs.h"
#include "leaderboards/races/RaceHUDIconView.h"

namespace velmora {

class TotalWinsInfoView;
class TotalWinsManager;

/// The first look at the total-wins race at home.
class TotalWinsFTUEView : public RaceFTUEView {
    DESCRIBED(TotalWinsFTUEView, RaceFTUEView)
public:
    static constexpr const char* kTemplatePath = "events/totalwinsrace/TotalWinsRaceFTUEView";
};

/// The total-wins race's parts that its icon needs. Its record goes once its end has been seen, so a record holds the
/// icon only while its race runs.
struct TotalWinsIconParts
    : RaceIconParts<TotalWinsManager, TotalWinsFTUEView, TotalWinsInfoView, RewardsQueue::Kind::TotalWinsRace,
                    RaceIconRules{.recordsHoldOnlyRunningEvents = true}> {
    static void MakeRecord(const LeaderboardEventMessage& event);
};

/// The total-wins race's icon at home: a mower with the player's place and the race's time, and a word bubble that
/// counts down the last few wins to the line.
class TotalWinsHUDIconView : public RaceHUDIcon<TotalWinsHUDIconView, TotalWinsIconParts> {
    DESCRIBED(TotalWinsHUDIconView, RaceHUDIconView)
public:
    static constexpr const char* kTemplatePath = "events/totalwinsrace/TotalWinsRaceHUDIcon";

protected:
    JoinedTimer TimerOfCompletedRace(int rank, const UserLeaderboardEventMessage& record) const override;
    void FlyInLanded(const UserLeaderboardEventMessage& record) override;

private:
    static constexpr const char* ShowHash = "ViewShouldShow";
    static constexpr const char* HideHash = "ViewShouldHide";

    Routine HideMessageSoon();

    Ref<Animator> _messageAnimator;
    Ref<FontController> _messageText;
};

} // namespace velmora
