/*
 * Hands both arrays to `HapticsManager`, which checks them and decides whether anything plays.
 */
#include "services/haptics/HapticEvent.h"

#include "services/haptics/HapticsManager.h"

namespace velmora {

void HapticEvent::Play() {
    HapticsManager::PlayHaptics(durations, intensities);
}

DESCRIBE(HapticEvent) {
    FIELD(durations);
    FIELD(intensities);
    HANDLER(Play);
}

} // namespace velmora
