#pragma once

namespace velmora {

// What the workshop raises for the features that listen (core/events/Listeners.h).

/// The workshop's first introduction came on screen. It leads the player to the quests itself.
struct WorkshopIntroductionShown {};

/// The player tapped the quests' icon where the workshop's introduction pointed at it.
struct WorkshopQuestsTapped {};

} // namespace velmora
