#pragma once

#include "engine/scene/Component.h"
#include "messages/puzzle/SlotMessage.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// A lock that counts down the tiles of its colour, and frees a region of chains when it opens.
// TODO(obstacles): the template, the count label, and the hit and unlock animations.
class ChainLock : public Component {
    DESCRIBED(ChainLock, Component)

public:
    static Ref<ChainLock> MakeLock(const Ptr<ChainLockMessage>& msg, Vec3 position);

    TileColor GetColor() const { return _message->color; }
    int Region() const { return _message->region; }
    int Count() const { return _message->count; }
    /// The count changes at once, never to below 0, and the label after the delay.
    void UpdateCount(int newCount, float delay);
    Ptr<ChainLockMessage> MessageCopy() const { return CopyOf(_message); }

private:
    Ptr<ChainLockMessage> _message;
};

} // namespace velmora
