#pragma once

#include "hud/IHUDIconView.h"
#include "hud/RewardsQueue.h"
#include "leaderboards/races/RaceManager.h"

namespace velmora {

class Animator;
class FontController;
class Theme;
class ThemedObject;

/// Which of its race's events an icon holds, where the races differ.
struct RaceIconRules {
    /// Whether a record holds its event only while the event runs.
    bool recordsHoldOnlyRunningEvents = false;
    /// Whether a record whose end has been seen still holds its event while the event runs.
    bool seenRecordsHoldRunningEvents = false;
    /// Whether the icon lets go of an event once its window to join has closed.
    bool letsGoWhenJoinCloses = true;
    /// Whether the intro keeps an unjoined record that exists, instead of making it again.
    bool keepsUnjoinedRecord = true;
};

/// The parts of a race that its icon needs (see `RaceHUDIcon`), but for `MakeRecord`, which each race writes.
template <class RaceManagerType, class TutorialView, class InfoView, RewardsQueue::Kind queuedWins,
          RaceIconRules rules = RaceIconRules{}>
struct RaceIconParts {
    using Manager = RaceManagerType;
    using Tutorial = TutorialView;
    using Info = InfoView;
    static constexpr RewardsQueue::Kind kQueuedWins = queuedWins;
    static constexpr RaceIconRules kRules = rules;
};

/// A race's icon at home: the player's place and the time left, a badge while there is something to do, the wins
/// that fly in after a level, and a tap that leads into the race the way its state asks: its tutorial, its intro, its
/// board or its result. Each race says what its timer reads once it has ended and what the end of a fly-in shows;
/// `RaceHUDIcon` gives it the rest from its race's parts.
class RaceHUDIconView : public Component, public IHUDIconView {
    DESCRIBED(RaceHUDIconView, Component)
public:
    static constexpr const char* AddCurrencyHash = "AddCurrency";

    int Priority() const override { return High; }
    bool Refresh(bool shouldShow) override;
    void RefreshView();
    void OnTap();
    /// Shows the score that flies in and starts the fly-in; the event does not change what it shows.
    void AddScore(const Ptr<LeaderboardEventMessage>& event, int score);
    void AddCurrencyAnimationComplete();
    void ShowFTUESpotlight();
    bool IsSpotlit() const override;

    const Ptr<LeaderboardEventMessage>& ActiveEvent() const { return _activeEvent; }

    /// The race's event that an icon with the rules would hold now: a record's, else the running one that ends first.
    static Ptr<LeaderboardEventMessage> ChooseEvent(const RaceManager& race, const RaceIconRules& rules);

protected:
    /// What the timer reads once the player has joined.
    enum class JoinedTimer { Countdown, Ended, Open };

    virtual RaceManager& Race() const = 0;
    virtual const RaceIconRules& Rules() const = 0;
    /// The race's tutorial overlay over the HUD, to put away at a tap.
    virtual void HideTutorialOverlay() = 0;
    /// Leads into the race by its state.
    virtual void Enter(const Ptr<LeaderboardEventMessage>& event) = 0;
    virtual JoinedTimer TimerOfCompletedRace(int rank, const UserLeaderboardEventMessage& record) const = 0;
    virtual int QueuedWins() const = 0;
    virtual void ClearQueuedWins() = 0;
    /// What the end of the fly-in shows for the race's score.
    virtual void FlyInLanded(const UserLeaderboardEventMessage& record) = 0;

    void OnDisable() override;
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
    Ref<FontController> _currencyText;
    float _delayBeforeShowingWinningLeaderboard = 1;

    Ptr<LeaderboardEventMessage> _activeEvent;
    bool _currencyAnimationInProgress = false;

private:
    bool KeepsHeldEvent() const;
    static Ptr<LeaderboardEventMessage> EventFromRecords(const RaceManager& race, const RaceIconRules& rules);
    static Ptr<LeaderboardEventMessage> EarliestOpenRace(const RaceManager& race, const RaceIconRules& rules);
    /// Whether the event's window to join has closed.
    static bool JoinWindowClosed(const LeaderboardEventMessage& event);
    Routine FlyIn();
    Routine ShowResultAfterDelay();
};

/// A race's icon over its race's parts. `Parts` names the race's manager (`Manager`, with `Instance()`), its first
/// look over the HUD (`Tutorial`, a `RaceFTUEView` with `kTemplatePath`), its information dialog (`Info`, with
/// `Present(closed)`), the queue of its wins still to fly in (`kQueuedWins`), its `kRules` and
/// `MakeRecord(event)`, which makes the player's unjoined record. The definitions are in RaceHUDIconParts.h, for the
/// race's own source file to instantiate.
template <class Icon, class Parts>
class RaceHUDIcon : public RaceHUDIconView {
public:
    /// The icon on the HUD, while there is one.
    static Ref<Icon> Shown();
    /// The race's event that its icon would hold now.
    static Ptr<LeaderboardEventMessage> ChooseEvent();
    /// Leads into the race by its state: the tutorial's information, the profile name, the result, the board or the
    /// intro.
    static void Open(const Ptr<LeaderboardEventMessage>& event);
    /// The home's popup that lays the race's first look over the HUD, pointing at the icon.
    static bool ShowTutorial();
    static bool TutorialActive();

protected:
    void Awake() override;
    RaceManager& Race() const override;
    const RaceIconRules& Rules() const override { return Parts::kRules; }
    void HideTutorialOverlay() override;
    void Enter(const Ptr<LeaderboardEventMessage>& event) override { Open(event); }
    int QueuedWins() const override;
    void ClearQueuedWins() override;
};

} // namespace velmora
