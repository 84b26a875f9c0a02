#pragma once

#include "hud/IHUDIconView.h"
#include "leaderboards/races/RaceManager.h"

namespace velmora {

class Animator;
class FontController;
class Theme;
class ThemedObject;

/// A race's icon at home: the player's place and the time left, a badge while there is something to do, the wins
/// that fly in after a level, and a tap that leads into the race the way its state asks: its tutorial, its intro, its
/// board or its result. Each race says which of its events the icon may hold and what its timer reads.
class RaceHUDIconView : public Component, public IHUDIconView {
    DESCRIBED(RaceHUDIconView, Component)
public:
    static constexpr const char* kAddCurrencyTrigger = "AddCurrency";

    int Priority() const override { return High; }
    bool Refresh(bool shouldShow) override;
    void RefreshView();
    void OnTap();
    /// Starts the fly-in of the wins; neither argument changes what it shows.
    void AddScore(const Ptr<LeaderboardEventMessage>& event, int score);
    void AddCurrencyAnimationComplete();
    void ShowFTUESpotlight();

    const Ptr<LeaderboardEventMessage>& ActiveEvent() const { return _activeEvent; }

protected:
    /// What the timer reads once the player has joined.
    enum class JoinedTimer { Countdown, Ended, Open };

    virtual RaceManager& Race() const = 0;
    /// The race's tutorial overlay over the HUD, to put away at a tap.
    virtual void HideTutorialOverlay() = 0;
    virtual void PresentInfo(const Action<>& closed) = 0;
    /// Makes the player's unjoined record; `onlyWhenMissing` keeps one that exists.
    virtual void CreateRecord(const Ptr<LeaderboardEventMessage>& event, bool onlyWhenMissing) = 0;
    /// Whether a record keeps its event on the icon only while the event runs.
    virtual bool RecordsHoldOnlyRunningEvents() const = 0;
    virtual JoinedTimer TimerOfCompletedRace(int rank, const UserLeaderboardEventMessage& record) const = 0;
    virtual int QueuedWins() const = 0;
    virtual void ClearQueuedWins() = 0;
    /// What the end of the fly-in shows for the race's score; true when the race has ended for the player.
    virtual bool FlyInLanded(const UserLeaderboardEventMessage& record) = 0;

    void ShowTimer(const std::string& text);
    /// Shows the race's result after the icon's delay, if the icon still holds its event then.
    void ShowResultSoon();

    Ref<GameObject> _rankContainer;
    Ref<FontController> _timer;
    Ref<FontController> _rankText;
    Ref<Animator> _animator;
    Ref<GameObject> _ftueSpotlight;
    Ref<GameObject> _badge;
    Ref<ThemedObject> _theme;
    Ptr<Theme> _winningTheme;
    Ptr<Theme> _nonWinningTheme;
    float _delayBeforeShowingWinningLeaderboard = 1;

    Ptr<LeaderboardEventMessage> _activeEvent;
    bool _currencyAnimationInProgress = false;

private:
    bool KeepsHeldEvent() const;
    Ptr<LeaderboardEventMessage> EventFromRecords() const;
    Ptr<LeaderboardEventMessage> EarliestOpenRace() const;
    /// Whether the event's window to join has closed.
    bool JoinWindowClosed(const LeaderboardEventMessage& event) const;
    Routine FlyIn();
    Routine ShowResultAfterDelay();
};

} // namespace velmora
