#pragma once

#include "leaderboards/races/RaceDialogs.h"
#include "leaderboards/races/RaceHUDIconView.h"

namespace velmora {

/// The total-wins race's icon at home: a mower with the player's place and the race's time, and a word bubble that
/// counts down the last few wins to the line.
class TotalWinsHUDIconView : public RaceHUDIconView {
    DESCRIBED(TotalWinsHUDIconView, RaceHUDIconView)
public:
    static constexpr const char* kTemplatePath = "events/totalwinsrace/TotalWinsRaceHUDIcon";

    /// The icon on the HUD, while there is one.
    static Ref<TotalWinsHUDIconView> Shown();

protected:
    void Awake() override;
    RaceManager& Race() const override;
    void HideTutorialOverlay() override;
    void PresentInfo(const Action<>& closed) override;
    void CreateRecord(const Ptr<LeaderboardEventMessage>& event, bool onlyWhenMissing) override;
    bool RecordsHoldOnlyRunningEvents() const override { return true; }
    JoinedTimer TimerOfCompletedRace(int rank, const UserLeaderboardEventMessage& record) const override;
    int QueuedWins() const override;
    void ClearQueuedWins() override;
    bool FlyInLanded(const UserLeaderboardEventMessage& record) override;

private:
    static constexpr const char* ShowHash = "ViewShouldShow";
    static constexpr const char* HideHash = "ViewShouldHide";

    Routine HideMessageSoon();

    Ref<Animator> _messageAnimator;
    Ref<FontController> _messageText;
};

/// The first look at the total-wins race at home.
class TotalWinsFTUEView : public RaceFTUEView {
    DESCRIBED(TotalWinsFTUEView, RaceFTUEView)
public:
    static constexpr const char* kTemplatePath = "events/totalwinsrace/TotalWinsRaceFTUEView";
};

} // namespace velmora
