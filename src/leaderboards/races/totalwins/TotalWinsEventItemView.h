#pragma once

#include "leaderboards/races/RaceEventItemView.h"

namespace velmora {

/// The total-wins race's cell in the events tab: the wins that reach the line first.
class TotalWinsEventItemView : public RaceEventItemView {
    DESCRIBED(TotalWinsEventItemView, RaceEventItemView)
public:
    void Configure() override;

protected:
    RaceManager& Race() const override;
    void CreateUserLeaderboardEventMessageIfNeeded(const Ptr<LeaderboardEventMessage>& event) override;
    bool CountsDownWhenCompleted(const LeaderboardEventMessage&) const override { return false; }

private:
    void ConfigureTotalWinsRace(const LeaderboardEventMessage& event, const UserLeaderboardEventMessage* record);
};

} // namespace velmora
