#pragma once

namespace velmora {

class Animator;
class AnimatorStateMachineAdapter;
class BottomMenuHudView;
class Button;
class HUDButtons;
class HUDCounters;
class HUDLayout;
class HUDPopupChain;
class HUDRails;
class HUDRooms;
class HUDTutorialGuide;
class HUDViewController;

/// The home's heads-up display: the player's level, coins, gems and lives, the play button, the two rails of event
/// icons, the bottom menu and the first-time tutorials of its buttons. It owns a part for each of these duties, which a
/// caller reaches by its own header, and keeps what ties them: the containers and buttons they share, showing and
/// hiding, and who holds the buttons. Its header routine refreshes all of it every 0.4 s and runs the home's popup
/// chain; it shows itself again once nothing is presented over the home.
class HUDView : public Component {
    DESCRIBED(HUDView, Component)
public:
    static constexpr const char* RegistryKey = "HUDView";
    /// The rails are named in the template, and an icon's parent says which rail it is on.
    static constexpr const char* kLeftRailName = "TopLeftSide";
    static constexpr const char* kRightRailName = "TopRightSide";
    static constexpr float kHeaderSeconds = 0.4f;

    HUDView();
    ~HUDView() override;

    /// The HUD of the home, while the home is built and shows one; null elsewhere.
    static Ref<HUDView> AtHome();

    /// The figures: level, gems, coins, lives, badges and the events' currencies.
    HUDCounters& Counters() const { return *_counters; }
    /// The rails of icons and the features' panels.
    HUDRails& Rails() const { return *_rails; }
    /// Where the buttons, rails and dock stand for the screen's shape.
    HUDLayout& Layout() const { return *_layout; }
    /// What the buttons do, and the furniture slider.
    HUDButtons& Buttons() const { return *_buttons; }
    /// The room's task list, its set's strip and the finished room's dialog.
    HUDRooms& Rooms() const { return *_rooms; }
    /// The home's popup chain.
    HUDPopupChain& Popups() const { return *_popups; }
    /// The HUD's pointers and tips, and whether a tutorial holds the home.
    HUDTutorialGuide& Guide() const { return *_guide; }

    /// Binds the controller and brings every part of the HUD up to date.
    void Configure(const Ptr<HUDViewController>& controller);
    /// Makes a template, such as a tutorial's note, a part of the HUD that lies over the rest of the home, and answers
    /// its component; null when either is missing.
    template <class T>
    Ref<T> LoadHUDPrefab(const std::string& path) {
        const Ref<GameObject> made = LoadHUDPrefabObject(path);
        return made ? made->GetComponent<T>() : nullptr;
    }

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
    void ShowFlythroughSkipButton();
    void HideFlythroughSkipButton();
    void PauseHUDFeatureAnimations();
    void ResumeHUDFeatureAnimations();
    bool IsShowingHUD() const { return _showingHUD; }
    bool InBackground() const { return inBackground; }
    /// The room buttons and the rails for the screen's shape; again at every turn of the screen.
    void LayOutForShape();

    Ref<GameObject> TopCenterHudContainer() const { return _topCenterHUDContainer; }
    Ref<GameObject> CoinContainer() const { return _coinContainer; }
    Ref<Button> SettingsButton() const { return _settingsButton; }
    Ref<Button> GemsButton() const { return _gemsButton; }
    Ref<Button> CoinsButton() const { return _coinsButton; }
    Ref<Button> PuzzleButton() const { return _puzzleButton; }
    /// The room task list's button and the room list's, its direct children, above the room button.
    Ref<GameObject> RoomButtonsColumn() const { return _roomButtonsColumn; }
    /// The rail whose direct children are its icons.
    Ref<GameObject> Rail(bool rightRail) const { return rightRail ? _rightRail : _leftRail; }
    Ref<BottomMenuHudView> BottomMenuHUD() const { return _bottomMenuHUD; }

private:
    friend class HUDButtons;
    friend class HUDCounters;
    friend class HUDLayout;
    friend class HUDPopupChain;
    friend class HUDRails;
    friend class HUDRooms;
    friend class HUDTutorialGuide;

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
    Ref<GameObject> LoadHUDPrefabObject(const std::string& path);
    void OnHideHUDPress();
    void OnPlaythroughSkipPressed();
    /// Switches the buttons that `DisableHUD` and `EnableHUD` name.
    void SetButtonsEnabled(bool enabled);
    /// Sets the buttons by whether anything holds them, the spotlit icon of a first showing left on.
    void ApplyButtonHolds();
    bool IsPresenting() const;

    std::unique_ptr<HUDCounters> _counters;
    std::unique_ptr<HUDRails> _rails;
    std::unique_ptr<HUDLayout> _layout;
    std::unique_ptr<HUDButtons> _buttons;
    std::unique_ptr<HUDRooms> _rooms;
    std::unique_ptr<HUDPopupChain> _popups;
    std::unique_ptr<HUDTutorialGuide> _guide;

    // Containers that the parts share.
    Ref<GameObject> _container;
    Ref<GameObject> _topCenterHUDContainer;
    Ref<GameObject> _bottomCenterHUDContainer;
    Ref<GameObject> _puzzleButtonHUDContainer;
    Ref<GameObject> _restOfHUDcontainer;
    Ref<GameObject> _coinContainer;
    std::vector<Ref<GameObject>> _iapEnabledContainers;
    std::vector<Ref<GameObject>> _placeholders;
    std::vector<Ref<GameObject>> _destroyObjectsInPartnerMode;
    Ref<GameObject> _LTESlideIn;
    Ref<GameObject> _newLTENotif;
    Ref<GameObject> _leftRail;
    Ref<GameObject> _rightRail;
    Ref<BottomMenuHudView> _bottomMenuHUD;
    // Buttons that the parts share.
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
    Ref<GameObject> _flythroughSkipButton;
    // Animators.
    Ref<Animator> _hudButtonsAc;
    Ref<AnimatorStateMachineAdapter> _hudButtonAnimatorAdapter;
    Ref<Animator> _showHUDButtonAnimator;
    Ref<Animator> _hideHUDButtonAnimator;
    // State.
    Ptr<HUDViewController> _controller;
    bool _showingHUD = false;
    bool inBackground = false;
    std::vector<std::string> _buttonHolders;
    Ref<Component> _spotlitIcon;
    float _showHUDWaitTime = 3;
    Routine headerCoroutine;
    Routine _autoShowHUDCoroutine;
};

} // namespace velmora
