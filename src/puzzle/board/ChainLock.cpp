/*
 * Runs a padlock from its template to its unlocking. MakeLock builds it and copies the message,
 * which from then on holds the lock's count. TriggerHit and TriggerUnlock start clips and store
 * callbacks, and the clips' events call the two Fire methods, which are registered as handlers for
 * that.
 */
#include "puzzle/board/ChainLock.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/text/WorldText.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardItemsController.h"
#include "puzzle/control/RunningLevel.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

constexpr const char* kIdleState = "lock_idle";

Ref<Transform> BoardItemsParent() {
    const Ref<BoardItemsController> items = LevelBoardController().GetBoardItemsController();
    return items ? items->BoardItemsParent() : nullptr;
}

} // namespace

Ref<ChainLock> ChainLock::MakeLock(const Ptr<ChainLockMessage>& msg, Vec3 position) {
    const Ref<GameObject> holder = GameObject::Create("Lock", BoardItemsParent());
    holder->GetTransform()->SetPosition(position);
    // The number of the colour picks the template: a colour with the value 2 loads
    // "puzzle/slots/lock_and_chain/lock_2".
    const Ref<GameObject> object =
        PrefabLoader::InstantiateOnObject(holder, Format("{0}lock_{1}", kAssetPathRoot, static_cast<int>(msg->color)));
    const Ref<ChainLock> lock = object ? object->GetComponent<ChainLock>() : nullptr;
    if (!lock) {
        Log::Error("A lock of colour {0} has no template", msg->color);
        // The holder is already in the scene, so it has to go when no lock came of it.
        Destroy(holder);
        return nullptr;
    }
    // With its own copy, the lock can count down without changing the caller's message.
    lock->_message = CopyOf(msg);
    lock->RefreshCount();
    return lock;
}

void ChainLock::RefreshCount() {
    if (_countText) {
        _countText->SetText(std::to_string(_message->count));
    }
}

void ChainLock::UpdateCount(int newCount, float delay) {
    _message->count = std::max(newCount, 0);
    // The label reads the count when the delay ends. If the count goes to 4 and then to 3 before
    // that, both refreshes show 3.
    RunAfterDelay(this, delay, Bind(this, [this] { RefreshCount(); }));
}

void ChainLock::TriggerHit(const Action<>& callback) {
    // A lock that cannot shake still counts the piece, or it would never open.
    if (!_animator || !_animator->IsActiveAndEnabled() || _animator->CurrentStateName() != kIdleState) {
        callback.InvokeIfSet();
        return;
    }
    _animator->SetTrigger("Hit");
    HitCallbacks.push_back(callback);
}

void ChainLock::FireHitCallbacks() {
    // The list is emptied before the callbacks run, so one that triggers another hit registers for
    // the next event and is not called in this round.
    for (const Action<>& callback : std::exchange(HitCallbacks, {})) {
        callback.InvokeIfSet();
    }
}

void ChainLock::TriggerUnlock(const Action<>& callback) {
    if (_animator) {
        _animator->SetTrigger("Unlock");
    }
    StartCoroutine(PlayUnlockSound());
    UnlockCallbacks.push_back(callback);
}

Routine ChainLock::PlayUnlockSound() {
    co_yield WaitForSeconds(kUnlockSoundDelay);
    PlayBoardSound("sound/sfx/sfx_lock_break/sfx_lock_break.wav", "lock_break");
}

// The loop walks a copy, so a callback may register another without upsetting the iteration.
void ChainLock::FireUnlockCallbacks() {
    // They stay registered, as the clip calls this once.
    for (const Action<>& callback : std::vector(UnlockCallbacks)) {
        callback.InvokeIfSet();
    }
}

DESCRIBE(ChainLock) {
    FIELD(_countText);
    FIELD(_animator);
    HANDLER(FireHitCallbacks);
    HANDLER(FireUnlockCallbacks);
}

} // namespace velmora
