/*
 * Keeps the home's survival streak icon up to date and decides what a tap on it opens. Refresh
 * takes the event from the manager, keeps it in _event and shows or hides the icon; ShowTimer,
 * Tick and OnTap then work from that event. The contributions at the end put the icon, the
 * streak's due dialogs and the icon's tutorial into the home's lists.
 */
#include "events/survivalstreak/SurvivalStreakHUDIconView.h"

#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/core/Global.h"
#include "events/survivalstreak/SurvivalStreakExtensions.h"
#include "events/survivalstreak/SurvivalStreakInfoView.h"
#include "events/survivalstreak/SurvivalStreakManager.h"
#include "events/survivalstreak/SurvivalStreakPopupView.h"
#include "events/survivalstreak/SurvivalStreakView.h"
#include "hud/HUDIcons.h"
#include "hud/HomePopups.h"
#include "messages/events/SurvivalStreakMessages.h"
#include "services/time/TimeUtils.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// Set in Awake and read by Current(), since the contributed functions below are free functions
// with no icon of their own.
struct Shown {
    Ref<SurvivalStreakHUDIconView> icon;
};

Global<Shown> shown;

/// The icon's tutorial, once, while an event runs that the player may start.
bool ShowIconTutorial() {
    const Ref<SurvivalStreakHUDIconView> icon = SurvivalStreakHUDIconView::Current();
    const SurvivalStreakManager& manager = SurvivalStreakManager::Instance();
    // Refresh(true) is tested last because it also acts: it switches the icon on and fills it in.
    // The checks before it turn the tutorial down without touching the icon.
    if (!icon || HasCompletedTutorial(Tutorials::SurvivalStreakHUDIcon) || !manager.EventActive() ||
        manager.InCooldown() || !icon->Refresh(true)) {
        return false;
    }
    icon->ShowFTUEView(true);
    return true;
}

bool IconTutorialActive() {
    const Ref<SurvivalStreakHUDIconView> icon = SurvivalStreakHUDIconView::Current();
    return icon && icon->FTUEShowing();
}

bool ShowDueDialog() {
    return SurvivalStreakManager::Instance().ShowDialogIfNeeded(true);
}

} // namespace

Ref<SurvivalStreakHUDIconView> SurvivalStreakHUDIconView::Current() {
    return shown->icon;
}

void SurvivalStreakHUDIconView::Awake() {
    shown->icon = Ref<SurvivalStreakHUDIconView>(this);
    SetActiveIfNotNull(_ftueContainer, false);
}

void SurvivalStreakHUDIconView::OnEnable() {
    StartCoroutine(Tick());
}

bool SurvivalStreakHUDIconView::Refresh(bool shouldShow) {
    SurvivalStreakManager& manager = SurvivalStreakManager::Instance();
    // Passing false clears the event too, which makes Tick and OnTap do nothing until a later
    // refresh sets it again.
    _event = shouldShow ? manager.ActiveEvent() : nullptr;
    // An event past its dates keeps its icon while the player's own streak still runs or its
    // outcome has not been seen.
    const bool show = _event && (manager.EventActive() || manager.InStreak() || manager.NeedsToSeeDialog());
    GetGameObject()->SetActive(show);
    if (!show) {
        return false;
    }
    // ShowTimer reads _event without a check, so it may run only once an event is known.
    ShowTimer();
    return true;
}

