#pragma once

#include "core/events/Listeners.h"

namespace velmora {

// What the quests raise for the features that listen (core/events/Listeners.h).

/// The quests are being made ready for the player, as the game starts.
struct QuestsStarting {};

/// A quest's reward has been claimed and counted, just before the claim is saved.
struct QuestClaimed {};

} // namespace velmora
