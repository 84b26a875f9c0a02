#pragma once

#include "config/player/Tutorials.h"
#include "hud/RewardsQueue.h"
#include "hud/RoomSets.h"
#include "hud/menu/EpisodeViewState.h"

namespace velmora {

class Animator;
class AnimatorStateMachineAdapter;
class BottomMenuHudView;
class Button;
class CountdownLabel;
class FontController;
class HUDViewController;
class IHUDIconView;
class Image;
class OtherCurrenciesView;
class RectTransform;
class RoomCompleteView;
class RoomProgressView;
class RoomTaskListButton;
class Slider;

/// The home's heads-up display: the player's level, coins, gems and lives, the play button, the two rails of event
/// icons, the bottom menu and the first-time tutorials of its buttons. Its header routine refreshes all of it every
/// 0.4 s and runs the home's popup chain; it shows itself again once nothing is presented over the home.
class HUDView : public Component {
    DESCRIBED(HUDView, Component)
public:
    static constexpr const char* RegistryKey = "HUDView";
    /// The rails are named in the template, and an icon's parent says which rail it is on.
    static constexpr const char* kLeftRailName = "TopLeftSide";
    static constexpr const char* kRightRailName = "TopRightSide";
    static constexpr float kHeaderSeconds = 0.4f;
    /// A second press of play within this time starts the level without asking the popup chain.
    static constexpr int64_t kPlayPressPopupSeconds = 10;

    /// The HUD of the home, while the home is built and shows one; null elsewhere.
    static Ref<HUDView> AtHome();

    // Set-up.
    /// Binds the controller and brings every part of the HUD up to date.
    void Configure(const Ptr<HUDViewController>& controller);
    /// Makes a template, such as a tutorial's note, a part of the HUD that lies over the rest of the home, and answers
    /// its component; null when either is missing.
    template <class T>
    Ref<T> LoadHUDPrefab(const std::string& path) {
        const Ref<GameObject> made = LoadHUDPrefabObject(path);
        return made ? made->GetComponent<T>() : nullptr;
    }

    // Showing, hiding, taking presses.
    void ShowHUD();
    void HideHUD(bool hideUI, bool autoShow);
    /// Hides the HUD behind a screen; the header shows it again once nothing is presented.
    void SendToBackground();
    /// Who may keep the HUD's buttons from taking presses. Each holder lets go on its own way out, so that one that
    /// ends under another, or a tutorial that shows without holding anything, cannot strand the HUD: the buttons take
    /// presses again once no holder is left.
    static constexpr const char* kHiddenHold = "hidden";
    static constexpr const char* kTutorialHold = "tutorial";
    static constexpr const char* kRoomHold = "room";
    static constexpr const char* kSliderHold = "furniture slider";
    /// Lets `holder` go (a tutorial's hold by default); the buttons take presses once nothing else holds them.
    void EnableHUD(std::string_view holder = kTutorialHold);
    /// Keeps the buttons from taking presses until `holder` lets go.
    void DisableHUD(std::string_view holder = kTutorialHold);
    /// Holds the HUD for a first showing that points at `icon`: every button is off but the icon's own, until the
    /// tutorial gives the HUD back with `EnableHUD`.
    void EnableHUDIcon(const Ref<Component>& icon);
    /// What holds the buttons now, in the order it came; empty while they take presses.
    const std::vector<std::string>& ButtonHolders() const { return _buttonHolders; }
    /// The end of the HUD's show clip: the home may download, and the buttons take presses.
    void GameLoaded();
    /// The end of the hide clip.
    void EndHideAnimation();
    void HideRestOfHUD();
    void ShowRestOfHUD();
    void OnHideHUDPress();
    void ShowFlythroughSkipButton();
    void HideFlythroughSkipButton();
    void OnPlaythroughSkipPressed();
    void PauseHUDFeatureAnimations();
    void ResumeHUDFeatureAnimations();
    bool IsShowingHUD() const { return _showingHUD; }
    bool InBackground() const { return inBackground; }

