#pragma once

#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class FontController;
class Image;
class ScoreLeaderboard;
class Theme;
class ThemedObject;

/// The names and badges of the eight leagues. Leagues count from 0 and are shown from 1; anything outside shows as
/// the nearest end.
class LeagueManager {
public:
    static constexpr int LeagueCount = 8;

    /// The number that a league is shown with, 1 to 8.
    static int ShownNumber(int league);
    static std::string GetImagePath(int league);
    static std::string GetName(int league);
};

/// One rung of the ladder of leagues: reached, passed or still locked.
class LeagueCellView : public Component {
    DESCRIBED(LeagueCellView, Component)
public:
    void Configure(int league, int currentLeague);

private:
    Ref<GameObject> _currentContainer;
    Ref<GameObject> _completedHighlight;
    Ref<GameObject> _currentHighlight;
    Ref<FontController> _currentNameText;
    Ref<Image> _currentIcon;
    Ref<GameObject> _lockedContainer;
    Ref<FontController> _lockedNameText;
    Ref<Image> _lockedIcon;
    int _league = 0;
};

/// What the leagues are: how a board's end moves the player between them.
class LeagueInfoView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(LeagueInfoView, Component)
public:
    static constexpr const char* kTemplate = "events/leaderboard/LeagueInfoDialog";

    static void Present(const Ptr<ScoreLeaderboard>& board);
    void Configure();
    void HideDialog();
    void Invoke() override { HideDialog(); }

private:
    Ref<ThemedObject> themedObject;
    Ptr<Theme> newPuzzleEngineTheme;
    Ptr<Theme> oldPuzzleEngineTheme;
};

} // namespace velmora
