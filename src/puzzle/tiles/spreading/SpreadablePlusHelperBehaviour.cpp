#include "puzzle/tiles/spreading/SpreadablePlusHelperBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"

namespace velmora {

DESCRIBE(SpreadablePlusHelperBehaviour) {
    FIELD(LeftFill);
    FIELD(RightFill);
    FIELD(animator);
    HANDLER(TriggerUpdateBorders);
}

} // namespace velmora
