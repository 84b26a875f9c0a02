#include "core/collections/Contributions.h"
#include "engine/core/Global.h"
#include "hud/HUDView.h"
#include "hud/episodes/EpisodeView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "hud/menu/HomeTabs.h"
#include "profile/LocalProfileViewData.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileTab.h"
#include "profile/UpdateProfileView.h"
#include "profile/dialog/ProfileView.h"

// The player's own tab of the bottom menu: their profile over the home, with the menu lying on it, once they have
// chosen a name. Over the list of rooms, in the layouts whose list keeps the profile, the tab is the list's: the
// profile's card, where the player changes their name and avatar, and the list's row of tabs has it too, choosing it
// there as the menu's button does.

namespace velmora {
namespace {

/// The own profile that the tab opened; absent while none is open.
Global<Ref<ProfileView>> opened;
/// Between the tap and the dialog's coming up, so that a second tap opens no second one.
Global<bool> opening;
/// Another tab closed the profile, and takes the home's HUD and the menu's choice of tab over.
Global<bool> closedForAnotherTab;
/// The tab was tapped under its spotlight: the profile opens with the masteries' walk-through.
Global<bool> spotlightTapped;

bool Shows() {
    return ProfileManager::Instance().CanShowProfile();
}

bool ListShows() {
    return ProfileManager::Instance().ListShowsProfile();
}

/// The card alone, chosen.
Ref<EpisodeCellView> ReloadProfile(EpisodeView& list) {
    const Ref<EpisodeCellView> card = UpdateProfileView::GetView(list);
    if (!card) {
        return nullptr;
    }
    list.SetSelectedCell(card);
    list.Append(card, "");
    return card;
}

bool Open() {
    return *opening || static_cast<bool>(*opened);
}

void ProfileClosed() {
    *opened = nullptr;
    *opening = false;
    const Ref<HUDView> hud = HUDView::AtHome();
    if (std::exchange(*closedForAnotherTab, false) || !hud) {
        return;
    }
    hud->ShowHUD();
    if (const Ref<BottomMenuHudView> menu = hud->BottomMenuHUD()) {
        menu->OnDialogClosed();
    }
}

void OpenOwnProfile(bool ftue) {
    *opening = true;
    ProfileView::Present(LocalProfileViewData().UserId(), ProfileView::Focus::General, ftue,
                         Action<Ref<ProfileView>>([](Ref<ProfileView> view) {
                             *opened = view;
                             view->SetStandalone();
                         }),
                         Action<>(&ProfileClosed));
}

void SpotlightTapped() {
    *spotlightTapped = true;
}

/// A player without a name chooses one first; the profile opens once they have. The spotlight that the profile's
/// introduction left on the tab leads straight in, to the walk-through.
void Tapped() {
    const bool ftue = std::exchange(*spotlightTapped, false);
    if (Open()) {
        return;
    }
    if (ftue || ProfileManager::Instance().IsNameSet()) {
        OpenOwnProfile(ftue);
        return;
    }
    UpdateProfileView::Present(Action<>([] {
        if (ProfileManager::Instance().IsNameSet()) {
            OpenOwnProfile(false);
        } else if (const Ref<HUDView> hud = HUDView::AtHome(); hud && hud->BottomMenuHUD()) {
            hud->BottomMenuHUD()->OnDialogClosed();
        }
    }));
}

void Close() {
    if (const Ref<ProfileView> view = *opened) {
        *closedForAnotherTab = true;
        view->OnClosePressed();
    }
}

} // namespace

CONTRIBUTE(HomeTabs, 300, "profile",
           {.templatePath = "features/profile/ProfileMenuTab",
            .state = kProfileTab,
            .listTabPath = "features/profile/ProfileListTab",
            .shows = &Shows,
            .current = &Open,
            .tapped = &Tapped,
            .close = &Close,
            .listShows = &ListShows,
            .fill = &ReloadProfile,
            .spotlightTapped = &SpotlightTapped,
            .listsDown = true,
            .keepsDragDialog = true});

} // namespace velmora
