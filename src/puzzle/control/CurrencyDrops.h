#pragma once

#include "engine/core/Ptr.h"

#include "messages/puzzle/BoardEnums.h"
#include <string>

namespace velmora {

class PuzzleMessage;
class TileMessage;
class TileTable;

/// The falling tile about to be drawn, as the live events that drop their currency on the board see it.
struct FallingTile {
    const PuzzleMessage& puzzle;
    /// False in tutorials and team contest levels, where only the level's own event drops its currency.
    bool eventsApply = false;
    /// The falling tiles so far, counted from 1, this one included.
    int fallenTiles = 0;
};

/// The live events that drop their currency among the falling tiles, each in the order of its key. A currency weighed
/// in by one is in the table that the next one sees.
struct CurrencyDrops {
    struct Entry {
        /// Weighs the currency into the table; answers the tile when it must fall now, and then no later one is asked.
        Ptr<TileMessage> (*offer)(const FallingTile& falling, TileTable& table) = nullptr;
        /// Hears of every tile that falls, whoever chose it.
        void (*fell)(const TileMessage& tile) = nullptr;
        /// Whether a matched tile of that kind counts for the event now.
        bool (*collects)(TilePropertyType type) = nullptr;
        /// The picture of the event's currency that a matched tile of that kind flies up as, or "" when not its own.
        std::string (*picture)(TilePropertyType type) = nullptr;
        /// The picture of the tickets that the level's tiles carry for the event, or "" when the level is not its.
        std::string (*ticketImage)(const PuzzleMessage& puzzle) = nullptr;
        /// The share of the level's coloured tiles that carry a ticket; 0 where the event drops its own tiles instead.
        float (*ticketProbability)(const PuzzleMessage& puzzle) = nullptr;
    };

    /// Whether any event counts a matched tile of that kind.
    static bool Collects(TilePropertyType type);
    /// The first event's picture of the currency that a matched tile of that kind flies up as, else `fallback`.
    static std::string Picture(TilePropertyType type, const std::string& fallback);
    /// The first event's picture of the tickets that the level's tiles carry, else "".
    static std::string TicketImage(const PuzzleMessage& puzzle);
    /// The first event's share of tiles that carry its tickets in the level, else 0.
    static float TicketProbability(const PuzzleMessage& puzzle);

    /// Gives a currency the share `probability` of what falls; answers it when the falling tile is `forcedAt`.
    static Ptr<TileMessage> Weigh(const FallingTile& falling, TileTable& table, TilePropertyType type,
                                  float probability, int forcedAt);
};

} // namespace velmora
