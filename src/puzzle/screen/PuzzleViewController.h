#pragma once

#include "engine/scene/GameObject.h"

namespace velmora {

/// The heads-up display of a level.
// TODO(puzzle-screen): all but the members that the board states call.
class PuzzleViewController : public Object {
public:
    void HandleIdleStateEntered() {}
    void SetBoostViewsEnabled(bool /*enabled*/, bool /*controlOverlay*/) {}
    /// May be absent.
    Ref<GameObject> VIPTutorialContainer() const { return nullptr; }
};

} // namespace velmora
