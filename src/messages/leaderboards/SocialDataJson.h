#pragma once

#include "messages/base/Record.h"

namespace velmora {

/// The player's public profile, as the backend shows it to other players.
class ProfileJson : public Record {
    RECORD(ProfileJson);

    std::string name;
    std::string avatar;
    int level = 0;
    int teamChestKeys = 0;
    int contestOptOut = 0;
    int premiumSeasonId = 0;
    int deluxeSeasonId = 0;
    int yearsPlayed = 0;
    std::vector<uint64_t> masteryBadges;
    std::vector<uint64_t> displayedMasteryBadges;
    int totalGamesPlayed = 0;
};

/// The player's standing in one running event.
class SocialEventEntryJson : public Record {
    RECORD(SocialEventEntryJson);

    int eventID = 0;
    int score = 0;
    int endTime = 0;
    int version = 0;
    std::string eventType;
    int bucket = 0;
    int tier = 0;
};

/// What many requests tell the backend of the player: the profile and the events the player stands in.
class SocialDataJson : public Record {
    RECORD(SocialDataJson);

    Ptr<ProfileJson> profile;
    std::vector<Ptr<SocialEventEntryJson>> leaderboardEntries;
    std::vector<Ptr<SocialEventEntryJson>> teamChestEntries;
    bool isDebug = false;
};

} // namespace velmora
