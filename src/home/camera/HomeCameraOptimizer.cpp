/*
 * Destroys its own component on waking and describes no fields.
 */
#include "home/camera/HomeCameraOptimizer.h"

namespace velmora {

void HomeCameraOptimizer::Awake() {
    Destroy(Ref<Component>(this));
}

DESCRIBE(HomeCameraOptimizer) {}

} // namespace velmora
