#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"

#include <array>
#include <vector>

namespace velmora {

class EntryJson;

/// The player's stock of the four boosts used before a level, then the four used in one.
struct BoostInventorySnapshot {
    std::array<int, 8> counts{};

    static BoostInventorySnapshot Capture(const OrderedMap<int, int>& puzzleItems);
};

/// The features' rows of the player's snapshot, each added in the order of its key.
struct AnalyticsRows {
    struct Entry {
        void (*add)(std::vector<Ptr<EntryJson>>& rows) = nullptr;
    };
};

/// Builds the snapshot of the player that goes with every login and sync: rows for the backend's analytics tables.
class AnalyticsEntries {
public:
    /// A JSON array of the rows, without their empty columns. Empty until the backend has given a user id.
    std::string Encode();
    /// For when the player is replaced.
    void ForgetSessionStart();

private:
    Ptr<EntryJson> SessionBoostRow();

    int _boostStartSessionId = 0;
    BoostInventorySnapshot _boostStartSnapshot;
};

} // namespace velmora
