/*
 * Finds the first contributed coin bonus that applies to a career level's first attempt, and its
 * multiplier.
 */
#include "game/levels/LevelCoinBonuses.h"

#include "core/collections/Contributions.h"
#include "game/levels/PuzzleManager.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelKinds.h"

namespace velmora {

const LevelCoinBonuses::Entry* LevelCoinBonuses::Of(const Ptr<PuzzleMessage>& puzzle, bool onWin) {
    // Before the win is counted, a first attempt has 0 attempts on record; afterwards it has 1.
    // Passing the wrong `onWin` would therefore refuse a first win or admit a second attempt.
    if (LevelKinds::ApartFromCareer(*puzzle) || PuzzleManager::Instance().GetAttempts(puzzle) > (onWin ? 1 : 0)) {
        return nullptr;
    }
    for (const auto& bonus : Contributions<LevelCoinBonuses>::All()) {
        if (bonus.entry.applies && bonus.entry.applies(*puzzle)) {
            return &bonus.entry;
        }
    }
    return nullptr;
}

int LevelCoinBonuses::Multiplier(const Ptr<PuzzleMessage>& puzzle, bool onWin) {
    const Entry* bonus = Of(puzzle, onWin);
    return bonus ? bonus->multiplier : 1;
}

} // namespace velmora
