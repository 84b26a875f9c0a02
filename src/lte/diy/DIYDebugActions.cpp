#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/control/DebugActions.h"
#include "home/HomeController.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "lte/diy/DIYManager.h"
#include "lte/diy/DIYThumbnails.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/lte/LTEMessages.h"
#include "services/time/TimeUtils.h"

#include <algorithm>

// The debug tools' completion of the furniture events' rooms: each started event's room, with its piece of furniture
// given and drawn.

namespace velmora {

namespace {

/// The content's first furniture event of the room; none when it has no such event.
Ptr<LTEMessage> EventOf(int64_t expansionId) {
    for (const Ptr<LTEMessage>& message : App::Context()->limitedTimeEpisodes) {
        if (message && message->expansionId == expansionId && ExpansionMessage::IsDIY(expansionId)) {
            return message;
        }
    }
    return nullptr;
}

/// The rooms of the content's furniture events that have started and are not yet done, each event started for the
/// player; with `currentRoomOnly`, only those whose pieces fit the room on show.
std::vector<DebugActions::Room> StartedRooms(bool currentRoomOnly) {
    std::vector<DebugActions::Room> rooms;
    const Ref<HomeController> home = HomeController::Instance();
    const std::vector<int64_t> fitting = currentRoomOnly && home
                                             ? DIYManager::Instance().DIYItemsInExpansion(home->ActiveExpansionID())
                                             : std::vector<int64_t>();
    const auto listed = [&rooms](int64_t id) {
        return std::ranges::any_of(rooms, [id](const DebugActions::Room& room) { return room.room->id == id; });
    };
    const int64_t now = TimeUtils::ServerTimeNow();
    for (const Ptr<LTEMessage>& message : App::Context()->limitedTimeEpisodes) {
        if (!message || !ExpansionMessage::IsDIY(message->expansionId)) {
            continue;
        }
        const auto event = New<DIY>(message, nullptr);
        const Ptr<ExpansionMessage> room = App::Context()->GetExpansion(message->expansionId);
        if (now <= event->startTime || listed(message->expansionId) || event->IsCompleted() ||
            (currentRoomOnly && std::ranges::find(fitting, message->expansionId) == fitting.end()) || !room) {
            continue;
        }
        LTEManager::Instance().AddUserLTE(event, true);
        rooms.push_back({room, true});
    }
    return rooms;
}

std::vector<DebugActions::Room> AllStartedRooms() {
    return StartedRooms(false);
}

std::vector<DebugActions::Room> StartedRoomsForTheRoomOnShow() {
    return StartedRooms(true);
}

/// Gives the room's piece and draws its thumbnails, then says it is done, drawn or not.
void GivePieceAndDraw(const Ptr<ExpansionMessage>& room, Action<> done) {
    if (const Ptr<LTEMessage> message = EventOf(room->id)) {
        DIYManager::Instance().GiveDIYAward(*New<DIY>(message, nullptr), 1);
    }
    const Ptr<DIYItemMessage> piece = DIYManager::CatalogueItem(room->id);
    // The home draws no piece while it shows another furniture room; that one is done without its thumbnails rather
    // than never, so that whoever waits for the count is not held.
    const Ref<HomeController> home = HomeController::Instance();
    const int64_t shown = home ? home->ActiveExpansionID() : 0;
    if (piece && ExpansionMessage::IsDIY(shown) && shown != piece->expansionId) {
        done.InvokeIfSet();
        return;
    }
    DIYThumbnails::Create(piece, done, done);
}

} // namespace

CONTRIBUTE(DebugActions, 310, "DIYCompleteAll", {.rooms = &AllStartedRooms, .completed = &GivePieceAndDraw});
CONTRIBUTE(DebugActions, 311, "DIYCompleteCurrentRoom",
           {.rooms = &StartedRoomsForTheRoomOnShow, .completed = &GivePieceAndDraw});

} // namespace velmora
