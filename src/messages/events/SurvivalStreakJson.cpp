/*
 * Lists the JSON fields of the backend's match reply and turns its players into protobuf messages.
 * GetPlayerMessages walks the entries in order and has each one convert itself through ToMessage.
 */
#include "messages/events/SurvivalStreakJson.h"

#include "messages/base/Fields.h"
#include "messages/events/SurvivalStreakMessages.h"

namespace velmora {

Ptr<SurvivalStreakPlayerMessage> SurvivalStreakEntryJson::ToMessage() const {
    auto player = New<SurvivalStreakPlayerMessage>();
    // The two classes spell their ids differently, so members are copied one by one.
    player->userId = userID;
    player->avatar = avatar;
    player->latestPurchasedSeasonId = latestPurchasedSeasonID;
    player->displayedMasteryBadges = displayedMasteryBadges;
    return player;
}

std::vector<Ptr<SurvivalStreakPlayerMessage>> StartStreakResponseJson::GetPlayerMessages() const {
    std::vector<Ptr<SurvivalStreakPlayerMessage>> messages;
    for (const Ptr<SurvivalStreakEntryJson>& entry : players) {
        // Null entries are dropped, so the result can be shorter than players and later positions
        // shift down.
        if (entry) {
            messages.push_back(entry->ToMessage());
        }
    }
    return messages;
}

RECORD_FIELDS(SurvivalStreakEntryJson) {
    JSON_FIELD(userID);
    JSON_FIELD(avatar);
    JSON_FIELD(latestPurchasedSeasonID);
    JSON_FIELD(displayedMasteryBadges);
}

RECORD_FIELDS(StartStreakResponseJson) {
    // Brings in the fields that all replies of this base share.
    BASE_FIELDS(KorrinApiResponseJson);
    JSON_FIELD(level);
    JSON_FIELD(puzzleScheduleID);
    JSON_FIELD(puzzleSetID);
    JSON_FIELD(puzzleIndex);
    JSON_FIELD(playersRemaining);
    JSON_FIELD(players);
}

} // namespace velmora
