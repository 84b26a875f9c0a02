#pragma once

#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class Animator;
class FontController;
class LeaderboardEventMessage;
class RectTransform;
class ScoreLeaderboard;
class Theme;
class ThemedObject;

/// The information of a legacy board: what scores it, the time to its end, and the ladder of leagues with the
/// player's own.
class LeaderboardInfoView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(LeaderboardInfoView, Component)
public:
    static constexpr const char* kTemplate = "events/leaderboard/LeaderboardInfoDialog";
    static constexpr const char* kLeagueCellTemplate = "events/leaderboard/LeagueCellView";
    /// The ladder's length in cells, which leaves room around the eight leagues.
    static constexpr int kLadderCells = 10;

    /// Nothing without both the event and its board.
    static void Present(const Ptr<LeaderboardEventMessage>& event, const Ptr<ScoreLeaderboard>& board);
    void Configure();
    void HideDialog();
    void ShowLeagueInfo();
    void Invoke() override { HideDialog(); }

private:
    void BuildLadder();
    Routine Countdown();

    Ref<GameObject> _ticketCharacterContainer;
    Ref<GameObject> _dropCharacterContainer;
    Ref<GameObject> _colorCharacterContainer;
    Ref<FontController> _headerText;
    Ref<FontController> _inProgressInstructionText;
    Ref<FontController> _resultInstructionText;
    Ref<FontController> _timerText;
    Ref<RectTransform> _scrollContainer;
    Ref<GameObject> _timerContainer;
    Ref<GameObject> _inProgressContainer;
    Ref<GameObject> _resultsContainer;
    Ref<GameObject> _leagueContainer;
    Ref<ThemedObject> _themedObject;
    Ptr<Theme> _colorTheme;
    Ptr<Theme> _diyTheme;
    Ref<Animator> _animator;

    Ptr<LeaderboardEventMessage> _event;
    Ptr<ScoreLeaderboard> _scoreLeaderboard;
};

} // namespace velmora
