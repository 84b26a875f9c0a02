#pragma once

#include "engine/core/Ptr.h"

#include <cstdint>
#include <string_view>

namespace velmora {

class PuzzleMessage;

/// A bonus that multiplies the coins of a career level won at its first attempt, contributed by the feature that runs
/// it. The level flow asks here whether a level carries one: the first contribution that applies is the level's. Only
/// the first attempt at a level of the career can carry a bonus; the feature says whether one runs for it.
struct LevelCoinBonuses {
    struct Entry {
        /// Whether the bonus runs for the level, its attempts aside.
        bool (*applies)(const PuzzleMessage& puzzle) = nullptr;
        int multiplier = 2;
        /// When the scheduled bonus that runs ends, for the start dialog's timer; 0 while it runs without an end.
        int64_t (*endsAt)() = nullptr;
        /// The reason that the start dialog records for offering no rewarded video while the bonus is on.
        std::string_view noVideoReason;
    };

    /// The bonus of the level, or null. `onWin` says that the attempt which won has been counted already.
    static const Entry* Of(const Ptr<PuzzleMessage>& puzzle, bool onWin);
    /// The coins' multiplier of a won level: 1 without a bonus.
    static int Multiplier(const Ptr<PuzzleMessage>& puzzle, bool onWin);
};

/// Raised when a level that carried a coin bonus is won.
struct CoinBonusLevelWon {
    const Ptr<PuzzleMessage>& puzzle;
};

} // namespace velmora
