#pragma once

#include "engine/core/Delegate.h"
#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

class ChainLock;

/// A lock springing open. The completion, which frees the lock's chains, runs once it has opened and, in Arctic, once
/// the board has come to rest or is falling.
class BoardAnimationLockUnlock : public BoardAnimationBasic {
    DESCRIBED(BoardAnimationLockUnlock, BoardAnimationBasic)

public:
    static Ptr<IBoardAnimation> Create(const Ref<ChainLock>& chainLock, const Action<>& completionHandler);

private:
    Routine Run() override;
    /// A lock cut short still frees its chains.
    void OnDestroy() override;

    Ref<ChainLock> _chainLock;
    Action<> _completionHandler;
};

} // namespace velmora
