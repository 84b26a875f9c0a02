#include "puzzle/control/PuzzleGame.h"

namespace velmora {

// TODO(level-flow): all that the header declares beyond what the board itself calls.

bool PuzzleGame::IsRecipeType(const Ptr<RecipeItemMessage>& item) const {
    return _goal && _goal->RemainingForItem(item) > 0;
}

void PuzzleGame::OnDisable() {}

DESCRIBE(PuzzleGame) {}

} // namespace velmora
