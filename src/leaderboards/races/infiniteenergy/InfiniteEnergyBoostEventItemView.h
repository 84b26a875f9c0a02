#pragma once

#include "leaderboards/races/RaceEventItemView.h"

namespace velmora {

/// The endless-lives race's cell in the events tab: the hour of endless lives that joining gives, the player's place,
/// the time left, and a button that starts the race, enters it or opens its result.
class InfiniteEnergyBoostEventItemView : public RaceEventItemView {
    DESCRIBED(InfiniteEnergyBoostEventItemView, RaceEventItemView)
public:
    void Configure() override;

    /// The button's text key: the start until the player has joined with the joining gift, then as every race whose
    /// result is told by place.
    static std::string ButtonKey(const LeaderboardEventMessage& event, const UserLeaderboardEventMessage* record);

protected:
    RaceManager& Race() const override;
    void CreateUserLeaderboardEventMessageIfNeeded(const Ptr<LeaderboardEventMessage>& event) override;
    bool CountsDownWhenCompleted(const LeaderboardEventMessage&) const override { return false; }
    bool BoardGoesToLevelStart() const override { return true; }

private:
    void ConfigureInfiniteEnergyBoost(const LeaderboardEventMessage& event, const UserLeaderboardEventMessage* record);

    Ref<GameObject> _buttonIconContainer;
};

} // namespace velmora
