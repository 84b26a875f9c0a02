#pragma once

#include "core/collections/HubPart.h"
#include "engine/core/Delegate.h"

namespace velmora {

class HomeController;

/// The dialogs that the home opens over the room: the level's start, the list of rooms and a room's completion, and
/// the popups queued for when the player is next at home.
class HomeDialogs : public HubPart<HomeController> {
public:
    explicit HomeDialogs(HomeController& home) : HubPart(home) {}

    /// The home's dialogs, while the game scene has a home; null elsewhere.
    static HomeDialogs* AtHome();

    /// As if the HUD's play button were pressed; for the dialogs that lead into a level.
    void PlayButtonPressed();
    /// Opens the level-start dialog for the home's next level (counted for the room on screen with `checkHomeLTE`);
    /// refused, with false, for a press of the button while another view is being presented, or with no level.
    bool PresentLevelStartDialog(bool checkHomeLTE, bool allowDuplicate, bool fromButtonPress);
    void ShowRoomCompleteDialog();
    void ShowRoomSelection();
    /// The offer of the next room, for once the popups before it have shown.
    void QueueRoomSelection() { _queueRoomSelection = true; }
    /// For the home's popups: the offer of the next room, queued by the build, unless a limited-time room holds it.
    bool ShowRoomSelectionIfNeeded();
    bool ShowQueuedQuestToaster();
    bool ShowQueuedShowPopupAction();

    /// The quest toaster is shown when the player is next at home.
    bool QueuedQuestToaster = false;
    Action<> QueuedShowPopupAction;

private:
    bool _queueRoomSelection = false;
};

} // namespace velmora
