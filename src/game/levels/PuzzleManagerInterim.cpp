#include "game/levels/PuzzleManager.h"
#include "messages/puzzle/PuzzleMessage.h"
namespace velmora {
// TODO(levels): stand-ins that give way to the real bodies.
[[gnu::weak]] PuzzleManager& PuzzleManager::Instance() {
    static PuzzleManager m;
    return m;
}
[[gnu::weak]] void PuzzleManager::ResetCache() {}
[[gnu::weak]] Ptr<PuzzleMessage> PuzzleManager::LoadSavedPuzzleFromCache() {
    return nullptr;
}
} // namespace velmora
