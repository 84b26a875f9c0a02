/*
 * Waits for a lock to open before running the completion that the caller gave. `Run` triggers the
 * lock and polls each frame, first for the lock and then, in Arctic, for the board. `OnDestroy`
 * covers an animation that ends early.
 */
#include "puzzle/animations/obstacles/BoardAnimationLockUnlock.h"

#include "engine/core/Time.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/ChainLock.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/PuzzleConfig.h"

namespace velmora {

Ptr<IBoardAnimation> BoardAnimationLockUnlock::Create(const Ref<ChainLock>& chainLock,
                                                      const Action<>& completionHandler) {
    const auto animation = CreateCarrier<BoardAnimationLockUnlock>("BoardAnimationLockUnlock");
    animation->_chainLock = chainLock;
    animation->_completionHandler = completionHandler;
    return animation;
}

/// The lock's own clip springs it open; the completion takes the lock itself off the board.
Routine BoardAnimationLockUnlock::Run() {
    if (_chainLock) {
        _chainLock->TriggerUnlock(Bind(this, [this] { _opened = true; }));
    }
    const float deadline = Time::Now() + kLongestUnlock;
    // Ends at the first of three events: the lock reports that it is open, the lock is gone, or
    // the deadline passes. A report after 1.2 seconds ends it then; with none, it ends after 3.
    while (_chainLock && !_opened && Time::Now() < deadline) {
        co_yield NextFrame();
    }
    // This wait has no deadline: it lasts until the board is idle or falling.
    while (PuzzleConfig::IsArctic() && !GameController::Instance().BoardIsIdle() &&
           !GameController::Instance().BoardIsFalling()) {
        co_yield NextFrame();
    }
    Done = true;
    // The handler is emptied before it is called, so `OnDestroy` finds nothing left to run a
    // second time.
    std::exchange(_completionHandler, nullptr).InvokeIfSet();
}

void BoardAnimationLockUnlock::OnDestroy() {
    std::exchange(_completionHandler, nullptr).InvokeIfSet();
    BoardAnimationBasic::OnDestroy();
}

DESCRIBE(BoardAnimationLockUnlock) {}

} // namespace velmora
