#pragma once

#include "hud/IHUDIconView.h"

namespace velmora {

class Animator;
class FontController;
class HUDView;
class LeaderboardEventMessage;
class Theme;
class ThemedObject;

/// The home's icon of the endless-lives race: the player's place and the time left, "Start" before joining and "Open"
/// for a race the player has won; a tap leads into the race by its state.
class InfiniteEnergyBoostHUDIconView : public Component, public IHUDIconView {
    DESCRIBED(InfiniteEnergyBoostHUDIconView, Component)
public:
    static constexpr const char* kTemplate = "events/infenergyboostlb/InfEnergyBoostLBHUDIcon";
    static constexpr const char* AddCurrencyHash = "AddCurrency";
    static constexpr float kAddScoreDelay = 3;

    /// The icon on the HUD, or none.
    static Ref<InfiniteEnergyBoostHUDIconView> Current();

    int Priority() const override { return High; }
    bool Refresh(bool shouldShow) override;
    void RefreshView();
    void AddScore(const Ptr<LeaderboardEventMessage>& activeEvent, int score);
    void AddCurrencyAnimationComplete();
    void OnTap();
    /// Leads into the race by its state: the tutorial's information, the profile name, the result, the board or the
    /// intro.
    static void Open(const Ptr<LeaderboardEventMessage>& event);
    void ShowFTUESpotlight();
    /// The race of the player's record, else the running race that ends first.
    static Ptr<LeaderboardEventMessage> ChooseEvent();

    const Ptr<LeaderboardEventMessage>& ActiveEvent() const { return _activeEvent; }

private:
    void OnEnable() override;
    void OnDisable() override;
    bool ShouldDropActiveEvent() const;
    void Hide();
    Routine AddCurrencyLater();
    Routine ShowWinningBoardLater();

    Ref<GameObject> _rankContainer;
    Ref<FontController> _rankText;
    Ref<FontController> _timer;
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
};

/// The tutorial over the HUD that points at the race's icon.
class InfiniteEnergyBoostFTUEView : public Component {
    DESCRIBED(InfiniteEnergyBoostFTUEView, Component)
public:
    static constexpr const char* kTemplate = "events/infenergyboostlb/InfEnergyBoostLBFTUEView";

    void Config(const Ref<HUDView>& hud);

private:
    Ref<HUDView> _hud;
};

} // namespace velmora
