/*
 * Reads and changes the running level's state in two places: the impossible flag sits in
 * PuzzleGame, while the matches, the counters and the super rainbow flag sit in the
 * BoardLevelState behind State(). The two counters signal an update after adding, so listeners
 * read the new total.
 */
#include "puzzle/control/GameController.h"

#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/tiles/pieces/TilePropertySplitter.h"

#include <algorithm>

namespace velmora {

bool GameController::IsSuperRainbowActive() const {
    return State().superRainbowActive;
}

bool GameController::GameIsImpossible() const {
    return _game->impossibleGame;
}

void GameController::SetGameIsImpossible(bool impossible) {
    _game->impossibleGame = impossible;
}

void GameController::AddMatchToBoardState(const Ptr<Match>& match) {
    State().matches.push_back(match);
}

void GameController::AddInfiniteEnergyBoostScore(int score) {
    State().infiniteEnergyBoostScore += score;
    TriggerPuzzleGameUpdated();
}

void GameController::IncrementTypeDestroyerUsed(int count) {
    State().typeDestroyersUsed += count;
    TriggerPuzzleGameUpdated();
}

std::map<TilePropertyType, int> GameController::AdditionToBoardLimits() const {
    const int limit = Puzzle()->splitterAttributes->maxPotentialPieces;
    if (limit <= 0) {
        return {};
    }
    // With a limit of 6 and 8 potential splitters on the board, room is -2 and the entry becomes
    // 0; a limit of 0 or less gives no entry at all.
    const int room = limit - TilePropertySplitter::GetPotentialSplittersOnBoard(Board());
    return {{TilePropertyType::Splitter, std::max(0, room)}};
}

} // namespace velmora
