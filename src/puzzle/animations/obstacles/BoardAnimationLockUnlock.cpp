#include "puzzle/animations/obstacles/BoardAnimationLockUnlock.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "puzzle/board/ChainLock.h"

namespace velmora {

Ref<BoardAnimationLockUnlock> BoardAnimationLockUnlock::Create(const Ref<ChainLock>& lock, const Action<>& completion) {
    const Ref<BoardAnimationLockUnlock> animation =
        GameObject::Create("LockUnlock")->AddComponent<BoardAnimationLockUnlock>();
    animation->_lock = lock;
    animation->_completion = completion;
    return animation;
}

Routine BoardAnimationLockUnlock::Run() {
    if (_lock) {
        _lock->TriggerUnlock(Bind(this, [this] { _unlocked = true; }));
    }
    const float deadline = Time::Now() + kLongestUnlock;
    while (_lock && !_unlocked && Time::Now() < deadline) {
        co_yield NextFrame();
    }
    Complete();
    Done = true;
}

void BoardAnimationLockUnlock::Complete() {
    std::exchange(_completion, {}).InvokeIfSet();
}

void BoardAnimationLockUnlock::OnDestroy() {
    // Cut short, a lock that is still there must open, or its chains would stay for good.
    if (_lock) {
        Complete();
    }
    BoardAnimationBasic::OnDestroy();
}

DESCRIBE(BoardAnimationLockUnlock) {}

} // namespace velmora
