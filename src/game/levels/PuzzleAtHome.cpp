#include "game/levels/PuzzleAtHome.h"

#include "core/collections/Contributions.h"
#include "game/levels/PuzzleManager.h"

namespace velmora {

Ptr<PuzzleMessage> PuzzleAtHome::Get() {
    for (const auto& item : Contributions<PuzzleAtHome>::All()) {
        if (item.entry.puzzle) {
            return item.entry.puzzle();
        }
    }
    return PuzzleManager::Instance().GetPuzzle();
}

} // namespace velmora
