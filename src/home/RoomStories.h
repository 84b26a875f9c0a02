#pragma once

#include "engine/core/Ptr.h"

#include <cstdint>

namespace velmora {

class CellMessage;

/// The rooms' stories, which the home tells at their moments: a cell's opening steps as its phase comes, its closing
/// steps once it is bought or tapped again, a room's and a phase's ending; and the step on screen moved on. Filled by
/// the first contribution; with none the home tells no story.
struct RoomStories {
    struct Entry {
        void (*cellOpening)(const Ptr<CellMessage>& cell) = nullptr;
        void (*cellClosing)(const Ptr<CellMessage>& cell, bool isReplay) = nullptr;
        void (*roomEnding)(int64_t expansionId) = nullptr;
        void (*phaseEnding)(int64_t expansionId) = nullptr;
        /// Moves the story on screen to its next step; false when none shows.
        bool (*next)() = nullptr;
        bool (*showing)() = nullptr;
        /// Ends the story on screen at once, as the room it belongs to goes.
        void (*abort)() = nullptr;
    };

    static void CellOpening(const Ptr<CellMessage>& cell);
    static void CellClosing(const Ptr<CellMessage>& cell, bool isReplay);
    static void RoomEnding(int64_t expansionId);
    static void PhaseEnding(int64_t expansionId);
    static bool Next();
    static bool Showing();
    static void Abort();
};

} // namespace velmora
