/*
 * Drives the tournament's icon on the HUD's rail. Enabling it makes it the instance that Current
 * hands out and starts a loop that renews the countdown once a second. Refresh decides whether the
 * icon shows and, if so, fills in the time, banners, badge and day. No tournament state is kept
 * here: each pass reads the event and the player's record from GDTManager and finds the day's
 * round through GDTRoundInfos.
 */
#include "pvp/tournament/views/GDTHUDIconView.h"

#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/core/Global.h"
#include "hud/HUDIcons.h"
#include "pvp/tournament/GDTButton.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRoundInfos.h"
#include "pvp/tournament/GDTRules.h"
#include "services/time/TimeUtils.h"
#include "ui/text/fonts/FontController.h"

#include <optional>

namespace velmora {

namespace {

// The icon enabled last. Disabling does not clear it, which is why Current also checks that its
// object is active.
Global<Ref<GDTHUDIconView>> current;

} // namespace

Ref<GDTHUDIconView> GDTHUDIconView::Current() {
    return *current && (*current)->GetGameObject()->ActiveInHierarchy() ? *current : nullptr;
}

void GDTHUDIconView::OnEnable() {
    *current = this;
    StartCoroutine(Tick());
}

int GDTHUDIconView::Priority() const {
    const Ptr<UserGDTEventMessage> record = GDTManager::Instance().UserEvent();
    if (!record) {
        return VeryLow;
    }
    int reachedPrimary = 0;
    // Optional, so that round index 0 in the secondary bracket differs from never having been
    // there.
    std::optional<int> reachedSecondary;
    for (const Ptr<UserGDTRoundMessage>& round : record->rounds) {
        if (round && round->bracket == GDTBracket::Primary) {
            // A later entry overwrites an earlier one, so the record's last round in each bracket
            // counts.
            reachedPrimary = round->roundIndex;
        } else if (round && round->bracket == GDTBracket::Secondary) {
            reachedSecondary = round->roundIndex;
        }
    }
    // A secondary entry outranks a primary one even when its index is lower: primary 2 with
    // secondary 1 gives 1.
    const int reached = reachedSecondary.value_or(reachedPrimary);
    const GDTBracket bracket = CurrentBracket(record);
    const bool playing = bracket == GDTBracket::Primary || bracket == GDTBracket::Secondary;
    // Indexes start at 0: with four rounds, a player out of both brackets stays Normal only if the
    // round reached is 3.
    return playing || reached >= GDTRoundInfos::RoundCount() - 1 ? Normal : VeryLow;
}

bool GDTHUDIconView::Refresh(bool shouldShow) {
    GDTManager& manager = GDTManager::Instance();
    // ShowTime and ShowDay run only past this check, so on this path both the event and the record
    // exist.
    const bool show = shouldShow && manager.ActiveEvent() && manager.UserEvent() && manager.CanShowHUDOrCTA() &&
                      HasCompletedTutorial(Tutorials::GDTIntro);
    GetGameObject()->SetActive(show);
    if (show) {
        ShowTime();
        ShowDay();
    } else {
        SetActiveIfNotNull(_badgeContainer, false);
    }
    return show;
}

void GDTHUDIconView::SetFTUESpotlightActive(bool active) {
    SetActiveIfNotNull(_ftueSpotlight, active);
}

void GDTHUDIconView::ShowDay() {
    const int day = DayIndex(GDTManager::Instance().ActiveEvent());
    const GDTRoundInfo* round = GDTRoundInfos::GetRoundInfoForDayIndex(day);
    SetActiveIfNotNull(_dayText ? _dayText->GetGameObject() : nullptr, round != nullptr);
    if (!round) {
        return;
    }
    // Days count from 1 within the round: start index 3 and day 4 give 4 - 3 + 1 = 2.
    SetTextIfNotNull(_dayText, Locate<LocalizationManager>().GetStringForKey(
                                   "GENERIC:DAY_OF_DAY", day - round->StartDayIndex + 1, round->TotalDays));
    ApplyThemeIfNotNull(_themedObject, round->theme);
}

void GDTHUDIconView::ShowTime() {
    GDTManager& manager = GDTManager::Instance();
    const Ptr<UserGDTEventMessage> record = manager.UserEvent();
    // The time under the day counts down what that day belongs to: the room being played, else the round, and only
    // between rounds the whole tournament, whose end lies days past the round's last day.
    int64_t left = TimeRemaining(CurrentExpansion(record));
    if (left <= 0) {
        left = TimeRemaining(GDTRoundInfos::GetRoundInfoForDayIndex(DayIndex(manager.ActiveEvent())));
    }
    if (left <= 0) {
        left = TimeRemaining(manager.ActiveEvent());
    }
    SetTextIfNotNull(_timerText, left > 0 ? TimeUtils::FormatTwoDigitDHMSTwoPartCountdownString(static_cast<int>(left))
                                          : Localize("GENERIC_WORD:ENDED"));
    // The banners follow the end of the whole event, not the shorter countdown chosen above.
    const bool over = IsExpired(manager.ActiveEvent());
    SetActiveIfNotNull(_bannerTimer, !over);
    SetActiveIfNotNull(_bannerResults, over);
    const int count = manager.NotificationCount();
    SetActiveIfNotNull(_badgeContainer, count > 0);
    SetTextIfNotNull(_badgeText, Locate<LocalizationManager>().GetStringForNumber(count));
}

/// The time on the icon counts down between the HUD's refreshes.
Routine GDTHUDIconView::Tick() {
    while (true) {
        co_yield WaitForSeconds(1);
        // Without an event the last text stays and the loop goes on, ready for the next one. The
        // day and its theme wait for Refresh.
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
    FIELD(_dayText);
    FIELD(_ftueSpotlight);
    FIELD(_themedObject);
    FIELD(_bannerTimer);
    FIELD(_bannerResults);
    HANDLER(OnTap);
}

CONTRIBUTE(HUDIcons, 1250, "tournament", {.templatePath = GDTHUDIconView::kTemplate});

} // namespace velmora
