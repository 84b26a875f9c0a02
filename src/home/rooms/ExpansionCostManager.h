#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class ExpansionMessage;

/// Prices a room's cells by how far the player has come.
class ExpansionCostManager {
public:
    /// Holding this room does not make later ones dearer.
    static constexpr int64_t kUncountedRoom = 75;

    static ExpansionCostManager& Instance();

    std::string GetExpansionItemCostScheduleKey(int64_t currentExpansionId) const;
    /// The schedule of the player's room at `place`, counted from 1 over the rooms that make later ones dearer.
    std::string ScheduleKeyForPlace(int place) const;
    /// Spreads a schedule's costs over the cells of a normal or VIP room, in memory. An empty key stands for the room's
    /// own.
    void FixUpExpansionItemCost(const Ptr<ExpansionMessage>& expansion, std::string costScheduleKey = {}) const;
};

} // namespace velmora
