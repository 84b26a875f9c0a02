#pragma once

#include <cstdint>
#include <string>

namespace velmora {

/// The rooms that boards belong to: a board with a room (its event's `lteID`) is scored by the tickets that the room's
/// levels collect and shows the room's currency. The feature whose rooms they are answers for them from its own folder;
/// without it no board has a room.
struct BoardRooms {
    struct Entry {
        /// Whether the player holds the room of that id.
        bool (*held)(int64_t room) = nullptr;
        /// The room that runs now, or 0.
        int64_t (*running)() = nullptr;
        bool (*collectsDrops)(int64_t room) = nullptr;
        bool (*isWorkshop)(int64_t room) = nullptr;
        std::string (*currencyImage)(int64_t room) = nullptr;
        /// The room's levels collected that many of its tickets.
        void (*earn)(int64_t room, int amount) = nullptr;
        /// Whether a weekend of rooms opened again runs, with one pool of tickets for all of them.
        bool (*weekendRuns)() = nullptr;
        /// The room that the running weekend opened first, or 0.
        int64_t (*firstOpenedInWeekend)() = nullptr;
        bool (*openedInWeekend)(int64_t room) = nullptr;
        /// The tickets earned in the running weekend's pool.
        int (*weekendTicketsEarned)() = nullptr;
    };

    /// The id while the player holds the room, else 0.
    static int64_t Held(int64_t room);
    static int64_t Running();
    static bool CollectsDrops(int64_t room);
    static bool IsWorkshop(int64_t room);
    /// Empty for a room that is not held.
    static std::string CurrencyImage(int64_t room);
    static void Earn(int64_t room, int amount);
    static bool WeekendRuns();
    /// 0 while no weekend runs.
    static int64_t FirstOpenedInWeekend();
    static bool OpenedInWeekend(int64_t room);
    static int WeekendTicketsEarned();
};

} // namespace velmora
