#pragma once

#include "engine/core/Ptr.h"

#include <set>
#include <string>
#include <vector>

namespace velmora {

class CellMessage;

/// A new player who wins the first levels at the first attempt and spends the coins on the rooms' cells as soon as
/// they are offered, the cheapest first: how far into the rooms the level rewards carry a player, level by level.
class EconomyWalk {
public:
    /// The share of a level's moves left at a win; the game's own hints leave about a quarter, which earns the whole
    /// bonus for moves.
    static constexpr double kMovesLeftAtWins = 0.25;

    struct Room {
        int64_t id = 0;
        std::vector<Ptr<CellMessage>> cells;
        std::set<int64_t> bought;

        bool Done() const { return bought.size() == cells.size(); }
    };

    /// After the start (level 0) and after each level.
    struct Step {
        int level = 0;
        int coinsWon = 0;
        bool hard = false;
        int cellsBought = 0;
        int purse = 0;
        int cellsDone = 0;
        /// Rooms finished so far.
        int roomsDone = 0;
        std::string where;
    };

    /// The content's rooms in the order the player meets them, each priced as its place makes it.
    EconomyWalk();

    /// Walks `levels` levels of the new players' schedule from the player's coins.
    std::vector<Step> Walk(int levels, double movesLeft = kMovesLeftAtWins);

    const std::vector<Room>& Rooms() const { return _rooms; }
    int CellsInAll() const;
    /// Where the player stands, as "room 466 (5 of 6): 3/10".
    std::string Where() const;

private:
    /// Buys cells while the coins reach; returns how many.
    int Spend();

    std::vector<Room> _rooms;
    size_t _room = 0;
    int _coins = 0;
    int _cellsDone = 0;
};

} // namespace velmora
