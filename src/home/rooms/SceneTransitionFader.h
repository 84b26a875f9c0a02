#pragma once

#include "engine/scene/Routine.h"

namespace velmora {

/// Covers the screen while one room's scenes give way to another's.
// TODO(room-transitions): the scene-blocker popup and its fade; until then a change of room cuts straight over.
class SceneTransitionFader : public Object {
public:
    /// Ends once the screen is covered.
    Routine StartFadeTransition(int64_t expansionId);
    /// Lets the screen go again; the load calls it once, however it ends.
    void FinishedLoading() { _finished = true; }
    bool Finished() const { return _finished; }

private:
    bool _finished = false;
};

} // namespace velmora
