#pragma once

#include "engine/core/Delegate.h"
#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

class ChainLock;

/// A lock springing open. The completion runs once, when the lock's clip has ended or the lock has gone.
class BoardAnimationLockUnlock : public BoardAnimationBasic {
    DESCRIBED(BoardAnimationLockUnlock, BoardAnimationBasic)

public:
    /// Long enough for the lock's clip, which ends it first.
    static constexpr float kLongestUnlock = 3;

    static Ref<BoardAnimationLockUnlock> Create(const Ref<ChainLock>& lock, const Action<>& completion);

private:
    Routine Run() override;
    void OnDestroy() override;
    void Complete();

    Ref<ChainLock> _lock;
    Action<> _completion;
    bool _unlocked = false;
};

} // namespace velmora
