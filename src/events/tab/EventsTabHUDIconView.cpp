#include "events/tab/EventsTabHUDIconView.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "core/collections/Contributions.h"
#include "events/scheduler/EventSchedulerManager.h"
#include "events/tab/EventsView.h"
#include "hud/HUDIcons.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

bool EventsTabHUDIconView::Refresh(bool shouldShow) {
    const bool shows = shouldShow && App::Config().IsEventTab();
    GetGameObject()->SetActive(shows);
    if (!shows) {
        return false;
    }
    int badges = 0;
    for (const Ptr<IEventsTabEvent>& event : EventSchedulerManager::Instance().GetActiveEvents()) {
        badges += event->BadgeCount();
    }
    _badge->SetActive(badges > 0);
    _badgeText->SetText(LocalizationManager::Instance().GetStringForNumber(badges));
    return true;
}

void EventsTabHUDIconView::OnTap() {
    if (!EventsView::IsOpen()) {
        EventsView::Present(nullptr);
    }
}

DESCRIBE(EventsTabHUDIconView) {
    FIELD(_badge);
    FIELD(_badgeText);
    HANDLER(OnTap);
}

// TODO(events-tab): the tab's place is the bottom menu's events button; until the bottom menu opens it, the tab has
// this icon on the right rail.
CONTRIBUTE(HUDIcons, 900, "events tab", {.templatePath = EventsTabHUDIconView::kTemplate});

} // namespace velmora
