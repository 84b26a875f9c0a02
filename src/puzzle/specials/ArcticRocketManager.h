#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// The Arctic rockets that are in flight.
// TODO(specials): the rockets, and their targets.
namespace ArcticRocketManager {

inline bool IsRocketTarget(const Ref<Slot>&) {
    return false;
}

/// Checks the rockets' targets again, and answers whether any still flies.
inline bool UpdateLiveRockets() {
    return false;
}

} // namespace ArcticRocketManager

} // namespace velmora
