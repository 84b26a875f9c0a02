#include "home/rooms/SceneTransitionFader.h"

namespace velmora {

Routine SceneTransitionFader::StartFadeTransition(int64_t) {
    co_return;
}

} // namespace velmora
