#pragma once

#include "config/player/Tutorials.h"

namespace velmora {

/// Whether the player has been given this explanation; none before the player has loaded. Most of the game only asks
/// this of the tutorials, so this is all that it needs to include.
bool HasCompletedTutorial(Tutorials tutorialId);

} // namespace velmora
