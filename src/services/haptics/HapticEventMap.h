#pragma once

#include "engine/core/OrderedMap.h"
#include "services/haptics/HapticEvent.h"

namespace velmora {

struct HapticEventEntry {
    DESCRIBED_RECORD(HapticEventEntry)

    std::string key;
    Ptr<HapticEvent> hapticEvent;
};

/// The pattern of every key that the game asks for.
class HapticEventMap : public DataAsset {
    DESCRIBED(HapticEventMap, DataAsset)

public:
    static constexpr char kAssetName[] = "haptics/HapticEventMap";

    /// Null when the asset is missing. Whether the richer patterns apply is settled by the first call.
    static Ptr<HapticEventMap> Instance();

    /// Null when the key has no pattern.
    Ptr<HapticEvent> Get(const std::string& key) const;

private:
    void BuildMap();

    std::vector<HapticEventEntry> _hapticEventEntries;
    std::vector<HapticEventEntry> _richHapticEventOverrideEntries;
    OrderedMap<std::string, Ptr<HapticEvent>> _map;
};

} // namespace velmora
