#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// A visual sequence on the board. It is a component or a plain Object, and is registered with the game controller,
/// which starts it, polls it and takes it away.
class IBoardAnimation : public Interface {
public:
    /// True once it has finished.
    virtual bool ShouldDestroy() const = 0;
    virtual void StartAnimation() = 0;
    /// Ends it at once and removes what it put into the scene. It may still be running.
    virtual void Destroy() = 0;
};

} // namespace velmora
