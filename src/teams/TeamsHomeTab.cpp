#include "app/backend/WebSocketManager.h"
#include "app/dialogs/ToastManager.h"
#include "core/collections/Contributions.h"
#include "hud/HUDView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "hud/menu/HomeTabs.h"
#include "teams/TeamGates.h"
#include "teams/TeamManager.h"
#include "teams/ftue/TeamFtueManager.h"
#include "teams/views/TeamCentralView.h"

// The team's tab of the bottom menu, from the level at which a player may join: the team screen over the home, or,
// while the socket is down, a reconnect and a warning. Below that level the rail's team button shows the preview.

namespace velmora {
namespace {

bool Shows() {
    return TeamGates::IsTeam() && TeamManager::Instance().IsEligibleToJoin();
}

void OpenTeamScreen() {
    if (!WebSocketManager::Instance().IsConnected()) {
        WebSocketManager::Instance().ReconnectIfNeeded(true);
        ToastManager::PresentLocalizedWarning("TEAM:NETWORK_ERROR");
        // Nothing opened, so the menu keeps the tab it had.
        if (const Ref<HUDView> hud = HUDView::AtHome(); hud && hud->BottomMenuHUD()) {
            hud->BottomMenuHUD()->OnDialogClosed();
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
