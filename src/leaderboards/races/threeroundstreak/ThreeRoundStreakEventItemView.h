#pragma once

#include "leaderboards/races/RaceEventItemView.h"

namespace velmora {

/// The round streak race's cell in the events tab: the round in play in its colour, and the wins in a row that take it.
class ThreeRoundStreakEventItemView : public RaceEventItemView {
    DESCRIBED(ThreeRoundStreakEventItemView, RaceEventItemView)
public:
    void Configure() override;

protected:
    RaceManager& Race() const override;
    void CreateUserLeaderboardEventMessageIfNeeded(const Ptr<LeaderboardEventMessage>&) override {}
    bool CountsDownWhenCompleted(const LeaderboardEventMessage& event) const override;

private:
    void ConfigureThreeRoundStreakRace(const LeaderboardEventMessage& event, const UserLeaderboardEventMessage* record);

    Ref<FontController> _currentStageText;
    std::vector<Ptr<Theme>> _stageThemes;
};

} // namespace velmora
