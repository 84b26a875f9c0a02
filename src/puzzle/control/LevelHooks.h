#pragma once

#include "engine/core/Ptr.h"
#include "messages/puzzle/LevelEnums.h"

namespace velmora {

class AppBoardLevelState;
class PuzzleMessage;

/// What a level's start or end tells the live events: the level, and what its board counted.
struct LevelResult {
    const Ptr<PuzzleMessage>& puzzle;
    const AppBoardLevelState& board;
};

/// The live events that hear of each level's start and end, each in the order of its key. A team contest's levels
/// reach only the contributions that ask for them.
struct LevelHooks {
    struct Entry {
        void (*started)(const LevelResult&) = nullptr;
        void (*won)(const LevelResult&) = nullptr;
        void (*lost)(const LevelResult&) = nullptr;
        /// The level was left before its first move.
        void (*exitedEarly)(const LevelResult&) = nullptr;
        /// At every end of a level, before the hooks of its outcome and after them all.
        void (*ending)(const LevelResult&) = nullptr;
        void (*ended)(const LevelResult&, LevelOutcome outcome) = nullptr;
        bool teamContestLevels = false;
    };

    static void Started(const LevelResult& result);
    /// Passes a finished level to the hooks of its outcome: a quit counts as a loss.
    static void Ended(const LevelResult& result, LevelOutcome outcome);
};

} // namespace velmora