    // The figures (counters, energy, badges).
    void SetLevel(int value);
    void SetGems(int value);
    void SetCoins(int value);
    void SetEnergy(int value);
    void UpdateEnergyAmount();
    void UpdateEnergyButton();
    void UpdateTimerText();
    void UpdateSettingsBadge();
    void UpdateGemsButtonBadge();
    void UpdateBottomMenuHUD();
    void UpdateRoomTaskListButton();
    void UpdateEventCurrency();
    void ConfigureRoomProgression();
    /// After each room build: the room-set arrows and the rails.
    void RefreshOnExpansionBuild(bool resetDIYRotation, bool isDIYPlacement);
    void ResetDIYRotation();
    Vec3 PuzzleButtonHudWorldCenter() const;
    Vec3 EnergyIconCenter() const;
    Ref<GameObject> TopCenterHudContainer() const { return _topCenterHUDContainer; }
    Ref<GameObject> PuzzleButtonHudContainer() const { return _puzzleButtonHUDContainer; }
    Ref<GameObject> BottomCenterHudContainer() const { return _bottomCenterHUDContainer; }
    Ref<GameObject> CoinContainer() const { return _coinContainer; }
    Ref<Button> SettingsButton() const { return _settingsButton; }
    Ref<Button> GemsButton() const { return _gemsButton; }
    Ref<Button> CoinsButton() const { return _coinsButton; }
    Ref<Button> EnergyButton() const { return _energyButton; }
    Ref<Button> PuzzleButton() const { return _puzzleButton; }
    /// The room task list's button and the room list's, its direct children, above the room button.
    Ref<GameObject> RoomButtonsColumn() const { return _roomButtonsColumn; }
    /// The rail whose direct children are its icons.
    Ref<GameObject> Rail(bool rightRail) const { return rightRail ? _rightRail : _leftRail; }
    Ref<BottomMenuHudView> BottomMenuHUD() const { return _bottomMenuHUD; }

    // The rails.
    /// Offers every icon to its rail, which shows as many as it has room for, highest priorities first.
    void UpdateEventHUD();
    /// The icons that showed at the last pass, by rail.
    std::vector<std::string> ShownIcons(bool rightRail) const;
    /// How many icons the rail holds at the current layout before the lowest priorities wait; an icon with something
    /// to collect never waits, and shows beyond it.
    static int RailCapacity(bool rightRail);
    /// What each icon that shows on either rail draws, its pills and badges too, in `space`, where it stands now.
    std::vector<Rect> ShownIconBounds(const RectTransform& space) const;
    /// The same for the buttons at the foot of the left rail that show: the room task list's, the room list's and the
    /// room button.
    std::vector<Rect> RoomButtonBounds(const RectTransform& space) const;
    /// The room buttons and the rails for the screen's shape; again at every turn of the screen.
    void LayOutForShape();
    /// Each rail runs down to what stands under it, and on in another column.
    void LayOutRails();

    // The buttons.
    void OnPlayButtonPressed();
    /// Also pressed by the home for the dialogs that lead into a level, which are not the button.
    void HandlePlayButtonPressed(bool fromButtonPress);
    void OnCareerButtonPressed(bool showToast);
    /// A feature's button leads into that feature's room: adds the room to the player's when `expand`, calls
    /// `entering` and goes in once its content is on the device; otherwise starts its download and, when `showToast`,
    /// says how far it is and calls `retry` 2 s later. Answers whether the player went in; the caller resumes the
    /// HUD's feature animations.
    bool EnterFeatureRoom(int64_t expansionId, bool showToast, bool expand, Action<> entering, Action<> retry);
    void OnLTCurrencyButtonPressed();
    void OnRoomButtonPressed();
    void OnBluePrintButtonPressed();
    void OnCompletionButtonPressed();
    void OnEnergyButtonPressed();
    void OnGemsButtonPressed();
    void OnCoinButtonPressed() {}
    void OnSettingsButtonPressed();
    void OnRoomTaskListButtonPressed();
    void OpenEventsTab();
    void OnSecondaryNextButtonPressed() { OnSecondaryExpansionButtonPressed(2); }
    void OnSecondaryPreviousButtonPressed() { OnSecondaryExpansionButtonPressed(1); }
    void OnSecondaryExpansionButtonPressed(int direction);
    void ShowSecondaryExpansionButtonTooltip();
    /// The room-progress strip and its arrows for a room at that place of its set.
    void ShowRoomSetPlace(const RoomSets::Place& place);
    void HideSecondaryExpansionTooltip();
    /// The furniture slider's change.
    void RotateDIY(float value);
    void OnCurrencyDropdownPressed();
    void SetCurrencyDropdown(bool show);
    void DemoCurrencyDropdown();
    void StopDemoCurrencyDropdown();
    /// Tells the player how far the download of a room that they asked for has got.
    static void ShowDownloadToast(int64_t expansionId);
    /// The network error dialog, while the device has no network.
    static void PresentNetworkErrorIfOffline();
    /// Opens the list of rooms on a tab, putting the HUD away; nothing while the list is not there.
    void ShowEpisodeView(int64_t episodeId, EpisodeViewState state, bool showQueuedDIYItem);

