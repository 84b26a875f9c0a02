#pragma once

#include "engine/core/Ptr.h"

#include <string>

namespace velmora {

class Record;
class SocialDataJson;

// What other features ask of the leaderboards: the social data that many backend requests carry, which features
// add to, and the rooms that boards belong to (the slot leaderboards/BoardRooms.h). The rest of the folder is the
// leaderboards' own.

/// What features add to the social data, each a member under its own key, in the order of their keys: the backend
/// learns a player's standing in a match or a tournament from it.
struct SocialDataMembers {
    struct Entry {
        const char* key = "";
        /// Null leaves the member out.
        Ptr<Record> (*member)() = nullptr;
    };
};

/// What features fill in of the social data's own fields, in the order of their keys: the team chest its entry.
struct SocialDataFills {
    struct Entry {
        void (*fill)(SocialDataJson& data) = nullptr;
    };
};

namespace LeaderboardsService {

/// The player's public profile and standing in each joined event, as the "socialData" form field carries it.
std::string EncodeSocialData();

} // namespace LeaderboardsService

} // namespace velmora
