/*
 * Supplies the events tab with the legacy leaderboards and draws the item of one of them. Free
 * functions choose the main board, the others that the player is in and those still to come, and
 * the registration at the end hands them to the tab. The item turns its tab event back into a
 * leaderboard event, fills in title, rank, badge and countdown, and picks a body text by the kind
 * of board. Pressing enter closes the tab and goes into the board.
 */
#include "leaderboards/views/LeaderboardEventItemView.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/canvas/Image.h"
#include "events/scheduler/EventsTabEvent.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardGates.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/LeaderboardMetaData.h"
#include "leaderboards/backend/LeaderboardAPI.h"
#include "leaderboards/views/LeaderboardHUDView.h"
#include "leaderboards/views/LeaderboardTabEntry.h"
#include "leaderboards/views/LegacyBoardLook.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/user/SavedFields.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

using namespace LeaderboardEvent;

namespace {

// Boards of the newer kinds are kept out of the lists below by this one test.
bool IsLegacyBoard(const LeaderboardEventMessage& event) {
    return MetaData(event).UsesLegacyAutoJoin;
}

/// The board that the HUD shows, unless it has stopped running for the tab: then the player's board whose result is
/// unseen, or else the running board, that ends first of those that have not.
Ptr<IEventsTabEvent> ActiveTabEvent() {
    const Ptr<LeaderboardEventMessage> shown = LeaderboardHUDView::ChooseEvent();
    // The HUD's choice stands, even when it is none, unless that board has stopped for the tab;
    // only then does the search below run.
    if (!shown || !HasStoppedForTab(*shown)) {
        return AsTabEvent(shown);
    }
    const LeaderboardManager& manager = LeaderboardManager::Instance();
    // The comparison is strict, so a tie keeps the board met first: of ends at 100, 80 and 80, the
    // first 80 is chosen.
    const auto endsFirst = [](const Ptr<LeaderboardEventMessage>& chosen, const Ptr<LeaderboardEventMessage>& event) {
        return !chosen || EndTime(*event) < EndTime(*chosen);
    };
    Ptr<LeaderboardEventMessage> chosen;
    for (const auto& [id, record] : App::User().Saved(kSavedLeaderboards)) {
        const Ptr<LeaderboardEventMessage> event = manager.GetEvent(id);
        // A saved record may outlive its event, so the event found by id is tested for null.
        // Whether the board still runs is not asked, which lets in a finished one whose result is
        // waiting.
        if (record && !record->seenCompleteFlow && event && IsLegacyBoard(*event) && !HasStoppedForTab(*event) &&
            endsFirst(chosen, event)) {
            chosen = event;
        }
    }
    if (chosen) {
        return AsTabEvent(chosen);
    }
    // Reached with nothing chosen, so this search starts afresh. It asks for no record, so a board
    // that the player has not joined can be chosen here.
    for (const Ptr<LeaderboardEventMessage>& event : manager.ActiveEvents()) {
        if (IsLegacyBoard(*event) && IsActive(*event) && !IsCompleted(*event) && !HasStoppedForTab(*event) &&
            endsFirst(chosen, event)) {
            chosen = event;
        }
    }
    return AsTabEvent(chosen);
}

/// The player's other running boards, such as an event room's beside the day's colour board, in the order they
/// started; a kind whose last board has ended waits for its result first.
std::vector<Ptr<IEventsTabEvent>> OtherTabEvents() {
    // Asks for the main board again so that it can be left out and not listed twice.
    const Ptr<LeaderboardEventMessage> shown = FromTabEvent(ActiveTabEvent());
    LeaderboardManager& manager = LeaderboardManager::Instance();
    const std::vector<Ptr<LeaderboardEventMessage>> ended = manager.RecentlyCompletedEvents();
    std::vector<Ptr<IEventsTabEvent>> others;
    for (const Ptr<LeaderboardEventMessage>& event : manager.ActiveEvents()) {
        // Compares kinds by group key: a recently completed board holds back each running board of
        // its group.
        const bool kindEnded = std::ranges::any_of(
            ended, [&](const auto& done) { return MetaData(*done).GroupKey == MetaData(*event).GroupKey; });
        // UserEvent must find a record, so a board that the player has not joined is not listed
        // here.
        if (event != shown && IsLegacyBoard(*event) && UserEvent(*event) && !IsCompleted(*event) &&
            !HasStoppedForTab(*event) && !kindEnded) {
            others.push_back(AsTabEvent(event));
        }
    }
    return others;
}

/// Whether a board of the group is running, so that none of the group is listed to come.
bool GroupIsRunning(const std::string& groupKey) {
    return std::ranges::any_of(LeaderboardManager::Instance().ActiveEvents(),
                               [&](const auto& event) { return GroupKey(*event) == groupKey; });
}

/// Each legacy kind's scheduled boards, for the tab to name the next of each.
std::vector<std::vector<Ptr<IEventsTabEvent>>> UpcomingTabEvents() {
    std::vector<std::vector<Ptr<IEventsTabEvent>>> groups;
    // Boards to come are listed only to a player whom the boards are open to.
    if (!LeaderboardGates::IsLeaderboard()) {
        return groups;
    }
    for (const LeaderboardMetaData& kind : LeaderboardMetaData::LookUp()) {
        // A kind with a running board is skipped whole, including its later boards.
        if (!kind.UsesLegacyAutoJoin || GroupIsRunning(kind.GroupKey)) {
            continue;
        }
        std::vector<Ptr<IEventsTabEvent>> group;
        for (const Ptr<LeaderboardEventMessage>& event : LeaderboardManager::LeaderboardEvents()) {
            // Boards whose experiment is off for the player are dropped one by one, which may
            // leave the group empty.
            if (event && MetaData(*event).GroupKey == kind.GroupKey && IsExperimentEnabled(*event)) {
                group.push_back(AsTabEvent(event));
            }
        }
        // Empty groups are not passed on, so a group that the tab receives has at least one board
        // to name.
        if (!group.empty()) {
            groups.push_back(std::move(group));
        }
    }
    return groups;
}

/// Walking through the tab introduces the boards too, to a player in a running board of no colour.
void CompleteBoardsTutorial() {
    const auto& records = App::User().Saved(kSavedLeaderboards);
    for (const Ptr<LeaderboardEventMessage>& event : LeaderboardManager::Instance().ActiveEvents()) {
        // The board must be running, have no colour and have a saved record. One such board is
        // enough, so the loop ends there.
        if (event->collectColor == 0 && records.contains(event->id)) {
            UserTutorials().Complete(Tutorials::Leaderboards);
            return;
        }
    }
}

} // namespace

