#include "app/App.h"
#include "app/state/GameState.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "driver/Driver.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "lte/LTEUnlockEvents.h"
#include "lte/LTEUnlockManager.h"
#include "lte/PlayerLTE.h"
#include "lte/diy/DIYManager.h"
#include "messages/base/Json.h"
#include "messages/content/DIYMessages.h"
#include "messages/lte/LTEMessages.h"
#include "messages/user/UserExpansionMessage.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

const char* StateOf(const LTE& lte) {
    return lte.IsCompleted() ? "completed" : lte.IsActive() ? "active" : lte.IsExpired() ? "expired" : "upcoming";
}

/// The player's event rooms: parts with their prices, tickets and the time left; the unlock weekends of the schedule,
/// the one running and the weekend of the player's record. "tickets N" first gives the event whose room the player
/// is in that many tickets, as its levels would.
void LTECommand(Driver& driver, const Driver::Words& words) {
    driver.WaitUntil(GameState::IsInitialized, "the player to load");
    if (words.size() > 1 && words[0] == "tickets") {
        const Ptr<LTE> held = PlayerLTE();
        if (!held) {
            throw DriverError("the player holds no event's room");
        }
        held->EarnTickets(static_cast<int>(Driver::Number(words[1])));
    }
    const int64_t now = TimeUtils::ServerTimeNow();
    Json::Array events;
    for (const Ptr<LTE>& lte : LTEManager::Instance().LTEs()) {
        Json::Array parts;
        const std::array rooms{lte->expansionId, lte->part2ExpansionId, lte->part3ExpansionId};
        for (size_t index = 0; index < rooms.size(); ++index) {
            if (rooms[index] > 0) {
                parts.push_back(Json::Object({{"room", rooms[index]},
                                              {"cost", lte->GetCost(int(index) + 1)},
                                              {"done", UserRooms().IsExpansionDone(rooms[index])}}));
            }
        }
        events.push_back(Json::Object({{"id", lte->id},
                                       {"kind", lte->IsDIY() ? "diy" : "room"},
                                       {"state", StateOf(*lte)},
                                       {"tickets", lte->Tickets()},
                                       {"badge", lte->CellsCanBeCompleted()},
                                       {"timeLeft", std::max<int64_t>(lte->endTime - now, 0)},
                                       {"parts", parts}}));
    }
    Json::Array weekends;
    for (const Ptr<LTEUnlockEventMessage>& weekend : LTEUnlockEvents()) {
        weekends.push_back(Json::Object({{"id", weekend->id},
                                         {"kind", weekend->eventType},
                                         {"start", weekend->localStartDate},
                                         {"days", weekend->localDays}}));
    }
    const Ptr<LTEUnlockEventMessage> running = LTEUnlockManager::ActiveEvent();
    const Ptr<UserLTEUnlockEventMessage> record = App::User().Saved(kSavedUnlockLTE);
    const Ptr<LTE> next = LTEManager::Instance().FindNextEvent();
    driver.Out() << Json::Object({{"now", now},
                                  {"events", events},
                                  {"next", next ? next->id : 0},
                                  {"weekends", weekends},
                                  {"weekend", running ? Json(running->id) : Json()},
                                  {"weekendRecord", record ? Json(record->eventId) : Json()}})
                        .ToString()
                 << '\n';
}

/// The furniture that the player owns, and the cells of the rooms in which it stands. "give ID" first gives the piece,
/// as a reward would.
void DIYCommand(Driver& driver, const Driver::Words& words) {
    if (words.size() > 1 && words[0] == "give") {
        DIYManager::Instance().GiveDIYAward(0, Driver::Id(words[1]), 1);
    }
    Json::Array items;
    for (const Ptr<UserDIYItemMessage>& owned : DIYManager::Instance().UserDIYItems()) {
        Json::Array placed;
        for (const auto& [roomId, room] : UserRooms().Expansions()) {
            for (size_t index = 0; room && index < room->options.size(); ++index) {
                if (room->options[index] == owned->diyItemId) {
                    placed.push_back(roomId * 1000 + int64_t(index) + 1);
                }
            }
        }
        items.push_back(Json::Object({{"item", owned->diyItemId}, {"event", owned->diyId}, {"placed", placed}}));
    }
    driver.Out() << Json::Object({{"items", items}}).ToString() << '\n';
}

/// "tutorial NAME": marks the player's tutorial of that name done, as if they had gone through it.
void TutorialCommand(Driver&, const Driver::Words& words) {
    const std::optional<Tutorials> tutorial = ParseEnum<Tutorials>(words[0]);
    if (!tutorial) {
        throw DriverError(Concat("no tutorial ", words[0]));
    }
    UserTutorials().Complete(*tutorial);
}

} // namespace

DRIVER_COMMAND("tutorial NAME", TutorialCommand);
DRIVER_COMMAND("lte [tickets N]", LTECommand);
DRIVER_COMMAND("diy [give] [ID]", DIYCommand);

} // namespace velmora
