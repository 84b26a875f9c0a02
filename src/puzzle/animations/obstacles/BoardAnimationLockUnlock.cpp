#include "puzzle/animations/obstacles/BoardAnimationLockUnlock.h"

#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/ChainLock.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/PuzzleConfig.h"

namespace velmora {

namespace {

constexpr float kOpeningSeconds = 0.4f;
constexpr float kLargestSwell = 1.3f;

} // namespace

Ptr<IBoardAnimation> BoardAnimationLockUnlock::Create(const Ref<ChainLock>& chainLock,
                                                      const Action<>& completionHandler) {
    const auto animation = CreateCarrier<BoardAnimationLockUnlock>("BoardAnimationLockUnlock");
    animation->_chainLock = chainLock;
    animation->_completionHandler = completionHandler;
    return animation;
}

/// The lock swells and shrinks away; the completion takes the lock itself off the board.
Routine BoardAnimationLockUnlock::Run() {
    if (_chainLock) {
        PlayBoardSound("sound/sfx/sfx_lock_open/sfx_lock_open.wav", "lock_break");
        const Ref<Transform> lock = _chainLock->GetTransform();
        const Vec3 scale = lock->LocalScale();
        co_yield OverTime(kOpeningSeconds, [lock, scale](float progress) {
            if (lock) {
                lock->SetLocalScale(scale * (progress < 0.3f ? Lerp(1.f, kLargestSwell, progress / 0.3f)
                                                             : Lerp(kLargestSwell, 0.f, (progress - 0.3f) / 0.7f)));
            }
        });
    }
    while (PuzzleConfig::IsArctic() && !GameController::Instance().BoardIsIdle() &&
           !GameController::Instance().BoardIsFalling()) {
        co_yield NextFrame();
    }
    Done = true;
    std::exchange(_completionHandler, nullptr).InvokeIfSet();
}

void BoardAnimationLockUnlock::OnDestroy() {
    std::exchange(_completionHandler, nullptr).InvokeIfSet();
    BoardAnimationBasic::OnDestroy();
}

DESCRIBE(BoardAnimationLockUnlock) {}

} // namespace velmora
