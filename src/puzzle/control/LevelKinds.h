#pragma once

#include "engine/core/Ptr.h"

#include <string_view>

namespace velmora {

class PuzzleMessage;
class Routine;
template <class... Args>
class Signal;

/// Kinds of level that are played apart from the career's, each contributed from its feature's folder with what it
/// changes of an ordinary level: its moves and hardness, the number it shows, what a win brings, whether it costs a
/// life, how it starts and where its dialogs lead. The first kind whose `applies` holds is the level's; a level of no
/// kind is the career's, and every answer below is then the career's own. The board and the level flow ask here
/// instead of asking the level what it is.
struct LevelKinds {
    struct Entry {
        bool (*applies)(const PuzzleMessage& puzzle) = nullptr;
        /// The career's live events, streaks, bonuses, tutorials and second tries sit the level out; a level hook
        /// hears it only with `everyKind`.
        bool apartFromCareer = false;
        bool costsEnergy = true;
        /// Leaving the board asks first even before the first move, which already spent the attempt.
        bool confirmsEveryExit = false;
        /// The start dialog offers no rewarded video for the level, and records this as the reason.
        std::string_view noVideoReason;
        /// The moves that the level gives; null keeps the career's tuning of the level's own.
        int (*moves)(const PuzzleMessage& puzzle) = nullptr;
        /// Whether the level counts as hard and as super hard; null keeps the level's own marks.
        bool (*hard)(const PuzzleMessage& puzzle) = nullptr;
        bool (*superHard)(const PuzzleMessage& puzzle) = nullptr;
        /// The number that the level shows where it has no career level; null shows none.
        int (*number)(const PuzzleMessage& puzzle) = nullptr;
        /// How many times the career's team chest score a win of the level counts.
        int teamChestFactor = 1;
        /// The coins that a win brings, in place of the career's growing reward and its bonus for moves left; 0 keeps
        /// those.
        int coins = 0;
        /// What a win shows beside its coins on the win dialog (a contest's flags); null shows nothing.
        int (*wonFlags)(const PuzzleMessage& puzzle) = nullptr;
        /// The win dialog's opening, by its animator's trigger; empty plays the career's.
        std::string_view winTrigger;
        /// Counts a win at the first attempt, in place of the career's count.
        void (*wonAtFirstAttempt)() = nullptr;
        /// Whether a saved level of the kind may still be resumed; null keeps every save.
        bool (*resumable)(const PuzzleMessage& saved) = nullptr;
        /// Whether the start dialog may still play the level; it closes once `changed` is raised and this says no.
        bool (*playable)(const PuzzleMessage& puzzle) = nullptr;
        Signal<>& (*changed)() = nullptr;
        /// Runs before the board loads, and may abort the load; null loads at once.
        Routine (*starting)(Ptr<PuzzleMessage> puzzle) = nullptr;
    };

    /// Null for a level of the career.
    static const Entry* Of(const PuzzleMessage& puzzle);
    static bool IsCareer(const PuzzleMessage& puzzle) { return !Of(puzzle); }
    static bool ApartFromCareer(const PuzzleMessage& puzzle);
    static bool CostsEnergy(const PuzzleMessage& puzzle);
    static bool ConfirmsEveryExit(const PuzzleMessage& puzzle);
    static int TeamChestFactor(const PuzzleMessage& puzzle);
    static bool Resumable(const PuzzleMessage& saved);
};

} // namespace velmora
