#pragma once

#include "engine/core/Delegate.h"

#include <string>

namespace velmora {

class AppBoardLevelState;
class PuzzleMessage;

/// What the running live events change about a level while it is played, each asked in the order of its key.
struct LevelFeatures {
    struct Entry {
        /// The board's background while the event runs, or empty.
        std::string (*background)(const PuzzleMessage& puzzle) = nullptr;
        /// Sets the event's part of the board state of a level that starts afresh.
        void (*setUp)(const PuzzleMessage& puzzle, AppBoardLevelState& board) = nullptr;
        /// Shows what a loss did to the event, then runs `then`.
        void (*afterLoss)(const Action<>& then) = nullptr;
        /// Whether the event takes all boosts away from the level.
        bool (*disablesBoosts)(const PuzzleMessage& puzzle) = nullptr;
    };

    /// The first event's background, or empty for the usual one.
    static std::string Background(const PuzzleMessage& puzzle);
    static void SetUp(const PuzzleMessage& puzzle, AppBoardLevelState& board);
    /// The first event that has something to show after a loss shows it; `then` runs at once when none has.
    static void AfterLoss(const Action<>& then);
    static bool DisablesBoosts(const PuzzleMessage& puzzle);
};

} // namespace velmora
