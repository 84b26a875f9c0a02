#pragma once

#include "engine/core/Ptr.h"
#include "messages/app/UserConfigMessage.h"

namespace velmora {

/// The ad section of the user configuration. While there is none, an empty one: nothing allowed, tracked or capped.
Ptr<RewardedVideoMessage> CurrentAdSettings();

/// The player's level, the attempt at it and the energy, for analytics events. All empty without a player.
struct PlayerEventColumns {
    std::string level;
    std::string attempt;
    std::string energy;

    static PlayerEventColumns Current();
};

} // namespace velmora
