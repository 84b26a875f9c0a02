#pragma once

#include "engine/core/Delegate.h"
#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

class ChainLock;

/// A lock springing open. The completion, which frees the lock's chains, runs once: when the lock's clip has ended
/// (or the lock has gone, or its clip never ends) and, in Arctic, the board has come to rest or is falling.
class BoardAnimationLockUnlock : public BoardAnimationBasic {
    DESCRIBED(BoardAnimationLockUnlock, BoardAnimationBasic)

public:
    /// Long enough for the lock's clip, which ends the wait first.
    static constexpr float kLongestUnlock = 3;

    static Ptr<IBoardAnimation> Create(const Ref<ChainLock>& chainLock, const Action<>& completionHandler);

private:
    Routine Run() override;
    /// A lock cut short still frees its chains.
    void OnDestroy() override;

    Ref<ChainLock> _chainLock;
    Action<> _completionHandler;
    bool _opened = false;
};

} // namespace velmora
