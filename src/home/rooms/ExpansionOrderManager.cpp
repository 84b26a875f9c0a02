/*
 * Builds the player's room list from the rooms already held and those the content offers.
 * GetExpansionList gathers held rooms, finished before unfinished, then fills up from Candidates,
 * which ranks rooms by how far they are translated. Nothing is cached, so each call follows the
 * current progress and language.
 */
#include "home/rooms/ExpansionOrderManager.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerExpansions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "core/extensions/ListExtensions.h"
#include "home/rooms/FeatureRooms.h"
#include "home/rooms/RoomQueries.h"
#include "messages/user/UserExpansionMessage.h"
#include "services/telemetry/Breadcrumbs.h"

namespace velmora {

namespace {

using Rooms = std::vector<Ptr<ExpansionMessage>>;

constexpr int kRoomsToComeShown = 7;
/// Untranslated rooms are offered once the player is this close to the last translated one.
constexpr int kTranslatedRoomsInReserve = 5;

Global<ExpansionOrderManager> instance;

void AddHeldRooms(Rooms& rooms, bool done) {
    for (const auto& [id, held] : UserRooms().Expansions()) {
        if (!ExpansionMessage::IsNormalExpansion(id) || held->completedAllCells != done) {
            continue;
        }
        // A held room that the content lacks is reported and left out, and the rest of the list is
        // still built.
        if (const Ptr<ExpansionMessage> room = GetValueOrDefault(App::Context()->expansions, id)) {
            rooms.push_back(room);
        } else {
            const std::string error = Format("Player has progress in room {0}, which is not in expansion list", id);
            Log::Error(error);
            Breadcrumbs::ReportError(error);
        }
    }
}

/// The rooms on offer, the best translated first.
Rooms Candidates() {
    const std::string language = LocalizationManager::Instance().LanguageCode();
    Rooms candidates;
    Rooms described;
    Rooms untranslated;
    for (const Ptr<ExpansionMessage>& room : App::Context()->availableExpansions) {
        // Left out here because GetExpansionList appends this entry itself, last and outside the
        // limit.
        if (room->id == ExpansionMessage::kPlaceholderId) {
            continue;
        }
        if (room->IsLocalized(language)) {
            candidates.push_back(room);
        } else {
            (HasLocalizedDescription(*room) ? described : untranslated).push_back(room);
        }
    }
    std::ranges::copy(described, std::back_inserter(candidates));
    // With 20 rooms gathered so far, the untranslated ones join once the player holds 15 normal
    // rooms. The signed size matters: with 3 gathered the right side is -2, so they join at once,
    // where an unsigned size would wrap to a huge number.
    if (UserRooms().NormalExpansionCount() >= std::ssize(candidates) - kTranslatedRoomsInReserve) {
        std::ranges::copy(untranslated, std::back_inserter(candidates));
    }
    return candidates;
}

} // namespace

ExpansionOrderManager& ExpansionOrderManager::Instance() {
    return *instance;
}

Rooms ExpansionOrderManager::GetExpansionList(bool showAll) const {
    // Without a user there is no progress to sort by, so the content's own list goes back as it
    // is, whatever showAll says.
    if (!App::User().User()) {
        return App::Context()->availableExpansions;
    }
    Rooms rooms;
    AddHeldRooms(rooms, true);
    AddHeldRooms(rooms, false);
    std::set<int64_t> listed;
    for (const Ptr<ExpansionMessage>& room : rooms) {
        listed.insert(room->CollapsedExpansionID());
    }

    const bool open = showAll || FeatureRooms::OpensEveryRoom();
    // Taken while the list holds only the player's own rooms: with 4 of them the limit is 11,
    // which leaves space for seven more.
    const size_t limit = open ? rooms.max_size() : rooms.size() + kRoomsToComeShown;
    for (const Ptr<ExpansionMessage>& candidate : Candidates()) {
        // The insert fails for a candidate whose collapsed id is already listed, be it from a held
        // room or an earlier candidate, so such a room uses up none of the limit.
        if (rooms.size() < limit && listed.insert(candidate->CollapsedExpansionID()).second) {
            rooms.push_back(candidate);
        }
    }
    AddIfNotNull(rooms, GetValueOrDefault(App::Context()->expansions, ExpansionMessage::kPlaceholderId));
    return rooms;
}

} // namespace velmora
