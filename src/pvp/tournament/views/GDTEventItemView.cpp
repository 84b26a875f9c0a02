/*
 * Puts the tournament into the events tab and fills its cell there. The registration at the end
 * hands the tab three functions, which wrap the manager's events in a small adapter that the tab
 * can sort and show. Once the cell exists, Configure reads the manager and the player's record
 * afresh and sets the badge, timer, button and theme from them. Nothing is cached here between
 * calls, so a change in the tournament shows only after Configure runs again.
 */
#include "pvp/tournament/views/GDTEventItemView.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "events/scheduler/EventsTabEvent.h"
#include "messages/pvp/GDTMessages.h"
#include "pvp/tournament/GDTButton.h"
#include "pvp/tournament/GDTManager.h"
#include "pvp/tournament/GDTRoundInfos.h"
#include "pvp/tournament/GDTRules.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/fonts/FontController.h"

#include <algorithm>

namespace velmora {

namespace {

// Reads its event without a null check, so it must be built with one; AsTabEvent ensures that by
// returning null for a null event.
class GDTTabEvent : public IEventsTabEvent {
public:
    explicit GDTTabEvent(Ptr<GDTEventMessage> event) : _event(std::move(event)) {}

    int64_t SortableStartTime() const override { return _event->globalStartTime; }
    // The qualified name reaches the free function; unqualified, the call would find this method,
    // which takes no argument.
    bool IsActive() const override { return velmora::IsActive(_event); }
    std::string TemplatePath() const override {
        return GDTManager::Instance().CanShowEventsTab() ? GDTEventItemView::kTemplate : "";
    }
    std::string UpcomingTemplatePath() const override { return GDTEventItemView::kUpcomingTemplate; }
    int BadgeCount() const override { return GDTManager::Instance().NotificationCount(); }
    EventTabEventType EventTabType() const override { return EventTabEventType::GDT; }
    UpcomingLook GetUpcomingLook() const override { return UpcomingLook::Template; }

private:
    Ptr<GDTEventMessage> _event;
};

bool InTournamentRoom() {
    return GDTManager::Instance().CurrentlyInGDTExpansion();
}

Ptr<IEventsTabEvent> ActiveTabEvent() {
    GDTManager& manager = GDTManager::Instance();
    return manager.IsEligible() ? GDTEventItemView::AsTabEvent(manager.ActiveEvent()) : nullptr;
}

// Puts all the tournament's events into a single group, which stays empty while the player is not
// eligible.
std::vector<std::vector<Ptr<IEventsTabEvent>>> UpcomingTabEvents() {
    GDTManager& manager = GDTManager::Instance();
    std::vector<Ptr<IEventsTabEvent>> group;
    if (manager.IsEligible()) {
        for (const Ptr<GDTEventMessage>& event : manager.Events()) {
            group.push_back(GDTEventItemView::AsTabEvent(event));
        }
    }
    return {group};
}

// Matches on the stored round index rather than the position in the list, so gaps and null entries
// do no harm. The result is null when the player has no record of that round.
Ptr<UserGDTRoundMessage> RoundRecord(const Ptr<UserGDTEventMessage>& record, int roundIndex) {
    for (const Ptr<UserGDTRoundMessage>& round : GetRounds(record)) {
        if (round && round->roundIndex == roundIndex) {
            return round;
        }
    }
    return nullptr;
}

} // namespace

Ptr<IEventsTabEvent> GDTEventItemView::AsTabEvent(const Ptr<GDTEventMessage>& event) {
    return event ? New<GDTTabEvent>(event) : nullptr;
}

void GDTEventItemView::Configure() {
    GDTManager& manager = GDTManager::Instance();
    const Ptr<GDTEventMessage> event = manager.ActiveEvent();
    const Ptr<UserGDTEventMessage> record = manager.UserEvent();
    const int count = manager.NotificationCount();
    SetActiveIfNotNull(_badge, count > 0);
    SetTextIfNotNull(_badgeLabel, Locate<LocalizationManager>().GetStringForNumber(count));

    const bool expired = IsExpired(event);
    SetActiveIfNotNull(_eventActiveContainer, !expired);
    SetActiveIfNotNull(_eventOverContainer, expired);

    const GDTRoundInfo* info = GDTRoundInfos::GetRoundInfoForDayIndex(DayIndex(event));
    const Ptr<UserGDTRoundMessage> round = info ? RoundRecord(record, info->RoundIndex) : nullptr;
    if (info && event && manager.CanScheduledExpansionBeJoined()) {
        // The countdown runs to the end of the round's last day, less the downtime: a round with
        // StartDayIndex 2 and TotalDays 3 ends five days after the global start.
        SetupCountdown(
            SaturatingAdd(event->globalStartTime, (info->StartDayIndex + info->TotalDays) * GDTManager::kDaySeconds) -
            GDTManager::kExpansionDowntime);
    } else if (_timerText) {
        // The round comes from the event's day, but this check uses the day of the player's own
        // record. With StartDayIndex 2 and TotalDays 3, the last day is 4.
        const bool lastDay = info && DayIndex(record) == info->StartDayIndex + info->TotalDays - 1;
        _timerText->SetStaticText(Localize(lastDay || IsMatched(CurrentMatch(round))
                                               ? "PVP_EPISODE_CELL_VIEW:RESULTS_PENDING"
                                               : "EVENT_ITEM_UPCOMING:STARTING_SOON"));
    }

    // The bracket arrives as a number in a message, so it is clamped before use: 7 becomes 3 and
    // -1 becomes 0.
    GDTBracket bracket =
        round ? static_cast<GDTBracket>(std::clamp(static_cast<int>(round->bracket), 0, 3)) : GDTBracket::None;
    // Without a round record, or with one that names no bracket, the player's overall bracket
    // decides.
    if (bracket == GDTBracket::None) {
        bracket = CurrentBracket(record);
    }
    const bool playing = bracket == GDTBracket::Primary || bracket == GDTBracket::Secondary;
    // The three conditions exclude each other, so exactly one button container is chosen: expiry
    // wins over the bracket.
    SetActiveIfNotNull(_enterButtonContainer, !expired && playing);
    SetActiveIfNotNull(_viewButtonContainer, !expired && !playing);
    SetActiveIfNotNull(_resultsButtonContainer, expired);
    // Outside any round the cell keeps the theme it already has.
    if (info) {
        ApplyThemeIfNotNull(_theme, info->theme);
    }
}

void GDTEventItemView::OnEnterPressed() {
    CloseTab();
    OnGDTButtonPressed(true, false);
}

// The timer's text is missing from this list because it is inherited, not declared by this class.
DESCRIBE(GDTEventItemView) {
    FIELD(_badge);
    FIELD(_badgeLabel);
    FIELD(_enterButtonContainer);
    FIELD(_viewButtonContainer);
    FIELD(_resultsButtonContainer);
    FIELD(_eventActiveContainer);
    FIELD(_eventOverContainer);
    FIELD(_theme);
}

CONTRIBUTE(EventsTabEvents, 700, "tournament",
           {.active = &ActiveTabEvent, .upcoming = &UpcomingTabEvents, .roomShown = &InTournamentRoom});

} // namespace velmora
