/*
 * Declares the race's two level-start panels and the row of its small board. Both panels are
 * entered through a static Display and finished by a static LoadComplete, with Configure filling
 * the instance afterwards. What passes between these steps lies in static fields, so each panel
 * class holds one pending event and container at a time, and a new Display replaces them.
 */
#pragma once

#include "game/dialogs/LevelStartPanel.h"
#include "leaderboards/views/SmallLeaderboardItemView.h"

namespace velmora {

class FontController;
class LeaderboardEventMessage;
class ScoreLeaderboard;
class Theme;
class ThemedObject;

/// The level-start panel that offers to join the endless-lives race, or to claim its prize once it has ended.
class InfiniteEnergyBoostJoinOrClaimLevelStartPanel : public LevelStartPanel {
    DESCRIBED(InfiniteEnergyBoostJoinOrClaimLevelStartPanel, LevelStartPanel)
public:
    static constexpr const char* kTemplate = "events/infenergyboostlb/InfEnergyBoostLBPromptView";

    static void Display(const Ref<GameObject>& container, const Ptr<LeaderboardEventMessage>& event);
    void Configure() override;
    void StartClicked();
    void ClaimClicked();

private:
    static void LoadComplete(bool success, Ptr<ScoreLeaderboard> board);

    // Shared by all instances of this class: written by Display and read by LoadComplete,
    // Configure and both click handlers.
    static inline Ptr<LeaderboardEventMessage> _activeEvent;
    static inline Ref<GameObject> _container;

    Ref<GameObject> startContainer;
    Ref<GameObject> claimContainer;
    Ref<ThemedObject> theme;
    Ptr<Theme> newPuzzleEngineTheme;
    Ptr<Theme> oldPuzzleEngineTheme;
};

/// The level-start panel of the race the player is in: the first five racers and the time left.
class InfiniteEnergyBoostViewLevelStartPanel : public LevelStartPanel {
    DESCRIBED(InfiniteEnergyBoostViewLevelStartPanel, LevelStartPanel)
public:
    static constexpr const char* kTemplate = "events/infenergyboostlb/InfEnergyBoostLBSmallLeaderboardView";
    static constexpr const char* kRowTemplate = "events/infenergyboostlb/InfEnergyBoostLBSmallLeaderboardItemView";
    // An upper limit, not a fixed count: a board with three entries gets three rows.
    static constexpr int kMaxRows = 5;

    static void Display(const Ref<GameObject>& container, const Ptr<LeaderboardEventMessage>& event);
    void Configure() override;
    void SwitchToLeaderboardView();

private:
    static void LoadComplete(bool success, Ptr<ScoreLeaderboard> board);
    Routine Countdown();

    static inline Ptr<LeaderboardEventMessage> _activeEvent;
    // Set once a load succeeds, and passed on to the full board when the player switches to it.
    static inline Ptr<ScoreLeaderboard> _scoreLeaderboard;
    static inline Ref<GameObject> _container;

    Ref<GameObject> leaderboardContainer;
    Ref<ThemedObject> themedObject;
    Ptr<Theme> newPuzzleEngineTheme;
    Ptr<Theme> oldPuzzleEngineTheme;
    Ref<FontController> timerText;
    Ref<GameObject> timerContainer;
    // This instance's own event, taken from _activeEvent in Configure. Countdown runs only while
    // it is set.
    Ptr<LeaderboardEventMessage> _event;
};

/// One racer on the race's small board: place and score.
class InfiniteEnergyBoostSmallLeaderboardViewItem : public SmallLeaderboardItemView {
    DESCRIBED(InfiniteEnergyBoostSmallLeaderboardViewItem, SmallLeaderboardItemView)
public:
    void Configure(const Ptr<ScoreLeaderboardEntry>& entry, const Ptr<LeaderboardEventMessage>& event) override;

private:
    std::vector<Ref<FontController>> rankTexts;
};

} // namespace velmora
