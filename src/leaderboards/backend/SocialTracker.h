#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class Record;
class SocialDataJson;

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

/// What many backend requests tell of the player: the public profile and the standing in each joined event.
class SocialTracker {
public:
    static SocialTracker& Instance();

    /// A new record on each call.
    Ptr<velmora::SocialDataJson> SocialDataJson() const;
    /// The record with the features' members, as the "socialData" form field carries it.
    std::string EncodeSocialData() const;
};

} // namespace velmora
