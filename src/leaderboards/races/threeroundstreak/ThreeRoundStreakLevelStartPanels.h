#pragma once

#include "leaderboards/races/RaceLevelStartPanels.h"
#include "leaderboards/races/ThreeRoundStreakManager.h"
#include "leaderboards/views/SmallLeaderboardItemView.h"

namespace velmora {

/// The round streak race's offer in the level-start dialog: to join the next round, or to claim a round won.
class ThreeRoundStreakJoinOrClaimLevelStartPanel
    : public RaceJoinOrClaimPanelOf<ThreeRoundStreakJoinOrClaimLevelStartPanel, ThreeRoundStreakManager> {
    DESCRIBED(ThreeRoundStreakJoinOrClaimLevelStartPanel, RaceJoinOrClaimLevelStartPanel)
public:
    static constexpr const char* kTemplatePath = "events/3roundstreakrace/3RoundStreakRacePromptView";

protected:
    std::function<void(const Ptr<LeaderboardEventMessage>&)> RecordMaker() const override;
    void ShowStart(const LeaderboardEventMessage& event) override;
    bool ShowClaim(const LeaderboardEventMessage& event, const RaceManager::Entries& entries, int index) override;
    bool JoinedViewGoesToLevelStart() const override { return false; }

private:
    void ShowRound(int round);

    Ref<FontController> roundLabel;
};

/// The round's small board in the level-start dialog: the racers of the bucket, and an empty row for each place that
/// nobody holds yet.
class ThreeRoundStreakLeaderboardViewLevelStartPanel
    : public RaceLeaderboardPanelOf<ThreeRoundStreakLeaderboardViewLevelStartPanel, ThreeRoundStreakManager> {
    DESCRIBED(ThreeRoundStreakLeaderboardViewLevelStartPanel, RaceLeaderboardLevelStartPanel)
public:
    static constexpr const char* kTemplatePath = "events/3roundstreakrace/3RoundStreakRaceSmallLeaderboardView";
    static constexpr const char* kRowTemplatePath = "events/3roundstreakrace/3RoundStreakRaceSmallLeaderboardItemView";
    static constexpr const char* kEmptyRowTemplatePath =
        "events/3roundstreakrace/3RoundStreakRaceSmallLeaderboardEmptyItemView";

protected:
    void ShowRace(const LeaderboardEventMessage& event) override;
    void AllRowsMade(const LeaderboardEventMessage& event, int rowCount) override;

private:
    Ref<ThemedObject> themedObject;
    std::vector<Ptr<Theme>> roundThemes;
    Ref<FontController> roundLabel;
};

/// A racer's row on the round's small board: the streak against the wins the round needs.
class ThreeRoundStreakSmallLeaderboardItemView : public SmallLeaderboardItemView {
    DESCRIBED(ThreeRoundStreakSmallLeaderboardItemView, SmallLeaderboardItemView)
public:
    void Configure(const Ptr<ScoreLeaderboardEntry>& entry, const Ptr<LeaderboardEventMessage>& event) override;
};

} // namespace velmora
