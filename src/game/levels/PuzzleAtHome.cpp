/*
 * Finds the level that the home's play button starts by asking the registered contributions in
 * turn, with PuzzleManager's next career puzzle as the fallback.
 */
#include "game/levels/PuzzleAtHome.h"

#include "core/collections/Contributions.h"
#include "game/levels/PuzzleManager.h"

namespace velmora {

Ptr<PuzzleMessage> PuzzleAtHome::Get() {
    for (const auto& item : Contributions<PuzzleAtHome>::All()) {
        // An entry may leave this function null and is then passed over; the first one set
        // decides, whatever it answers.
        if (item.entry.puzzle) {
            return item.entry.puzzle();
        }
    }
    return PuzzleManager::Instance().GetPuzzle();
}

Ptr<PuzzleMessage> PuzzleAtHome::GetAnyRoom() {
    for (const auto& item : Contributions<PuzzleAtHome>::All()) {
        if (item.entry.anyRoom) {
            return item.entry.anyRoom();
        }
    }
    return PuzzleManager::Instance().GetPuzzle();
}

} // namespace velmora
