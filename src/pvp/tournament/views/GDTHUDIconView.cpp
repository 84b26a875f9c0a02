#include "pvp/tournament/views/GDTHUDIconView.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "hud/HUDIcons.h"
#include "pvp/tournament/GDTButton.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRoundInfos.h"
#include "pvp/tournament/GDTRules.h"
#include "services/time/TimeUtils.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

Global<Ref<GDTHUDIconView>> current;

} // namespace

Ref<GDTHUDIconView> GDTHUDIconView::Current() {
    return *current && (*current)->GetGameObject()->ActiveInHierarchy() ? *current : nullptr;
}

void GDTHUDIconView::OnEnable() {
    *current = this;
    StartCoroutine(Tick());
}

bool GDTHUDIconView::Refresh(bool shouldShow) {
    GDTManager& manager = GDTManager::Instance();
    const bool show = shouldShow && manager.ActiveEvent() && manager.UserEvent() && manager.CanShowHUDOrCTA();
    GetGameObject()->SetActive(show);
    if (show) {
        ShowTime();
    }
    return show;
}

void GDTHUDIconView::ShowTime() {
    GDTManager& manager = GDTManager::Instance();
    const Ptr<UserGDTEventMessage> record = manager.UserEvent();
    const Ptr<UserGDTExpansionMessage> room = CurrentExpansion(record);
    const int64_t left = room ? TimeRemaining(room) : TimeRemaining(manager.ActiveEvent());
    SetTextIfNotNull(_timerText, left > 0 ? TimeUtils::FormatTwoDigitDHMSTwoPartCountdownString(static_cast<int>(left))
                                          : Localize("GENERIC_WORD:ENDED"));
    const int count = manager.NotificationCount();
    SetActiveIfNotNull(_badgeContainer, count > 0);
    SetTextIfNotNull(_badgeText, Format("{0}", count));
}

/// The time on the icon counts down between the HUD's refreshes.
Routine GDTHUDIconView::Tick() {
    while (true) {
        co_yield WaitForSeconds(1);
        if (GDTManager::Instance().ActiveEvent()) {
            ShowTime();
        }
    }
}

void GDTHUDIconView::OnTap() {
    OnGDTButtonPressed(true, false);
}

DESCRIBE(GDTHUDIconView) {
    FIELD(_timerText);
    FIELD(_badgeContainer);
    FIELD(_badgeText);
    HANDLER(OnTap);
}

CONTRIBUTE(HUDIcons, 1250, "tournament", {.templatePath = GDTHUDIconView::kTemplate});

} // namespace velmora
