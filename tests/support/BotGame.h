#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora::test {

/// Plays a level by the game's own suggested moves to its end, from a launch and with a player of its own, so that no
/// game begins while the last one's ending still plays. Fails the test on a tile whose view is out of place at a rest
/// and on an animation that runs into its deadline. Answers whether the level was won.
bool PlayBotGame(const Ptr<PuzzleMessage>& level, int seed);

} // namespace velmora::test
