/*
 * Puts each question about a level to the contributed entries in their order and skips those that
 * leave the hook unset. Setting up reaches every entry that has the hook, while the other
 * questions end at the first entry that settles them.
 */
#include "puzzle/control/LevelFeatures.h"

#include "core/collections/Contributions.h"

namespace velmora {

std::string LevelFeatures::Background(const PuzzleMessage& puzzle) {
    for (const auto& item : Contributions<LevelFeatures>::All()) {
        if (item.entry.background) {
            if (std::string background = item.entry.background(puzzle); !background.empty()) {
                // An event that answers with an empty string passes the question on to the next
                // one.
                return background;
            }
        }
    }
    return {};
}

void LevelFeatures::SetUp(const PuzzleMessage& puzzle, AppBoardLevelState& board) {
    for (const auto& item : Contributions<LevelFeatures>::All()) {
        if (item.entry.setUp) {
            item.entry.setUp(puzzle, board);
        }
    }
}

void LevelFeatures::AfterLoss(const Action<>& then) {
    for (const auto& item : Contributions<LevelFeatures>::All()) {
        if (item.entry.afterLoss) {
            item.entry.afterLoss(then);
            // The event now has charge of `then`; asking a second one could run it twice.
            return;
        }
    }
    then.InvokeIfSet();
}

bool LevelFeatures::DisablesBoosts(const PuzzleMessage& puzzle) {
    for (const auto& item : Contributions<LevelFeatures>::All()) {
        if (item.entry.disablesBoosts && item.entry.disablesBoosts(puzzle)) {
            return true;
        }
    }
    return false;
}

} // namespace velmora
