#pragma once

#include "engine/core/Ptr.h"
#include "leaderboards/LeaderboardsService.h"

namespace velmora {

class SocialDataJson;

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
