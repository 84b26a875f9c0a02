/*
 * Builds limited-time events from room ids alone and starts them for the player. EventFor writes
 * the message, LTE::Create turns it into a room object, and LTEManager takes that object in as the
 * player's; the messages then replace the event list of the loaded content. Both creating calls
 * also complete the event tutorials. They work on the shared App context and on the player's own
 * state, so what they change outlasts the call.
 */
#include "lte/DebugEventUtil.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/game/DeveloperSettings.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/lte/LTEMessages.h"

namespace velmora {

namespace {

constexpr char kCurrency[] = "pink";
constexpr char kAllEventsDIYCurrency[] = "silver";
// This code stays on the message: the LTE constructor gives an event in Drop mode "silver",
// whatever the message says.
constexpr char kSingleEventDIYCurrency[] = "blue";

// Completed as a group by DisableLTETutorials; a tutorial that is not listed here still plays in
// the rooms made by these tools.
constexpr Tutorials kLTETutorials[] = {
    Tutorials::FirstLTE,
    Tutorials::LTEBackToCareer,
    Tutorials::LTEEnterEpisode,
    Tutorials::LTEEpisode,
    Tutorials::LTEHud,
    Tutorials::LTEPlayLevel,
    Tutorials::LTEToolTip,
    Tutorials::FirstDIY,
    Tutorials::DIYEnterEpisode,
    Tutorials::DIYHud,
    Tutorials::DIYPlayLevel,
    Tutorials::DIYToolTip,
    Tutorials::DIYCollection,
    Tutorials::DIYSlider,
    Tutorials::DIYSelectChair,
    Tutorials::DIYCustomOption,
    Tutorials::DIYFinalMessage,
    Tutorials::DIYPlacementStep1,
    Tutorials::DIYPlacementStep2,
    Tutorials::DIYQuestIcon,
};

} // namespace

Ptr<LTEMessage> DebugEventUtil::EventFor(int64_t expansionId, const std::string& localStartDate, int localDays,
                                         const char* diyCurrency) {
    auto lte = New<LTEMessage>();
    // Player records are found by event id, so the offset gives each room a record of its own:
    // room 2001 becomes event 1002001.
    lte->id = expansionId + kEventIdOffset;
    lte->expansionId = expansionId;
    lte->currencyCode = kCurrency;
    // With an empty date the LTE constructor reads the message's startTime and endTime instead,
    // which are not set here.
    lte->localStartDate = localStartDate;
    lte->localDays = localDays;
    if (ExpansionMessage::IsDIY(expansionId)) {
        lte->currencyCode = diyCurrency;
        lte->gameMode = LTEGameMode::Drop;
    }
    // Runs last, so that the developer setting can turn any event to Drop, over the mode chosen
    // above. The currency code stays as it was.
    ConfigLTE(*lte);
    return lte;
}

void DebugEventUtil::ConfigLTE(LTEMessage& lte) {
    if (DeveloperSettings::DEBUG_ENABLE_DROP_IN_LT_CURRENCY()) {
        lte.gameMode = LTEGameMode::Drop;
    }
}

void DebugEventUtil::DisableLTETutorials() {
    for (const Tutorials tutorial : kLTETutorials) {
        UserTutorials().Complete(tutorial);
    }
}

namespace {

bool Listed(const std::vector<int64_t>& listed, int64_t id) {
    return std::ranges::find(listed, id) != listed.end();
}

/// The event of the message, started for the player with the tools' tickets.
Ptr<LTE> StartWithTickets(const Ptr<LTEMessage>& message) {
    const Ptr<LTE> room = LTE::Create(message, nullptr);
    LTEManager::Instance().AddUserLTE(room, true);
    // DebugSetTickets writes to the record it finds through LTEManager, so the event has to be
    // added there first.
    room->DebugSetTickets(DebugEventUtil::kDebugTickets);
    return room;
}

} // namespace

Ptr<LTE> DebugEventUtil::CreateAllLTEs(const std::string& localStartDate, int localDays) {
    DisableLTETutorials();
    std::vector<int64_t> listed;
    std::vector<Ptr<LTEMessage>> events;
    Ptr<LTE> last;
    // An event whose second room stands as another event's first is the same rooms again, once.
    for (const Ptr<LTE>& current : LTEManager::Instance().LTEs()) {
        // With events for rooms 10+11 and then 11+12, the second is skipped because 11 is listed.
        // Room 12 stays unlisted, and the loop over the content below makes it an event of its own
        // if it is a limited-time room.
        if (Listed(listed, current->expansionId) ||
            (current->part2ExpansionId >= 1 && Listed(listed, current->part2ExpansionId))) {
            continue;
        }
        listed.push_back(current->expansionId);
        if (current->part2ExpansionId > 0) {
            listed.push_back(current->part2ExpansionId);
        }
        const Ptr<LTEMessage> event = EventFor(current->expansionId, localStartDate, localDays, kAllEventsDIYCurrency);
        // Has to be set before the start, since the LTE constructor copies the second room's id
        // from the message and drops it if the player cannot expand that room.
        event->part2ExpansionId = current->part2ExpansionId;
        events.push_back(event);
        last = StartWithTickets(event);
    }
    for (const auto& [id, room] : App::Context()->expansions) {
        if (!ExpansionMessage::IsLTE(id) || Listed(listed, id)) {
            continue;
        }
        listed.push_back(id);
        events.push_back(EventFor(id, localStartDate, localDays, kAllEventsDIYCurrency));
        last = StartWithTickets(events.back());
    }
    // Replaced only after both loops, in one step, so the content's list holds the messages built
    // here and none from before.
    App::Context()->limitedTimeEpisodes = events;
    return last;
}

Ptr<LTE> DebugEventUtil::CreateSingleLTE(int64_t expansionId, int part2ExpansionId, int part3ExpansionId,
                                         const std::string& localStartDate, int localDays) {
    const Ptr<LTEMessage> event = EventFor(expansionId, localStartDate, localDays, kSingleEventDIYCurrency);
    event->part2ExpansionId = part2ExpansionId;
    event->part3ExpansionId = part3ExpansionId;
    if (ExpansionMessage::IsDIY(expansionId) && expansionId != kFirstDIYRoom) {
        // DIY::Patch moves an event to the first furniture room when the player lacks that room.
        // Giving it beforehand lets the requested room stand.
        UserRooms().Expand(kFirstDIYRoom, false);
    }
    App::Context()->limitedTimeEpisodes = {event};
    const Ptr<LTE> room = LTE::Create(event, nullptr);
    LTEManager::Instance().AddUserLTE(room, true);
    DisableLTETutorials();
    return room;
}

} // namespace velmora
