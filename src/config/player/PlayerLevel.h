#pragma once

namespace velmora {

/// The next level that the player will play; 0 before the player has loaded. Most of the game asks the player for
/// nothing else, so this is all that it needs to include.
int PlayerLevel();

} // namespace velmora
