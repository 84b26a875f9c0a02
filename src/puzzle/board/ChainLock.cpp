#include "puzzle/board/ChainLock.h"

#include "engine/scene/GameObject.h"

namespace velmora {

Ref<ChainLock> ChainLock::MakeLock(const Ptr<ChainLockMessage>& msg, Vec3 position) {
    const Ref<GameObject> object = GameObject::Create("Lock");
    object->GetTransform()->SetPosition(position);
    const Ref<ChainLock> lock = object->AddComponent<ChainLock>();
    lock->_message = CopyOf(msg);
    return lock;
}

void ChainLock::UpdateCount(int newCount, float /*delay*/) {
    _message->count = std::max(newCount, 0);
}

DESCRIBE(ChainLock) {}

} // namespace velmora
