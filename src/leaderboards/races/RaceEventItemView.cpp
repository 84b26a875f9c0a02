/*
 * Drives a race's cell in the events tab, from choosing the event to acting on a tap.
 * ConfigureRaceCell picks the event through ChooseEvent and stores it in _event, which
 * OnEnterPressed later reads, so the cell must be configured before a tap can lead anywhere. The
 * player's saved record decides most of what is shown: a positive bucket id counts as joined, and
 * the seen flag tells whether the result is still waiting.
 */
#include "leaderboards/races/RaceEventItemView.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/AppUser.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "events/scheduler/EventsTabEvent.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/backend/LeaderboardAPI.h"
#include "leaderboards/races/RaceManager.h"
#include "leaderboards/views/LeaderboardTabEntry.h"
#include "leaderboards/views/ScoreLeaderboardView.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/user/SavedFields.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

using namespace LeaderboardEvent;

namespace {

constexpr const char* kMissingEvent = "LeaderboardManager.Instance.ActiveEvent is null";

// A record can exist before the player joins, so its presence alone is not enough; the bucket id
// must be above zero.
bool IsJoined(const UserLeaderboardEventMessage* record) {
    return record && record->bucketID > 0;
}

bool ResultUnseen(const LeaderboardEventMessage& event, const UserLeaderboardEventMessage* record) {
    // IsJoined has to come first, since it also rules out a null record before the flag is read.
    return IsJoined(record) && IsCompleted(event) && !record->seenCompleteFlow;
}

} // namespace

// Joined races come before unjoined ones, and a disabled race gives null. Among several joined
// matches the last in the records' order is taken, as the loop does not stop at the first.
Ptr<LeaderboardEventMessage> RaceEventItemView::ChooseEvent(const RaceManager& race) {
    if (!race.IsEnabled()) {
        return nullptr;
    }
    const LeaderboardManager& manager = LeaderboardManager::Instance();
    Ptr<LeaderboardEventMessage> chosen;
    const auto records = App::User().Saved(kSavedLeaderboards);
    for (const auto& [id, record] : records) {
        const Ptr<LeaderboardEventMessage> event = manager.GetEvent(id);
        // A joined race stays eligible while it is active, even with its result seen; once
        // inactive, it stays only until the result has been seen.
        if (event && race.IsRace(*event) && IsJoined(record.Get()) && (IsActive(*event) || !record->seenCompleteFlow)) {
            chosen = event;
        }
    }
    if (chosen) {
        return chosen;
    }
    for (const Ptr<LeaderboardEventMessage>& event : race.ActiveRaces()) {
        // Of two open races ending at 18:00 and 20:00, the one ending at 18:00 is chosen. On equal
        // end times the earlier in the list stays.
        if (IsActive(*event) && !IsCompleted(*event) && IsExperimentEnabled(*event) &&
            (!chosen || EndTime(*event) < EndTime(*chosen))) {
            chosen = event;
        }
    }
    return chosen;
}

std::vector<std::vector<Ptr<IEventsTabEvent>>> RaceEventItemView::UpcomingEvents(const RaceManager& race) {
    std::vector<Ptr<IEventsTabEvent>> group;
    // While a race of the kind runs, the next is not listed to come.
    const bool running = std::ranges::any_of(LeaderboardManager::Instance().ActiveEvents(),
                                             [&](const auto& event) { return race.IsRace(*event); });
    if (race.IsEnabled() && !running) {
        for (const Ptr<LeaderboardEventMessage>& event : LeaderboardManager::LeaderboardEvents()) {
            if (event && race.IsRace(*event) && IsExperimentEnabled(*event)) {
                group.push_back(AsTabEvent(event));
            }
        }
    }
    // With nothing to list, the result has no groups at all, rather than one empty group.
    return group.empty() ? std::vector<std::vector<Ptr<IEventsTabEvent>>>{}
                         : std::vector<std::vector<Ptr<IEventsTabEvent>>>{group};
}

// The checks run from least to most progress: not joined gives START, joined with no unseen result
// gives ENTER, and an unseen result gives CLAIM or, when told by place, OPEN or VIEW.
std::string RaceEventItemView::ButtonKey(const LeaderboardEventMessage& event,
                                         const UserLeaderboardEventMessage* record, bool resultByPlace) {
    if (!IsJoined(record)) {
        return "GENERIC_WORD:START";
    }
    if (!ResultUnseen(event, record)) {
        return "EPISODE:ENTER";
    }
    if (!resultByPlace) {
        return "GENERIC_WORD:CLAIM";
    }
    // The first cached entry is taken as the winner. A missing or empty cached board counts as not
    // leading, so the button falls back to VIEW.
    const bool leads =
        record->cachedLeaderboard && !record->cachedLeaderboard->entries.empty() &&
        record->cachedLeaderboard->entries.front()->NumericUserID() == ScoreLeaderboardView::GetPlayerNumericUserID();
    return leads ? "GENERIC_WORD:OPEN" : "GENERIC_WORD:VIEW";
}

bool RaceEventItemView::ConfigureRaceCell() {
    _event = ChooseEvent(Race());
    // On false, _event is null and the cell is being removed, so a caller should set up nothing
    // more.
    if (!_event) {
        RemoveMissing(kMissingEvent);
        return false;
    }
    const Ptr<UserLeaderboardEventMessage> record = UserEvent(*_event);
    SetupTimerText(*_event);
    const int rank = LeaderboardAPI::Instance().GetRankForScore(*_event);
    // A rank of zero or below means no place to show, and an unjoined player sees none either. The
    // text below is still set, but inside a hidden container.
    SetActiveIfNotNull(_rankContainer, rank > 0 && IsJoined(record.Get()));
    if (_rankText) {
        _rankText->SetText(Locate<LocalizationManager>().GetStringForNumber(rank));
    }
    SetActiveIfNotNull(_badge, BadgeCount(*_event) > 0);
    if (_currencyImage) {
        LoadSprite(_currencyImage, CurrencyImagePath(*_event));
    }
    return true;
}

void RaceEventItemView::SetupTimerText(const LeaderboardEventMessage& event) {
    if (!IsCompleted(event) || CountsDownWhenCompleted(event)) {
        SetupCountdown(EndTime(event));
        return;
    }
    _timerText->SetStaticText(Localize("GENERIC_WORD:ENDED"));
}

void RaceEventItemView::OnEnterPressed() {
    CloseTab();
    const Ptr<LeaderboardEventMessage> event = _event;
    if (!event) {
        return;
    }
    // The record is made before entering, so that the entry flow finds it.
    CreateUserLeaderboardEventMessageIfNeeded(event);
    // The two flags are opposites: by default the board does not lead to the level's start and the
    // second flag is true.
    LeaderboardTabEntry::Enter(event, BoardGoesToLevelStart(), !BoardGoesToLevelStart());
}

DESCRIBE(RaceEventItemView) {
    OPTIONAL_FIELD(_buttonText);
    OPTIONAL_FIELD(_currencyImage);
    OPTIONAL_FIELD(_rankContainer);
    OPTIONAL_FIELD(_rankText);
    OPTIONAL_FIELD(_badge);
}

} // namespace velmora
