#pragma once

#include "messages/backend/KorrinApiResponseJson.h"

namespace velmora {

class SurvivalStreakPlayerMessage;

/// One of the players that the backend matched the player with.
class SurvivalStreakEntryJson : public Record {
    RECORD(SurvivalStreakEntryJson);

    Ptr<SurvivalStreakPlayerMessage> ToMessage() const;

    int userID = 0;
    std::string avatar;
    int latestPurchasedSeasonID = 0;
    std::vector<uint64_t> displayedMasteryBadges;
};

/// The backend's answer to a started streak: the request's level and puzzle echoed, and the match.
class StartStreakResponseJson : public KorrinApiResponseJson {
    RECORD(StartStreakResponseJson);

    /// The players in their order, which ends with those who survive longest.
    std::vector<Ptr<SurvivalStreakPlayerMessage>> GetPlayerMessages() const;

    int level = 0;
    int puzzleScheduleID = 0;
    int puzzleSetID = 0;
    int puzzleIndex = 0;
    /// The survivors after each round.
    std::vector<int> playersRemaining;
    std::vector<Ptr<SurvivalStreakEntryJson>> players;
};

} // namespace velmora
