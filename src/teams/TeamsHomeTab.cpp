#include "app/backend/WebSocketManager.h"
#include "app/dialogs/ToastManager.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "hud/menu/BottomMenuHudView.h"
#include "hud/menu/HomeTabs.h"
#include "teams/TeamGates.h"
#include "teams/ftue/TeamFtueManager.h"
#include "teams/views/TeamCentralView.h"

// The team's tab of the bottom menu, the home's one team button: from the preview level the team screen over the home
// (About and Rankings until the player may join), or, while the socket is down, a reconnect and a warning.

namespace velmora {
namespace {

bool Shows() {
    return TeamGates::IsTeam();
}

void OpenTeamScreen() {
    if (!Locate<WebSocketManager>().IsConnected()) {
        Locate<WebSocketManager>().ReconnectIfNeeded(true);
        ToastManager::PresentLocalizedWarning("TEAM:NETWORK_ERROR");
        // Nothing opened, so the menu keeps the tab it had.
        if (const Ref<BottomMenuHudView> menu = BottomMenuHudView::AtHome()) {
            menu->OnDialogClosed();
        }
        return;
    }
    TeamFtueManager::Instance().TeamHudTapped();
    TeamCentralView::Present(TeamCentralTab::None);
}

} // namespace

CONTRIBUTE(HomeTabs, 500, "teams",
           {.templatePath = "features/teams/TeamsMenuTab", .shows = &Shows, .tapped = &OpenTeamScreen});

} // namespace velmora
