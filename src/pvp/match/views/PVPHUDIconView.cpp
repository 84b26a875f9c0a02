/*
 * Works out whether the matches' icon shows on the home's rail and which number its badge carries.
 * Refresh reads both from PVPManager and the completed tutorials at each call, so the view caches
 * no state that could go stale.
 */
#include "pvp/match/views/PVPHUDIconView.h"

#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "hud/HUDIcons.h"
#include "pvp/match/PVPButton.h"
#include "pvp/match/PVPManager.h"
#include "pvp/match/PVPTab.h"
#include "pvp/match/views/PVPPrompts.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

bool PVPHUDIconView::Refresh(bool shouldShow) {
    PVPManager& manager = PVPManager::Instance();
    // The intro must be completed first, because it is the intro that leads the player to the
    // matches.
    const bool visible = shouldShow && manager.IsEligible() && manager.IsActive() &&
                         !manager.CurrentlyInPVPExpansion() && HasCompletedTutorial(Tutorials::PVPIntro);
    SetActiveIfNotNull(_container, visible);
    // A hidden icon counts as 0 without asking for the notifications, so its badge goes out
    // together with it.
    const int count = visible ? GetNotificationCount() : 0;
    SetActiveIfNotNull(_badge, count > 0);
    SetTextIfNotNull(_badgeText, Locate<LocalizationManager>().GetStringForNumber(count));
    return visible;
}

int PVPHUDIconView::GetNotificationCount() {
    return PVPManager::Instance().NotificationCount();
}

void PVPHUDIconView::OnTap() {
    OnPVPButtonPressed(true, false);
}

CONTRIBUTE(HUDIcons, 650, "pvp", {.templatePath = PVPHUDIconView::kTemplatePath, .rightRail = false});

DESCRIBE(PVPHUDIconView) {
    FIELD(_container);
    OPTIONAL_FIELD(_badge);
    OPTIONAL_FIELD(_badgeText);
    HANDLER(OnTap);
}

} // namespace velmora
