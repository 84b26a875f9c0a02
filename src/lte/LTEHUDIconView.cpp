/*
 * Runs the event icons on the home's rail and the icon that leads back to the career. An event
 * icon puts itself in a shared slot as it awakes, so that Current() can find it. Each refresh
 * picks the icon's event from the manager and decides whether the icon shows. The coroutine and
 * the tap then work on the event that was picked last, so neither does anything before a refresh
 * has found one. The contributions at the end enter the three icons in the HUD's list.
 */
#include "lte/LTEHUDIconView.h"

#include "config/player/PlayerExpansions.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/core/Global.h"
#include "hud/HUDButtons.h"
#include "hud/HUDIcons.h"
#include "lte/LTE.h"
#include "lte/LTEEntering.h"
#include "lte/LTEManager.h"
#include "lte/LteFTUEView.h"
#include "lte/PlayerLTE.h"
#include "messages/content/ExpansionMessage.h"
#include "services/time/TimeUtils.h"
#include "ui/text/fonts/FontController.h"

#include <string_view>

namespace velmora {

namespace {

struct Shown {
    Ref<LTEHUDIconView> room;
    Ref<LTEHUDIconView> diy;
};

Global<Shown> shown;

bool NamedFor(const GameObject& object, std::string_view kind) {
    return object.Name().find(kind) != std::string::npos;
}

} // namespace

Ref<LTEHUDIconView> LTEHUDIconView::Current(bool diy) {
    return diy ? shown->diy : shown->room;
}

// An object without "DIY" in its name takes the room slot, and a later icon of the same kind
// replaces the earlier one.
void LTEHUDIconView::Awake() {
    (NamedFor(*GetGameObject(), "DIY") ? shown->diy : shown->room) = Ref<LTEHUDIconView>(this);
    SetActiveIfNotNull(_badgeContainer, false);
}

void LTEHUDIconView::OnEnable() {
    StartCoroutine(Tick());
}

bool LTEHUDIconView::Refresh(bool shouldShow) {
    // A VIP room keeps the events' icons away: its own way back to the career shows instead.
    if (shouldShow && !ExpansionMessage::IsVIP(UserRooms().ActiveExpansionID())) {
        LTEManager& manager = LTEManager::Instance();
        if (NamedFor(*GetGameObject(), "LTE")) {
            _targetLTE = manager.ActiveLTERoom();
        } else if (NamedFor(*GetGameObject(), "DIY")) {
            _targetLTE = manager.ActiveDIY();
        }
        const Ptr<LTE> current = PlayerLTE();
        // Events are compared by id, as the manager builds new objects for the same events
        // whenever its list is rebuilt.
        if (_targetLTE && (!current || current->id != _targetLTE->id)) {
            if (!current) {
                HidePlayLevelTutorialOutsideTheRoom();
            }
            GetGameObject()->SetActive(true);
            const int cells = _targetLTE->CellsCanBeCompleted();
            SetActiveIfNotNull(_badgeContainer, cells >= 1);
            if (_badgeText && cells >= 1) {
                _badgeText->SetText(std::to_string(cells));
            }
            // Drawn at once, as the coroutine waits a second before it draws.
            ShowTimeLeft();
            return true;
        }
    }
    GetGameObject()->SetActive(false);
    return false;
}

void LTEHUDIconView::ShowTimeLeft() {
    if (_timerText && _targetLTE) {
        // An event past its end reads as zero: with an end of 1000 at time 1030, the -30 becomes
        // 0.
        const int64_t left = std::max<int64_t>(0, _targetLTE->endTime - TimeUtils::ServerTimeNow());
        _timerText->SetText(TimeUtils::FormatTwoDigitDHMSTwoPartCountdownString(static_cast<int>(left)));
    }
}

/// The time left counts down between the HUD's refreshes.
Routine LTEHUDIconView::Tick() {
    while (true) {
        co_yield WaitForSeconds(1);
        ShowTimeLeft();
    }
}

void LTEHUDIconView::OnTap() {
    if (const Ptr<LTE> lte = _targetLTE) {
        OnLTEButtonPressed(lte, true);
    }
}

bool CareerHUDIconView::Refresh(bool shouldShow) {
    const int64_t room = UserRooms().ActiveExpansionID();
    // A room id of 0 or less counts as no event room, so the icon stays hidden then.
    const bool show = shouldShow && room > 0 && !ExpansionMessage::IsNormalExpansion(room);
    GetGameObject()->SetActive(show);
    return show;
}

void CareerHUDIconView::OnTap() {
    if (HUDButtons* const buttons = HUDButtons::AtHome()) {
        buttons->OnCareerButtonPressed(true);
    }
}

DESCRIBE(LTEHUDIconView) {
    FIELD(_badgeContainer);
    FIELD(_badgeText);
    FIELD(_timerText);
    HANDLER(OnTap);
}

DESCRIBE(CareerHUDIconView) {
    HANDLER(OnTap);
}

// The left rail, where the chain of rewards and the rewarded video leave room: the right one is full of boards and
// races on a busy day.
CONTRIBUTE(HUDIcons, 600, "lte", {.templatePath = LTEHUDIconView::kLTETemplate, .rightRail = false});
CONTRIBUTE(HUDIcons, 700, "diy", {.templatePath = LTEHUDIconView::kDIYTemplate, .rightRail = false});
CONTRIBUTE(HUDIcons, 800, "career", {.templatePath = CareerHUDIconView::kTemplate, .rightRail = false});

} // namespace velmora
