#pragma once

#include "leaderboards/races/RaceDialogs.h"
#include "leaderboards/races/RaceHUDIconView.h"

namespace velmora {

/// The round streak race's icon at home: a balloon with the player's place in the round and the round's time.
class ThreeRoundStreakHUDIconView : public RaceHUDIconView {
    DESCRIBED(ThreeRoundStreakHUDIconView, RaceHUDIconView)
public:
    static constexpr const char* kTemplatePath = "events/3roundstreakrace/3RoundStreakRaceHUDIcon";

    /// The icon on the HUD, while there is one.
    static Ref<ThreeRoundStreakHUDIconView> Shown();

protected:
    void Awake() override;
    RaceManager& Race() const override;
    void HideTutorialOverlay() override;
    void PresentInfo(const Action<>& closed) override;
    void CreateRecord(const Ptr<LeaderboardEventMessage>& event, bool onlyWhenMissing) override;
    bool RecordsHoldOnlyRunningEvents() const override { return false; }
    JoinedTimer TimerOfCompletedRace(int rank, const UserLeaderboardEventMessage& record) const override;
    int QueuedWins() const override;
    void ClearQueuedWins() override;
    bool FlyInLanded(const UserLeaderboardEventMessage& record) override;
};

/// The first look at the round streak race at home.
class ThreeRoundStreakFTUEView : public RaceFTUEView {
    DESCRIBED(ThreeRoundStreakFTUEView, RaceFTUEView)
public:
    static constexpr const char* kTemplatePath = "events/3roundstreakrace/3RoundStreakRaceFTUEView";
};

} // namespace velmora
