#pragma once

#include "hud/RewardsQueue.h"

namespace velmora {

class BundlePackButton;
class FontController;
class IHUDIconView;
class PuzzleMessage;
class RoomCompleteView;
class RoomTaskListButton;
class SuperRainbowFTUEView;
class SuperRainbowHUDIconView;

// TODO(home): the room's tasks, the events, the shop and the rest; so far only what leads into a level.
class HUDView : public Component {
    DESCRIBED(HUDView, Component)
public:
    void PlayPressed();
    /// Also pressed by the home for the dialogs that lead into a level, which are not the button.
    void HandlePlayButtonPressed(bool fromButtonPress);
    void EnergyPressed();
    void GemsPressed();
    void SettingsPressed();

    /// Brings the counters and buttons back; they take presses again only through `EnableHUD`.
    void ShowHUD();
    /// Puts the counters and buttons away, for a screen that covers the home.
    void HideHUD(bool hideUI, bool autoShow);
    bool IsShowingHUD() const { return _showingHUD; }
    /// The buttons and icons take presses again.
    void EnableHUD();
    void DisableHUD();
    /// Offers every icon to its rail, which shows as many as it has room for.
    void UpdateEventHUD();
    /// Shown once the player holds two cells or is past the first level.
    void UpdateRoomTaskListButton();
    /// One run of the home's popups; answers whether it showed something.
    bool ShowPopupsIfNeeded();
    bool TutorialActive() const;

    /// Made the first time it is asked for, and shown at every call.
    Ref<SuperRainbowFTUEView> GetSuperRainbowFTUE();
    bool IsSuperRainbowFTUEActive() const;
    bool ShowSuperRainbowFTUEIfNeeded();
    Ref<SuperRainbowHUDIconView> SuperRainbowIcon() const { return _superRainbowIcon; }

    // TODO(home-hud): the HUD's own room-complete dialog, room selection, fly-through skip button, room refresh and
    // tutorial layer; these stand in for them.
    void ShowRoomCompleteDialog();
    void ShowRoomSelection();
    void ShowFlythroughSkipButton() {}
    void HideFlythroughSkipButton() {}
    void RefreshOnExpansionBuild(bool /*resetDIYRotation*/, bool /*isDIYPlacement*/) {}
    void UpdateTutorialFTUE() {}
    void HideTutorialFTUE() {}
    bool IsShowingTutorialFTUE() const { return false; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnWillEnterGame(Ptr<PuzzleMessage>);
    /// The counters leave out what is queued until it has arrived.
    Routine FlyQueuedRewards();
    Routine RefreshEvents();
    template <class T>
    void AddIconView(const Ref<T>& icon);
    void AddContributedIcons();
    void SetButtonsInteractable(bool interactable);
    Ref<GameObject> Container() const;

    Ref<FontController> _coinsText;
    Ref<FontController> _gemsText;
    Ref<FontController> _energyText;
    Ref<FontController> _energyTimerText;
    Ref<FontController> _levelText;
    Ref<SuperRainbowHUDIconView> _superRainbowIcon;
    Ref<BundlePackButton> _bundlePackButton;
    Ref<RoomTaskListButton> _roomTaskListButton;
    Ref<SuperRainbowFTUEView> _superRainbowFTUE;
    /// The features' own icons, made on their rails at waking.
    std::vector<Ref<Component>> _contributedIcons;
    /// Filled afresh by every pass over the rails.
    std::vector<Ref<IHUDIconView>> _leftIconViews;
    std::vector<Ref<IHUDIconView>> _rightIconViews;
    bool _showingHUD = true;
    Ref<RoomCompleteView> _roomComplete;
};

} // namespace velmora
