#pragma once

#include "core/interfaces/IConfigurable.h"
#include "engine/scene/Routine.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class FontController;
class Image;
class LevelStartViewController;

/// Lays the level-start dialog out for one level: headers, goals, event widgets and toasters, and the play buttons:
/// plain, after a rewarded video, or for the first win's double coins.
class LevelStartView : public Component,
                       public IConfigurable<Ptr<LevelStartViewController>>,
                       public IAndroidBackButtonCallbackHandler {
    DESCRIBED(LevelStartView, Component)
public:
    static constexpr const char* RegistryKey = "LevelStartViewInstance";
    static constexpr const char* Placement = "Level_Start";
    /// How long a tip at the play button shows.
    static constexpr float kTooltipSeconds = 10;

    /// For the event panels: redo the toasters, or close the dialog, of the view that is showing.
    static void RefreshLevelStartToasters();
    static void HideLevelStartPanel();

    void Configure(Ptr<LevelStartViewController> controller) override;
    void LevelStartButtonPressed();
    void LevelStartButtonRewardedVideoPressed();
    void CloseButtonPressed();
    void BoostInfoPressed();
    void ShowInitialBoostBundleFTUE();
    void InitialBoostBundleFTUEPressed();
    void RefreshToasters();
    void Invoke() override { CloseButtonPressed(); }

private:
    /// The boosts offered: the level's, the extra moves once owned, less what a tutorial disables.
    std::vector<int> OfferedBoostIds() const;
    void SetupBoostRow();
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRewardedVideoAvailable();
    void RefreshPlayButtons();
    void ShowEventWidgets();
    bool ShowLevelStartToasterIfNeeded();
    void Show2xCoinBonusToolTip();
    void Show2xCoinBonusEventToolTip();
    void Dismiss2xCoinBonusTT();
    void Dismiss2xCoinBonusEventTT();
    Routine ShowToolTip(Ref<GameObject> under, Ref<GameObject> above);
    Routine UpdateCoinBonusEventTimer(int64_t endsAt);

    Ptr<LevelStartViewController> _controller;
    Ref<GameObject> noBoostsHolder;
    Ref<GameObject> boostsHolder;
    Ref<GameObject> boostsContainer;
    Ref<GameObject> _particle;
    Ref<GameObject> goalsHolder;
    Ref<GameObject> _goalsHolderLine;
    Ref<FontController> _headerText;
    Ref<FontController> _hardHeaderText;
    Ref<FontController> _superHardHeaderText;
    std::vector<Ref<Image>> _starImages;
    Ref<GameObject> _playButtonContainer;
    Ref<GameObject> _watchToEarnContainer;
    Ref<GameObject> _leftCharacterContainer;
    Ref<GameObject> _rightCharacterContainer;
    Ref<GameObject> _bottomToasterViewContainer;
    /// The live events' strips: the chest, the boost streak, the streak chest.
    Ref<GameObject> _eventStripsContainer;
    Ref<GameObject> _playButtonCoinBonusContainer;
    /// Each tip at the play button twice: hanging under it, and standing on it where there is no room under it.
    Ref<GameObject> _2xBonusTooltip;
    Ref<GameObject> _2xBonusTooltipAbove;
    Ref<GameObject> _2xBonusEventTooltip;
    Ref<GameObject> _2xBonusEventTooltipAbove;
    std::vector<Ref<FontController>> _coinBonusEventTimerTexts;
    Ref<GameObject> _leftCharacterContestContainer;
    Ref<GameObject> _rightCharacterContestContainer;
    Ref<GameObject> _initialBoostBundleFTUEContainer;
    Routine _coinBonusTimer;
};

} // namespace velmora
