#pragma once

#include "game/dialogs/LevelStartPanel.h"
#include "leaderboards/races/RaceManager.h"

#include <functional>

namespace velmora {

class Button;
class FontController;
class LeaderboardEventMessage;
class ScoreLeaderboard;
class Theme;
class ThemedObject;

/// Runs an action once, when the level-start dialog has gone.
void WhenLevelStartHidden(std::function<void()> action);
/// Shows an ended race's result once the level-start dialog has gone; from a level in the portrait layouts, at home,
/// where the game goes back to first.
void ShowResultAfterLevelStart(int eventId);

/// An ended race that pays the player nothing has nothing to claim or start: left open, it would hold the level
/// start's place and keep the panels after it (a finished board's claim, the next race's offer) from showing. It closes
/// as a race without a prize closes, and the place goes to the next panel.
void CloseUnrewardedRace(const Ptr<LeaderboardEventMessage>& event);

/// A race's panel in the level-start dialog that offers to join it, or to claim the prize of one that has ended. Each
/// race says which panel template it has, which prize look a finisher gets and where joining leads.
class RaceJoinOrClaimLevelStartPanel : public LevelStartPanel {
    DESCRIBED(RaceJoinOrClaimLevelStartPanel, LevelStartPanel)
public:
    void Configure() override;
    void StartClicked();
    void ClaimClicked();

    /// The event and container of the panel being made; the next display overwrites them.
    struct Shown {
        Ptr<LeaderboardEventMessage> event;
        Ref<GameObject> container;
    };

protected:
    /// Reloads the player's board, when joined, and then makes the panel under the container.
    static void Display(Shown& shown, const std::string& templatePath);

    virtual RaceManager& Race() const = 0;
    virtual Shown& Statics() const = 0;
    /// Makes the player's record, as the start button does. It runs after the panel may have gone.
    virtual std::function<void(const Ptr<LeaderboardEventMessage>&)> RecordMaker() const = 0;
    /// The look of the start side.
    virtual void ShowStart(const LeaderboardEventMessage& event) = 0;
    /// The look of the claim side for a finisher at `index`; false when the entry earns no prize.
    virtual bool ShowClaim(const LeaderboardEventMessage& event, const RaceManager::Entries& entries, int index) = 0;
    /// Whether the race view that a join from the start button opens, outside the layouts that join in place, leads
    /// back to the level's start when it closes.
    virtual bool JoinedViewGoesToLevelStart() const = 0;

    Ref<GameObject> startContainer;
    Ref<GameObject> claimContainer;
    Ref<ThemedObject> theme;
    std::vector<Ptr<Theme>> themes;

private:
    void JoinInPlace(const Ptr<LeaderboardEventMessage>& event);
};

/// A race's small standings in the level-start dialog while the player races: the first five racers, and empty rows or
/// a divider as the race has them. A button opens the race itself.
class RaceLeaderboardLevelStartPanel : public LevelStartPanel {
    DESCRIBED(RaceLeaderboardLevelStartPanel, LevelStartPanel)
public:
    static constexpr int kMaxRows = 5;

    void Configure() override;
    void OpenRaceView();

    struct Shown {
        Ref<GameObject> container;
        Ptr<ScoreLeaderboard> board;
    };

protected:
    static void Display(Shown& shown, const Ptr<LeaderboardEventMessage>& event, const std::string& templatePath);

    virtual RaceManager& Race() const = 0;
    virtual Shown& Statics() const = 0;
    virtual std::string RowTemplatePath() const = 0;
    /// The race's own look of the panel: labels and themes.
    virtual void ShowRace(const LeaderboardEventMessage& event) { (void)event; }
    /// Told after each row is made, from the last place shown up to the first.
    virtual void RowMade(const ScoreLeaderboardEntry& entry) { (void)entry; }
    virtual void AllRowsMade(const LeaderboardEventMessage& event, int rowCount) {
        (void)event;
        (void)rowCount;
    }

    Ref<GameObject> leaderboardContainer;
    Ptr<LeaderboardEventMessage> _activeEvent;
};

/// A race's join-or-claim panel over its race's manager, made from the panel's `kTemplatePath`; one is shown at a
/// time.
template <class Panel, class Manager>
class RaceJoinOrClaimPanelOf : public RaceJoinOrClaimLevelStartPanel {
public:
    static void Display(const Ref<GameObject>& container, const Ptr<LeaderboardEventMessage>& event) {
        shown = {event, container};
        RaceJoinOrClaimLevelStartPanel::Display(shown, Panel::kTemplatePath);
    }

protected:
    RaceManager& Race() const override { return Manager::Instance(); }
    Shown& Statics() const override { return shown; }

private:
    static inline Shown shown;
};

/// A race's standings panel over its race's manager, made from the panel's `kTemplatePath` with rows of its
/// `kRowTemplatePath`; one is shown at a time.
template <class Panel, class Manager>
class RaceLeaderboardPanelOf : public RaceLeaderboardLevelStartPanel {
public:
    static void Display(const Ref<GameObject>& container, const Ptr<LeaderboardEventMessage>& event) {
        shown = {container, nullptr};
        RaceLeaderboardLevelStartPanel::Display(shown, event, Panel::kTemplatePath);
    }

protected:
    RaceManager& Race() const override { return Manager::Instance(); }
    Shown& Statics() const override { return shown; }
    std::string RowTemplatePath() const override { return Panel::kRowTemplatePath; }

private:
    static inline Shown shown;
};

/// A race's three panels on the level-start dialog, its claim, its join and its progress, as its manager shows them:
/// what each race contributes to the dialog's panels.
template <typename Manager>
struct RaceLevelStartToasters {
    static bool Claim(const Ref<GameObject>& container) {
        return Manager::Instance().ShowClaimToasterIfNeeded(container);
    }
    static bool Join(const Ref<GameObject>& container) {
        return Manager::Instance().ShowJoinLevelStartToasterIfNeeded(container);
    }
    static bool Progress(const Ref<GameObject>& container) {
        return Manager::Instance().ShowInProgressLevelStartToasterIfNeeded(container);
    }
};

} // namespace velmora
