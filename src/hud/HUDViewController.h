#pragma once

#include "engine/core/Object.h"
#include "ui/views/ViewEvents.h"

namespace velmora {

class HUDView;
class MessageViewController;
struct MessageOptions;

/// Brings up the home's root view that carries the HUD, hears of its showing and dismissal and of the device's back
/// key, and turns the HUD's requests into the screens they open.
class HUDViewController : public Object, public IViewShowEndSubscriber, public IViewDismissSubscriber {
public:
    static constexpr const char* kRootView = "world_map/WorldMapRootView";

    HUDViewController();

    void Present() { ShowView(); }
    /// Finds or makes the root view; every call adds a back-key handler, which the root's dismissal takes away.
    void ShowView();
    void OnViewShowEnd(Ref<GameObject> view) override;
    void OnViewDismiss(Ref<GameObject> view) override;
    void AddListeners();
    void RemoveListeners();
    /// Beneath the dialogs on screen, which answer the key first.
    void PushBackHandler();
    /// The back key at home asks whether to leave the game, with the room's drawing paused meanwhile.
    void HandleBackButtonPressed();
    void HandleOnGameContextUpdated();
    Ref<HUDView> GetHUDView() const { return _hudView; }

    /// Opens the level-start dialog; false when it did not.
    bool PressedPlayButton(bool fromButtonPress);
    void PressedBluePrintButton();
    void PressedCompletionButton();
    void PressedRoomButton(bool showQueuedDIYItem);
    void PressedRoomButtonChallenges();
    void ShowCurrencyStore();
    void ShowEnergyStore();
    void PressedSettingsButton();
    void ShowTaskList();
    void PressedSecondaryExpansionButton(int direction, bool showToast);
    void SecondaryExpansionCallback() { PressedSecondaryExpansionButton(1, true); }
    void ShowLTEpisode();
    void ShowRoomSelection();
    void PressedFacebookButton() {}
    static std::string GetFormattedEnergyCountdownString();
    static bool IsEnergyFull();
    /// The exit dialog on screen, if any.
    const Ptr<MessageViewController>& ExitDialog() const { return _exitDialogController; }
    /// The words and buttons of the dialog that asks whether to leave the game, in the language of the moment.
    static MessageOptions ExitDialogOptions();

private:
    void OnRootViewReady(Ref<GameObject> root);

    Ref<HUDView> _hudView;
    Ptr<MessageViewController> _exitDialogController;
};

} // namespace velmora
