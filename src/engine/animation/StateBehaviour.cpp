/*
 * Describes StateBehaviour with an empty body, since it has no fields.
 */
#include "engine/animation/StateBehaviour.h"

namespace velmora {

DESCRIBE(StateBehaviour) {}

} // namespace velmora
