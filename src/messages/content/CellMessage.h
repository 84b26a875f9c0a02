#pragma once

#include "messages/base/ProtobufMessage.h"

namespace velmora {

/// One spot of a room, which the player completes by choosing an option.
class CellMessage : public ProtobufMessage {
    RECORD(CellMessage);

    /// A cell's id is its room's id times this, plus its number within the room.
    static constexpr int64_t kIdsPerExpansion = 1000;

    static int64_t GetExpansionId(int64_t cellId) { return cellId / kIdsPerExpansion; }
    /// The id that the cell of this number, or this id, has in the given room.
    static int64_t IdInExpansion(int64_t expansionId, int64_t cellId);

    bool IsWall() const;
    bool IsFloor() const;
    bool UseTickets() const;
    bool HasCustomCategory(int category) const;
    /// Moves the cell, and the cells that it names, to a repeat of its room.
    void SetExpansionId(int64_t newId);

    int64_t id = 0;
    /// In the room's currency.
    int cost = 0;
    int64_t expansionID = 0;
    int phase = 0;
    std::string ctaAction;
    int order = 0;
    std::string thumbnail;
    std::string name;
    /// The cells that must be completed first.
    std::vector<int64_t> parentIds;
    int variant = 0;
    /// The cells whose objects are hidden while this one is being chosen.
    std::vector<int64_t> obsoleteIds;
    /// A linked cell, when above 0.
    int64_t contingentId = 0;
    std::vector<int> customCategories;
    int lteLevel = 0;
    std::vector<int64_t> diyExpansionsExcluded;
    /// The options that count as correct in a decorating match.
    std::vector<int> preferredOptions;
};

using CellMap = OrderedMap<int64_t, Ptr<CellMessage>>;

} // namespace velmora
