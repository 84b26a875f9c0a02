#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "messages/puzzle/LevelEnums.h"

namespace velmora {

class AppBoardLevelState;
class PuzzleMessage;

/// What a level's start or end tells the live events: the level, and what its board counted.
struct LevelResult {
    const Ptr<PuzzleMessage>& puzzle;
    const AppBoardLevelState& board;
    /// At a level's end: how many times it was tried before (0 for a first try), whether it counted as hard, and the
    /// moves left when it was won.
    int attemptNumber = 0;
    bool hard = false;
    int movesRemaining = 0;
};

/// The live events that hear of each level's start and end, each in the order of its key. A level of a kind that the
/// career's events sit out (`LevelKinds`) reaches only the contributions that ask for every kind.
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
        bool everyKind = false;

        bool Hears(const LevelResult& result) const;
    };

    /// Runs one kind of hook of every contribution that hears of the level, in the order of the keys.
    static void Tell(const LevelResult& result, void (*Entry::*hook)(const LevelResult&));

    static void Started(const LevelResult& result);
    /// Passes a finished level to the hooks of its outcome, through the level's events: a quit counts as a loss.
    static void Ended(const LevelResult& result, LevelOutcome outcome);
};

/// The hub between the board and the live events, which tells the level hooks of each level's start and of its end,
/// one call to an outcome. The event manager installs itself as a contribution (`LevelEventHubs`).
class LevelEvents : public Interface {
public:
    /// The event manager's, which is always installed in the game and its tests.
    static LevelEvents& Current();

    virtual void OnPuzzleGameStart(const LevelResult& level) = 0;
    virtual void OnPuzzleGameWin(const LevelResult& level) = 0;
    /// The level was left before its first move.
    virtual void OnPuzzleGameEarlyExit(const LevelResult& level) = 0;
    /// The level was lost, or left after a move.
    virtual void OnPuzzleGameLose(const LevelResult& level) = 0;
};

/// The level events that the board tells: the first contribution's.
struct LevelEventHubs {
    struct Entry {
        LevelEvents& (*instance)() = nullptr;
    };
};

} // namespace velmora