void SurvivalStreakHUDIconView::ShowTimer() {
    SurvivalStreakManager& manager = SurvivalStreakManager::Instance();
    int wins = 0;
    SetActiveIfNotNull(_badgeContainer, false);
    // The order decides where states overlap: an unseen outcome reads as ended even if the
    // cooldown is already counting, and its wins stay on the meter.
    if (manager.InStreak()) {
        _timerText->SetText(TimeUtils::FormatInShortHMS(static_cast<int>(manager.StreakTimeRemaining())));
        wins = manager.CurrentWins();
    } else if (manager.NeedsToSeeDialog()) {
        _timerText->SetText(Localize("GENERIC_WORD:ENDED"));
        wins = manager.CurrentWins();
    } else if (manager.InCooldown()) {
        _timerText->SetText(TimeUtils::FormatInShortHMS(static_cast<int>(manager.CooldownTimeRemaining())));
    } else {
        _timerText->SetText(Localize("GENERIC_WORD:START"));
        const Ptr<SurvivalStreakStateMessage> state = manager.State();
        // The badge shows until the icon is tapped for this event, as OnTap stores the event's id.
        // An event with another id brings it back; without a state there is none.
        SetActiveIfNotNull(_badgeContainer, state && state->lastBadgeEventId != _event->id);
    }
    // At least 1, so that an event without levels does not divide by zero.
    const int levels = std::max(_event->Levels(), 1);
    const float progress = std::clamp(static_cast<float>(wins) / static_cast<float>(levels), 0.f, 1.f);
    // With the default bounds, 3 wins of 6 levels fill 0.1 + 0.8 * 0.5 = 0.5, and no wins still
    // fill 0.1.
    _meterFill->SetFillAmount(_minFillAmount + (_maxFillAmount - _minFillAmount) * progress);
}

/// The times on the icon count down between the HUD's refreshes.
Routine SurvivalStreakHUDIconView::Tick() {
    while (true) {
        co_yield WaitForSeconds(1);
        // Refresh may have cleared the event during the wait.
        if (_event) {
            ShowTimer();
        }
    }
}

void SurvivalStreakHUDIconView::OnTap() {
    if (!_event) {
        return;
    }
    SurvivalStreakManager& manager = SurvivalStreakManager::Instance();
    // Asked before the container is hidden on the next line, since FTUEShowing looks at that very
    // container and would then always say no.
    const bool tutorial = FTUEShowing();
    SetActiveIfNotNull(_ftueContainer, false);
    if (const Ptr<SurvivalStreakStateMessage> state = manager.State()) {
        state->lastBadgeEventId = _event->id;
    }
    SetActiveIfNotNull(_badgeContainer, false);
    // The callback below holds its own pointer, because Refresh may have changed or cleared _event
    // by the time the info view is dismissed.
    const Ptr<SurvivalStreakEventMessage> event = _event;
    if (tutorial) {
        UserTutorials().Complete(Tutorials::SurvivalStreakHUDIcon);
        SurvivalStreakInfoView::Present(event, [event] { SurvivalStreakPopupView::Present(event); });
    } else if (manager.InStreak() || manager.NeedsToSeeDialog()) {
        SurvivalStreakView::Present(event, {});
    } else {
        SurvivalStreakPopupView::Present(event);
    }
}

void SurvivalStreakHUDIconView::ShowFTUEView(bool show) {
    SetActiveIfNotNull(_ftueContainer, show);
}

bool SurvivalStreakHUDIconView::FTUEShowing() const {
    // The container can be switched on while the icon itself is hidden; that does not count as
    // showing.
    return _ftueContainer && _ftueContainer->ActiveSelf() && GetGameObject()->ActiveInHierarchy();
}

DESCRIBE(SurvivalStreakHUDIconView) {
    FIELD(_timerText);
    FIELD(_badgeContainer);
    FIELD(_ftueContainer);
    FIELD(_meterFill);
    FIELD(_minFillAmount);
    FIELD(_maxFillAmount);
    HANDLER(OnTap);
}

CONTRIBUTE(HUDIcons, 1100, "survival streak", {.templatePath = SurvivalStreakHUDIconView::kTemplate});
// The streak's dialogs are the first of the high-priority popups, ahead of the daily bonus, updates and offers.
CONTRIBUTE(HomePopups, 100, "survival streak", {.stage = HomePopups::Stage::High, .show = &ShowDueDialog});
CONTRIBUTE(HomePopups, 500, "survival streak tutorial",
           {.stage = HomePopups::Stage::Tutorial, .show = &ShowIconTutorial});
// Active for as long as the container shows, so the tap that hides it also ends the tutorial here.
CONTRIBUTE(HUDTutorials, 500, "survival streak", {.active = &IconTutorialActive});

} // namespace velmora
