#pragma once

#include "leaderboards/views/ScoreLeaderboardIntroView.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class HUDView;
class RaceManager;
class Theme;
class ThemedObject;
class FollowRectTransformUIObject;

/// A race's information dialog: how it is played, in the look of the player's puzzle engine. Its close, by button or
/// back key, runs the callback first.
class RaceInfoView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(RaceInfoView, Component)
public:
    virtual void Configure(const Action<>& callback);
    void HideDialog();
    void Invoke() override { HideDialog(); }

protected:
    /// Presents the race's dialog of that template, only while the leaderboards are on.
    static void Present(const std::string& templatePath, const Action<>& callback);

    Ref<ThemedObject> _themedObject;
    Ptr<Theme> _newPuzzleEngineTheme;
    Ptr<Theme> _oldPuzzleEngineTheme;
    Action<> CallBack;

private:
    bool _closed = false;
};

/// A race's intro: the offer to race while the event runs, or the word that it has ended, whose close settles the
/// prize of the race before the intro's own handler runs.
class RaceIntroView : public ScoreLeaderboardIntroView {
    DESCRIBED(RaceIntroView, ScoreLeaderboardIntroView)
public:
    void Configure() override;
    void ConfigureCompleted() override;
    void HideDialog() override;

protected:
    virtual RaceManager& Race() const = 0;

    Ref<GameObject> _introContainer;
    Ref<GameObject> _endedContainer;
    bool _isCompleted = false;
};

/// A race's first look at home: a note that points at its icon, while the icon shows its spotlight.
class RaceFTUEView : public Component {
    DESCRIBED(RaceFTUEView, Component)
public:
    void Config(const Ref<HUDView>& hud, const Ref<Transform>& icon);

private:
    Ref<HUDView> _hud;
    Ref<FollowRectTransformUIObject> _pointer;
};

} // namespace velmora
