/*
 * Fills the endless-lives race's cell in the events tab and supplies the tab with the race's
 * active and upcoming events. The shared cell code chooses the event and sets up the common parts;
 * this view then sets the button, the body text and the images. JoinedWithGift decides both the
 * button's wording and its icon, so the two change together.
 */
#include "leaderboards/races/infiniteenergy/InfiniteEnergyBoostEventItemView.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "events/scheduler/EventsTabEvent.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/races/InfiniteEnergyBoostManager.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

Ptr<IEventsTabEvent> ActiveTabEvent() {
    return LeaderboardEvent::AsTabEvent(RaceEventItemView::ChooseEvent(InfiniteEnergyBoostManager::Instance()));
}

std::vector<std::vector<Ptr<IEventsTabEvent>>> UpcomingTabEvents() {
    return RaceEventItemView::UpcomingEvents(InfiniteEnergyBoostManager::Instance());
}

// A record alone doesn't count as joined: the gift must have been received and a bucket assigned,
// so a record with the gift but a bucketID of 0 still shows the start button.
bool JoinedWithGift(const UserLeaderboardEventMessage* record) {
    return record && record->receivedQualifyGift && record->bucketID != 0;
}

} // namespace

RaceManager& InfiniteEnergyBoostEventItemView::Race() const {
    return InfiniteEnergyBoostManager::Instance();
}

void InfiniteEnergyBoostEventItemView::CreateUserLeaderboardEventMessageIfNeeded(
    const Ptr<LeaderboardEventMessage>& event) {
    // An existing record is left alone, so its score isn't replaced by the 0 that a new one starts
    // with.
    if (!RaceManager::Record(*event)) {
        InfiniteEnergyBoostManager::Instance().CreateUserLeaderboardEventMessage(*event, 0);
    }
}

std::string InfiniteEnergyBoostEventItemView::ButtonKey(const LeaderboardEventMessage& event,
                                                        const UserLeaderboardEventMessage* record) {
    return JoinedWithGift(record) ? RaceEventItemView::ButtonKey(event, record, true) : "GENERIC_WORD:START";
}

void InfiniteEnergyBoostEventItemView::Configure() {
    // `_event` is dereferenced only after the shared setup has reported success; otherwise the
    // race's own parts stay untouched.
    if (ConfigureRaceCell()) {
        ConfigureInfiniteEnergyBoost(*_event, LeaderboardEvent::UserEvent(*_event).Get());
    }
}

void InfiniteEnergyBoostEventItemView::ConfigureInfiniteEnergyBoost(const LeaderboardEventMessage& event,
                                                                    const UserLeaderboardEventMessage* record) {
    // The texts and images are each tested before use, so a cell layout may leave them out.
    if (_buttonText) {
        _buttonText->SetText(Localize(ButtonKey(event, record)));
    }
    if (_bodyText) {
        // The hours are passed twice, first as the count and then as the formatted number for the
        // text.
        _bodyText->SetText(
            LocalizeCount("INF_ENERGY_BOOST_RAINBOW_EVENT_ITEM_VIEW:BODY", InfiniteEnergyBoostManager::DurationHours,
                          Locate<LocalizationManager>().GetStringForNumber(InfiniteEnergyBoostManager::DurationHours)));
    }
    if (_currencyImage) {
        // A finished race no longer collects score, so its currency image is hidden.
        _currencyImage->GetGameObject()->SetActive(!LeaderboardEvent::IsCompleted(event));
    }
    // The icon accompanies the start wording and goes once the player has joined with the gift.
    SetActiveIfNotNull(_buttonIconContainer, !JoinedWithGift(record));
}

DESCRIBE(InfiniteEnergyBoostEventItemView) {
    OPTIONAL_FIELD(_buttonIconContainer);
}

CONTRIBUTE(EventsTabEvents, 400, "infinite energy boost", {.active = &ActiveTabEvent, .upcoming = &UpcomingTabEvents});

} // namespace velmora