    // The popup chain.
    /// One run; true when something was shown or the home is busy.
    bool ShowPopupsIfNeeded(bool highPriorityOnly);
    void ShowBanDialog();
    bool ShowNavigationFTUEIfNeeded();
    bool ShowInitialBoostBundleIfNeeded();
    bool ShowWorldwideAppInstallIfNeeded() { return false; }
    void ShowRoomSelection();
    void ShowRoomCompleteDialog();
    /// A fresh dialog for each finished room.
    void ShowRoomCompleteView();
    /// Made on first use, and shown.
    Ref<RoomCompleteView> GetRoomCompleteView();
    bool IsRoomCompleteActive() const;

    // The tutorials.
    bool TutorialActive() const;
    /// A feature's tutorial holds the buttons and the room; the HUD's own pointers at play and at a cell do neither.
    bool FeatureTutorialActive() const;
    /// The same, leaving out the tutorial contributed under that name, which asks whether another holds the HUD.
    bool FeatureTutorialActiveBesides(std::string_view name) const;
    /// Whether a feature's tutorial waits on a tap on the cell, which then goes through and ends its step.
    bool TutorialTakesCellTap(int64_t cellId) const;
    /// Whether a feature's tutorial answered the back key that reached the home.
    bool TutorialAnsweredBack() const;
    /// Whether the slider that turns the furniture on show is on screen.
    bool FurnitureSliderShown() const;
    /// The tap-a-cell tutorial is on screen.
    bool IsShowingTutorialFTUE() const;
    void UpdateTutorialFTUE();
    /// The gem sale's time left under the gems, while a sale runs.
    void ShowGemSaleTimer();
    void HideTutorialFTUE();
    void UpdateTutorialHUD();
    /// A feature's tip under the top bar's currencies, once: for 5 s, with its text and its currency's picture (an
    /// empty one keeps the template's), and then `tutorial` is done. Nothing while a tip shows.
    void ShowToolTip(std::string text, std::string picture, Tutorials tutorial);
    /// Takes the tip away at once; its tutorial is done only when its 5 s are over.
    void DismissToolTip();
    bool ToolTipShown() const;
    void HideSecondaryExpansionTutorial();
    void ResetHideSecondaryExpansionTutorial() { _hideSecondaryExpansionTutorial = false; }
    bool ShowVIPTutorialIfNeeded() { return false; }
    /// Made the first time it is asked for, and shown at every call.

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnWillEnterGame(Ptr<class PuzzleMessage>);
    Routine UpdateHeader();
    void HeaderPass();
    Routine AutoShowHUD(float seconds);
    Routine ShowCurrencyDropdownAnim();
    Routine EnableHudAfterDelay();
    Routine ShowToolTipFor(std::string text, std::string picture, Tutorials tutorial);
    Ref<GameObject> LoadHUDPrefabObject(const std::string& path);
    void AddContributedIcons();
    /// Makes, refreshes and destroys the features' panels (`HUDWidgets`).
    void UpdateFeatureWidgets();
    void SubscribeToShape();
    void UnsubscribeFromShape();
    void ArrangeRoomButtonsForShape();
    void ArrangeBluePrintButtonForShape();
    void ArrangeBottomMenuForShape();
    /// What stands under the rails, in the HUD's space, where it is laid out.
    std::vector<Rect> RailFloors() const;
    /// The icons that showed at the last pass on a rail: active, and taking a place on it.
    std::vector<RectTransform*> ShownIconRects(bool rightRail) const;
    template <class T>
    void AddIconView(const Ref<T>& icon);
    /// Switches the buttons that `DisableHUD` and `EnableHUD` name.
    void SetButtonsEnabled(bool enabled);
    /// Sets the buttons by whether anything holds them, the spotlit icon of a first showing left on.
    void ApplyButtonHolds();
    bool IsPresenting() const;
    Routine RetryAfterDelay(float delay, Action<> retry);

