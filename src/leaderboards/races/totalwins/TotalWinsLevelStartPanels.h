#pragma once

#include "leaderboards/races/RaceLevelStartPanels.h"
#include "leaderboards/races/TotalWinsManager.h"
#include "leaderboards/views/SmallLeaderboardItemView.h"

namespace velmora {

/// The total-wins race's offer in the level-start dialog: to start a race, or to claim a place won.
class TotalWinsJoinOrClaimLevelStartPanel
    : public RaceJoinOrClaimPanelOf<TotalWinsJoinOrClaimLevelStartPanel, TotalWinsManager> {
    DESCRIBED(TotalWinsJoinOrClaimLevelStartPanel, RaceJoinOrClaimLevelStartPanel)
public:
    static constexpr const char* kTemplatePath = "events/totalwinsrace/TotalWinsRacePromptView";

protected:
    std::function<void(const Ptr<LeaderboardEventMessage>&)> RecordMaker() const override;
    /// The last of `themes` is the start's.
    void ShowStart(const LeaderboardEventMessage& event) override;
    bool ShowClaim(const LeaderboardEventMessage& event, const RaceManager::Entries& entries, int index) override;
    bool JoinedViewGoesToLevelStart() const override { return true; }
};

/// The race's standings in the level-start dialog: the first five, with the finish line drawn between those who have
/// finished and those still racing.
class TotalWinsLeaderboardViewLevelStartPanel
    : public RaceLeaderboardPanelOf<TotalWinsLeaderboardViewLevelStartPanel, TotalWinsManager> {
    DESCRIBED(TotalWinsLeaderboardViewLevelStartPanel, RaceLeaderboardLevelStartPanel)
public:
    static constexpr const char* kTemplatePath = "events/totalwinsrace/TotalWinsRaceSmallLeaderboardView";
    static constexpr const char* kRowTemplatePath = "events/totalwinsrace/TotalWinsRaceSmallLeaderboardItemView";

protected:
    void RowMade(const ScoreLeaderboardEntry& entry) override;

private:
    Ref<GameObject> finishLineDivider;
};

/// A racer's row on the standings: the wins against the fifteen that finish.
class TotalWinsSmallLeaderboardItemView : public SmallLeaderboardItemView {
    DESCRIBED(TotalWinsSmallLeaderboardItemView, SmallLeaderboardItemView)
public:
    void Configure(const Ptr<ScoreLeaderboardEntry>& entry, const Ptr<LeaderboardEventMessage>& event) override;
};

} // namespace velmora
