#pragma once

#include "core/collections/HubPart.h"
#include "hud/menu/EpisodeViewState.h"

namespace velmora {

class HUDView;
class Slider;

/// What the HUD's buttons do when pressed: play, the room list and the rooms of the features it leads to, the stores,
/// the settings, the task list, the blueprint, the arrows of a set of rooms, and the slider that turns the furniture on
/// show.
class HUDButtons : public HubPart<HUDView> {
public:
    /// A second press of play within this time starts the level without asking the popup chain.
    static constexpr int64_t kPlayPressPopupSeconds = 10;

    explicit HUDButtons(HUDView& hud) : HubPart(hud) {}

    /// The buttons of the home's HUD, while the home shows one; null elsewhere.
    static HUDButtons* AtHome();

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
    /// Opens the list of rooms on a tab, putting the HUD away; nothing while the list is not there.
    void ShowEpisodeView(int64_t episodeId, EpisodeViewState state, bool showQueuedDIYItem);
    /// Tells the player how far the download of a room that they asked for has got.
    static void ShowDownloadToast(int64_t expansionId);
    /// The network error dialog, while the device has no network.
    static void PresentNetworkErrorIfOffline();

    /// The furniture slider's change.
    void RotateDIY(float value);
    /// The slider back at its middle, without turning the furniture.
    void ResetDIYRotation();
    /// Whether the slider that turns the furniture on show is on screen.
    bool FurnitureSliderShown() const;
    /// The slider shows in the rooms that turn their furniture.
    void UpdateFurnitureSlider();

private:
    friend class HUDView;

    Routine RetryAfterDelay(float delay, Action<> retry);
    Routine EnableHudAfterDelay();

    Ref<GameObject> _DIYSliderContainer;
    Ref<Slider> _DIYSlider;
    bool _rotateCallback = true;
    int64_t _lastPlayButtonPressTime = 0;
    Routine _enableHudAfterDelay;
};

} // namespace velmora
