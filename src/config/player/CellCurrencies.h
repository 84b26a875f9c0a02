#pragma once

#include "engine/core/Ptr.h"

#include <string>

namespace velmora {

class CellMessage;

/// The features whose rooms' cells are paid in a currency of their own, asked in the order of their keys: the first
/// that owns a cell answers for it, and a cell that none owns is paid in coins.
struct CellCurrencies {
    struct Entry {
        bool (*owns)(const CellMessage& cell) = nullptr;
        /// Whether the cell can be paid for at all now; left out, it always can.
        bool (*payable)(const CellMessage& cell) = nullptr;
        bool (*canAfford)(const Ptr<CellMessage>& cell) = nullptr;
        void (*pay)(const Ptr<CellMessage>& cell) = nullptr;
        /// How much of the currency that pays for the cell the player holds; left out when no one amount says it.
        int (*held)(const CellMessage& cell) = nullptr;
        /// Whose balance `held` reads: a feature that keeps a balance a room, a match or a day moves on to a new one
        /// that starts afresh, possibly in the same copy of the room; left out where one balance serves throughout.
        std::string (*account)(const CellMessage& cell) = nullptr;
    };

    /// The feature whose own currency pays for the cell; null for a cell paid in coins.
    static const Entry* Of(const CellMessage& cell);
};

} // namespace velmora