    // Containers and layout objects.
    Ref<GameObject> _container;
    Ref<GameObject> _topCenterHUDContainer;
    Ref<GameObject> _bottomCenterHUDContainer;
    Ref<GameObject> _puzzleButtonHUDContainer;
    Ref<GameObject> _restOfHUDcontainer;
    Ref<GameObject> _coinContainer;
    std::vector<Ref<GameObject>> _iapEnabledContainers;
    std::vector<Ref<GameObject>> _placeholders;
    std::vector<Ref<GameObject>> _destroyObjectsInPartnerMode;
    Ref<GameObject> _DIYSliderContainer;
    Ref<Slider> _DIYSlider;
    // Buttons.
    Ref<Button> _puzzleButton;
    Ref<Button> _energyButton;
    Ref<Button> _gemsButton;
    Ref<Button> _coinsButton;
    Ref<Button> _settingsButton;
    Ref<Button> _hideHUDButton;
    Ref<GameObject> _roomButton;
    /// The room task list's button and the room list's, above the room button.
    Ref<GameObject> _roomButtonsColumn;
    Ref<GameObject> _bluePrintButton;
    Ref<GameObject> _piggyBankButton;
    Ref<GameObject> _currencyDropdownButton;
    Ref<GameObject> _flythroughSkipButton;
    Ref<GameObject> _secondaryExpansionNextButtonTooltip;
    Ref<FontController> _secondaryExpansionNextButtonTooltipText;
    Ref<GameObject> _secondaryExpansionTutorialContainer;
    /// The room-set pointer beside the room-progress strip, which takes the place of the template's own once the strip
    /// has loaded.
    Ref<GameObject> _bottomSecondaryExpansionTutorialContainer;
    Ref<RoomProgressView> _roomProgressView;
    Ref<GameObject> _secondaryExpansionNextButtonOn;
    Ref<GameObject> _secondaryExpansionNextButtonOff;
    Ref<GameObject> _secondaryExpansionPrevButtonOn;
    Ref<GameObject> _secondaryExpansionPrevButtonOff;
    Ref<GameObject> _gemsButtonBadge;
    Ref<FontController> _gemsButtonBadgeText;
    Ref<GameObject> _settingsButtonBadgeContainer;
    Ref<FontController> _settingsButtonBadgeText;
    // Labels.
    Ref<FontController> _levelText;
    Ref<FontController> _gemsText;
    Ref<FontController> _coinsText;
    Ref<FontController> _energyAmountText;
    Ref<FontController> _timerText;
    Ref<GameObject> _timerTextBackground;
    Ref<GameObject> _infiniteEnergyImage;
    Ref<GameObject> _energyIcon;
    std::vector<Ref<Image>> _puzzleButtonCurrencyIcons;
    Ref<GameObject> _LTESlideIn;
    Ref<GameObject> _toolTip;
    Ref<FontController> _toolTipText;
    Ref<Image> _toolTipCoupon;
    Ref<GameObject> _gemSaleTimer;
    Ref<CountdownLabel> _gemSaleCountdownLabel;
    // Animators.
    Ref<Animator> _hudButtonsAc;
    Ref<AnimatorStateMachineAdapter> _hudButtonAnimatorAdapter;
    Ref<Animator> _showHUDButtonAnimator;
    Ref<Animator> _hideHUDButtonAnimator;
    Ref<Animator> _currencyDropdownAnimator;
    // Icons and widgets.
    Ref<RoomTaskListButton> _roomTaskListButton;
    /// The events' currencies in the top bar.
    Ref<OtherCurrenciesView> _otherCurrenciesDropdown;
    /// The features' own icons, made on their rails at waking.
    std::vector<Ref<Component>> _contributedIcons;
    Ref<GameObject> _featureWidgetContainer;
    /// A feature's panel by its place among the contributions; absent while it does not show.
    std::vector<Ref<GameObject>> _featureWidgets;
    Ref<GameObject> _leftRail;
    Ref<GameObject> _rightRail;
    /// Where each rail stands across when its show clip is over.
    std::vector<std::pair<Ref<GameObject>, float>> _railRestX;
    /// The room buttons' places on an upright screen, as the template has them.
    std::optional<std::pair<Vec2, Vec2>> _uprightRoomButtons;
    /// The blueprint button's place on an upright screen, as the template has it.
    std::optional<Vec2> _uprightBluePrintButton;
    Ref<BottomMenuHudView> _bottomMenuHUD;
    /// Filled afresh by every pass over the rails.
    std::vector<Ref<IHUDIconView>> _leftIconViews;
    std::vector<Ref<IHUDIconView>> _rightIconViews;
    // Tutorials.
    Ref<GameObject> _decurseTutorialContainer;
    Ref<GameObject> _playTutorialContainer;
    Ref<GameObject> _playTutorialArrow;
    Ref<GameObject> _blueprintTutorialContainer;
    Ref<GameObject> _newLTENotif;
    int _lastInitialBoostBundleLevelChecked = 0;
    // State.
    Ptr<HUDViewController> _controller;
    bool _showingHUD = false;
    bool inBackground = false;
    std::vector<std::string> _buttonHolders;
    Ref<Component> _spotlitIcon;
    int _cachedLevel = -1;
    int _cachedGems = -1;
    int _cachedCoins = -1;
    int _cachedEnergy = -1;
    bool _showingCurrencyDropdown = false;
    bool _hideSecondaryExpansionTutorial = false;
    bool _rotateCallback = true;
    int64_t _lastPlayButtonPressTime = 0;
    float _showHUDWaitTime = 3;
    Routine headerCoroutine;
    Routine _currencyDropdownCoroutine;
    Routine _autoShowHUDCoroutine;
    Routine _enableHudAfterDelay;
    Routine _toolTipRoutine;
    Ref<RoomCompleteView> _roomComplete;
};

} // namespace velmora
