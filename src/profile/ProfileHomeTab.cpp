#include "core/collections/Contributions.h"
#include "engine/core/Global.h"
#include "hud/HUDView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "hud/menu/HomeTabs.h"
#include "profile/LocalProfileViewData.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileTab.h"
#include "profile/UpdateProfileView.h"
#include "profile/dialog/ProfileView.h"

// The player's own tab of the bottom menu: their profile over the home, with the menu lying on it, once they have
// chosen a name. No layout of the list of rooms shows the profile's tab.

namespace velmora {
namespace {

/// The own profile that the tab opened; absent while none is open.
Global<Ref<ProfileView>> opened;
/// Between the tap and the dialog's coming up, so that a second tap opens no second one.
Global<bool> opening;
/// Another tab closed the profile, and takes the home's HUD and the menu's choice of tab over.
Global<bool> closedForAnotherTab;

bool Shows() {
    return ProfileManager::Instance().CanShowProfile();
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

void OpenOwnProfile() {
    *opening = true;
    ProfileView::Present(LocalProfileViewData().UserId(), ProfileView::Focus::General,
                         Action<Ref<ProfileView>>([](Ref<ProfileView> view) {
                             *opened = view;
                             view->SetStandalone();
                         }),
                         Action<>(&ProfileClosed));
}

/// A player without a name chooses one first; the profile opens once they have.
void Tapped() {
    if (Open()) {
        return;
    }
    if (ProfileManager::Instance().IsNameSet()) {
        OpenOwnProfile();
        return;
    }
    UpdateProfileView::Present(Action<>([] {
        if (ProfileManager::Instance().IsNameSet()) {
            OpenOwnProfile();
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
            .shows = &Shows,
            .current = &Open,
            .tapped = &Tapped,
            .close = &Close,
            .listsDown = true});

} // namespace velmora
