#pragma once

#include "engine/core/Ptr.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

class PuzzleGame;

// What most of the puzzle asks of the running level, answered without the level's controller's header
// (`puzzle/control/GameController.h`). Each throws when there is no game scene, as the controller's `Instance()` does.

/// Whether the game scene, and with it the level's controller, is there.
bool LevelSceneExists();
PuzzleBoard& LevelBoard();
BoardLevelState& LevelState();
BoardController& LevelBoardController();
/// The level's game: its goal's counts, its score and its rules.
PuzzleGame& LevelGame();
Ptr<PuzzleMessage> LevelPuzzle();
/// Whether the super rainbow's blast is running on the board.
bool LevelSuperRainbowActive();

} // namespace velmora
