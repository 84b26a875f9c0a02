#pragma once

#include <string>

namespace velmora {

class PuzzleMessage;

/// What the events would give for winning the level, or the level counts towards, as the heads-up view shows it.
struct BoardWinItem {
    int amount = 0;
    /// How far the event's next milestone is; the tooltip opens by itself when `amount` reaches it.
    int toNextMilestone = 0;
    /// Whether a multiplier doubles the amount.
    bool doubled = false;
};

/// The events whose items the heads-up view shows beside the board, each by the name of the view's place for it:
/// "seasonPass" (points), "sweepstakes" (tickets), "teamContest" (flags). The first in the order of the keys that
/// answers for a place fills it; a place that nobody fills stays hidden.
struct BoardWinItems {
    struct Entry {
        const char* place = "";
        BoardWinItem (*forLevel)(const PuzzleMessage& puzzle) = nullptr;
    };

    static BoardWinItem For(const std::string& place, const PuzzleMessage& puzzle);
};

} // namespace velmora
