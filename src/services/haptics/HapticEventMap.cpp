/*
 * Loads the map asset on first use and folds its two entry lists into one lookup, base patterns
 * first, so that a rich override replaces the base pattern under the same key.
 */
#include "services/haptics/HapticEventMap.h"

#include "core/extensions/DictionaryExtensions.h"
#include "engine/assets/Assets.h"
#include "engine/core/Global.h"
#include "services/Hooks.h"

namespace velmora {
namespace {

Global<Ptr<HapticEventMap>> loadedMap;

} // namespace

Ptr<HapticEventMap> HapticEventMap::Instance() {
    Ptr<HapticEventMap>& map = *loadedMap;
    // A failed load leaves the pointer null, so the next call tries again.
    if (!map && (map = Assets::Load<HapticEventMap>(kAssetName))) {
        map->BuildMap();
    }
    return map;
}

Ptr<HapticEvent> HapticEventMap::Get(const std::string& key) const {
    return GetValueOrDefault(_map, key);
}

void HapticEventMap::BuildMap() {
    for (const HapticEventEntry& entry : std::exchange(_hapticEventEntries, {})) {
        _map[entry.key] = entry.hapticEvent;
    }
    const bool useRichPatterns = Hooks().richHapticsExperimentEnabled();
    for (const HapticEventEntry& entry : std::exchange(_richHapticEventOverrideEntries, {})) {
        // An override without a pattern is skipped, which leaves the base one in place.
        if (useRichPatterns && entry.hapticEvent) {
            _map[entry.key] = entry.hapticEvent;
        }
    }
}

DESCRIBE(HapticEventEntry) {
    FIELD(key);
    OPTIONAL_FIELD(hapticEvent);
}

DESCRIBE(HapticEventMap) {
    FIELD(_hapticEventEntries);
    FIELD(_richHapticEventOverrideEntries);
}

} // namespace velmora