// Fills the item from the tab event set on it. The shared parts come first, then one of three
// methods sets the body text and, for colour and drop-currency boards, the theme.
void LeaderboardEventItemView::Configure() {
    _event = FromTabEvent(_eventsTabEvent);
    if (!_event) {
        // There is no board to draw, so the item asks to be removed and nothing below runs.
        RemoveMissing("LeaderboardManager.Instance.ActiveEvent is null");
        return;
    }
    if (_titleText) {
        _titleText->SetText(LegacyBoardLook::Title(*_event));
    }
    const Ptr<UserLeaderboardEventMessage> record = UserEvent(*_event);
    const int rank = LeaderboardAPI::Instance().GetRankForScore(*_event);
    if (_currencyImage) {
        LoadSprite(_currencyImage, CurrencyImagePath(*_event));
    }
    // A rank is shown only once the player has a record with a bucket. A rank of 2 with a bucketID
    // of 0 stays hidden, though its text is still set below.
    SetActiveIfNotNull(_rankContainer, rank > 0 && record && record->bucketID > 0);
    if (_rankText) {
        _rankText->SetText(Locate<LocalizationManager>().GetStringForNumber(rank));
    }
    SetActiveIfNotNull(_badge, BadgeCount(*_event) > 0);
    const std::string group = MetaData(*_event).GroupKey;
    // The group key is tested before the currency, so a board of either group is drawn as a colour
    // board even if it also drops a currency.
    if (group == "leaderboard_color" || group == "leaderboard_tiles") {
        ConfigureColorEvent();
    } else if (IsDropCurrency(*_event)) {
        ConfigureDIYEvent();
    } else {
        ConfigureGenericEvent();
    }
    SetupCountdown(EndTime(*_event));
}

void LeaderboardEventItemView::ConfigureColorEvent() {
    // A board of these groups without a colour has none to name in the sentence, so it keeps the
    // template's theme and body text.
    if (_event->collectColor == 0) {
        return;
    }
    ApplyThemeIfNotNull(themedObject, colorEventTheme);
    if (_bodyText) {
        _bodyText->SetText(
            Localize("LEADERBOARD_COLOR_EVENT_ITEM_VIEW:BODY", LegacyBoardLook::ColorInSentence(_event->collectColor)));
    }
}

void LeaderboardEventItemView::ConfigureDIYEvent() {
    ApplyThemeIfNotNull(themedObject, diyEventTheme);
    if (_bodyText) {
        _bodyText->SetText(Localize("LEADERBOARD_DIY_EVENT_ITEM_VIEW:BODY"));
    }
}

// Sets no theme, so the item keeps the look of its template.
void LeaderboardEventItemView::ConfigureGenericEvent() {
    if (_bodyText) {
        _bodyText->SetText(Localize("LEADERBOARD_EVENT_ITEM_VIEW:BODY"));
    }
}

void LeaderboardEventItemView::OnEnterPressed() {
    // The tab is closed before the board is entered.
    CloseTab();
    LeaderboardTabEntry::Enter(_event, false, false);
}

DESCRIBE(LeaderboardEventItemView) {
    OPTIONAL_FIELD(_titleText);
    OPTIONAL_FIELD(_currencyImage);
    OPTIONAL_FIELD(_rankContainer);
    OPTIONAL_FIELD(_rankText);
    OPTIONAL_FIELD(_badge);
    OPTIONAL_FIELD(themedObject);
    OPTIONAL_FIELD(colorEventTheme);
    OPTIONAL_FIELD(diyEventTheme);
}

// Hands the functions above to the tab as pointers, so their signatures must match the members
// they fill. Designated initialisers must also keep the order in which those members are declared.
CONTRIBUTE(EventsTabEvents, 300, "leaderboards",
           {.active = &ActiveTabEvent,
            .alsoActive = &OtherTabEvents,
            .upcoming = &UpcomingTabEvents,
            .tutorialFinished = &CompleteBoardsTutorial});

} // namespace velmora
