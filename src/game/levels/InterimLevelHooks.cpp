/*
 * Supplies do-nothing definitions for hooks of the puzzle manager and the game controller, so that
 * calls to them link. GetTutorial returns null.
 */
#include "game/levels/PuzzleManager.h"
#include "puzzle/control/GameController.h"
namespace velmora {
// TODO(level-flow): these yield to the real definitions; delete this file once they exist.
using P = const Ptr<PuzzleMessage>&;
// A weak definition gives way at link time to an ordinary one of the same function, without a
// duplicate symbol error.
#define W __attribute__((weak))
W void PuzzleManager::DeleteSavedPuzzleFromCache() {}
W void PuzzleManager::FinishGame(P, LevelOutcome, const std::vector<int>&, int) {}
W Ptr<TutorialMessage> PuzzleManager::GetTutorial(P) const {
    return nullptr;
}
W void PuzzleManager::OnMoveMade() {}
W void PuzzleManager::OnSpecialCreated(const SpecialTileDescriptor&) {}
W void PuzzleManager::OnSpecialSwapMade(SpecialTileType, SpecialTileType) {}
W void PuzzleManager::SavePuzzleToCache() {}
W void PuzzleManager::StartGame(P) {}
W void GameController::AddFloatingMatchScoreTextForColored(const SlotSet&, float) {}
W void GameController::AddFloatingMatchScoreTextForType(const SlotSet&, float, TilePropertyType) {}
} // namespace velmora
