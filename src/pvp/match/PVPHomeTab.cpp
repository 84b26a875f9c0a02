#include "app/backend/WebSocketManager.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "engine/core/Global.h"
#include "hud/HUDButtons.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/episodes/EventRoomTabs.h"
#include "hud/menu/HomeTabs.h"
#include "messages/pvp/PVPMessages.h"
#include "pvp/match/PVPButton.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/PVPMatch.h"
#include "pvp/match/PVPTab.h"
#include "pvp/match/views/PVPEpisodeCellView.h"
#include "pvp/match/views/PVPFTUEView.h"
#include "ui/dialogs/DialogUnderlay.h"
#include "ui/views/ViewManager.h"

// The matches' tab of the bottom menu and of the list of rooms.

namespace velmora {
namespace {

/// The menu's button shows what matches will be; a player who may play them comes to them from the rail's icon.
bool Previewed() {
    return PVPManager::Instance().IsEligibleForPreview();
}

bool Eligible() {
    const PVPManager& manager = PVPManager::Instance();
    return manager.IsEligible() || manager.IsEligibleForPreview();
}

bool InMatchRoom() {
    return PVPManager::Instance().CurrentlyInPVPExpansion();
}

void ShowMatchesList() {
    if (HUDButtons* const buttons = HUDButtons::AtHome(); buttons && Eligible()) {
        buttons->ShowEpisodeView(0, kPVPTab, false);
    }
}

bool IntroShowing() {
    const Ref<PVPFTUEView> intro = PVPFTUEView::Current();
    return intro && intro->IsIntroTutorialActive();
}

/// The open list of rooms hides the HUD, and the intro with it: the list closes first, as its close button does.
void CloseRoomList() {
    const Ref<ViewManager> views = ViewManager::Main();
    if (const Ref<EpisodeView> list = views ? views->GetViewComponent<EpisodeView>() : nullptr) {
        list->TappedExit(true);
    }
}

/// Before the matches' introduction the tab waits for it: the intro's own step leads to the tab. A tap before the
/// home's popups have brought it starts the intro there and then, rather than a chosen tab over a room without its
/// cells' icons; when the intro cannot show yet, the home stays as it was. A tap in the row over the list of rooms
/// brings the intro over the home too, so that no match is played before it.
bool WaitsForIntro() {
    const PVPManager& manager = PVPManager::Instance();
    if (HasCompletedTutorial(Tutorials::PVPIntro) || !manager.IsEligible() || !manager.IsActive() || IntroShowing()) {
        return false;
    }
    CloseRoomList();
    if (PVPFTUEView::StartIntroIfDue()) {
        return true;
    }
    if (!Locate<WebSocketManager>().IsConnected()) {
        Locate<WebSocketManager>().ReconnectIfNeeded(true);
        ToastManager::PresentLocalizedWarning("TEAM:NETWORK_ERROR");
    }
    return true;
}

/// The first visit of a player who may play shows the rules before the list.
void OpenMatches() {
    PVPManager& manager = PVPManager::Instance();
    if (!HasCompletedTutorial(Tutorials::PVPIntro) && manager.IsEligible()) {
        if (IntroShowing()) {
            PVPFTUEView::Current()->FinishIntroTutorial();
        } else if (manager.IsActive()) {
            return;
        }
    }
    if (!HasCompletedTutorial(Tutorials::PVPEpisodeView) && manager.IsEligible() && manager.IsActive()) {
        UserTutorials().Complete(Tutorials::PVPEpisodeView);
        PVPInfoDialog::Present(Action<>([] {
            DialogUnderlay::HideImmediately();
            ShowMatchesList();
        }));
        return;
    }
    OnPVPButtonPressed(true, false);
}

/// The match under way, for a player past its introduction; absent otherwise.
Ptr<UserPVPMatchMessage> MatchToCount() {
    const PVPManager& manager = PVPManager::Instance();
    if (!manager.ActiveEvent() || !manager.UserEvent() || !HasCompletedTutorial(Tutorials::PVPIntro)) {
        return nullptr;
    }
    return manager.CurrentMatch();
}

/// The rewards to claim, the cells the match's currency completes, and one more for a match to start.
std::string Badge() {
    if (!MatchToCount()) {
        return "";
    }
    const int count = PVPManager::Instance().NotificationCount();
    return count >= 1 ? Locate<LocalizationManager>().GetStringForNumber(count) : "";
}

/// Whether the arrow pointed since its reason last came, so that it points once for each.
Global<bool> pointed;

/// From another room, the arrow points at the tab while the currency the player has earned buys a cell of the match
/// and none of it is spent.
bool ArrowDue() {
    const Ptr<UserPVPMatchMessage> match = MatchToCount();
    const bool due = match && !InMatchRoom() && PVPManager::Instance().NumCellsCanBeCompleted() >= 1 &&
                     match->currency == match->currencyEarned;
    if (!due) {
        *pointed = false;
        return false;
    }
    return !std::exchange(*pointed, true);
}

Ref<EpisodeCellView> FillMatchesTab(EpisodeView& list) {
    return PVPEpisodeCellView::Fill(list);
}

/// The tab is filled again while its tutorial is not over.
bool Refills() {
    return !HasCompletedTutorial(Tutorials::PVPEpisodeView);
}

/// The intro's spotlight on the tab, which the menu puts out as it is tapped.
void SpotlightTapped() {
    if (!HasCompletedTutorial(Tutorials::PVPIntro)) {
        PVPFTUEView::FinishIntroAtTab();
    }
}

/// In a match's room the room button leads to the matches rather than to an event room the player holds.
bool PressedRoomButtonPVP() {
    HUDButtons* const buttons = HUDButtons::AtHome();
    if (!buttons || !InMatchRoom()) {
        return false;
    }
    buttons->ShowEpisodeView(0, kPVPTab, false);
    return true;
}

/// A match's card stays where the tutorial put it.
bool Scrolls() {
    return false;
}

} // namespace

CONTRIBUTE(HomeTabs, 400, "pvp",
           {.templatePath = "features/pvp/PVPMenuTab",
            .state = kPVPTab,
            .listTabPath = "features/pvp/PVPListTab",
            .shows = &Previewed,
            .current = &InMatchRoom,
            .tapped = &OpenMatches,
            .refuses = &WaitsForIntro,
            .listShows = &Eligible,
            .fill = &FillMatchesTab,
            .refills = &Refills,
            .scrolls = &Scrolls,
            .spotlightTapped = &SpotlightTapped,
            .badge = &Badge,
            .arrowDue = &ArrowDue,
            .entersSelectedOnly = true,
            .restsWhereFlicked = true});
CONTRIBUTE(EventRoomTabs, 50, "pvp", {.roomButtonPressed = &PressedRoomButtonPVP});

} // namespace velmora
