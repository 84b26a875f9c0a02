#pragma once

#include "engine/scene/Component.h"
#include "messages/puzzle/SlotMessage.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

class Animator;
class WorldText;

/// A padlock that counts down the tiles of its colour, and frees a region of chains when it opens. Its template shows
/// the count, and its clips call back at the end of a hit and of the unlocking.
class ChainLock : public Component {
    DESCRIBED(ChainLock, Component)

public:
    static constexpr const char* kAssetPathRoot = "puzzle/slots/lock_and_chain/";
    static constexpr float kUnlockSoundDelay = 0.75f;

    /// Placed under the board's items, so that it goes with the board.
    static Ref<ChainLock> MakeLock(const Ptr<ChainLockMessage>& msg, Vec3 position);

    TileColor GetColor() const { return _message->color; }
    int Region() const { return _message->region; }
    int X() const { return _message->x; }
    int Y() const { return _message->y; }
    int Count() const { return _message->count; }
    void RefreshCount();
    /// The count changes at once, never to below 0, and the label after the delay.
    void UpdateCount(int newCount, float delay);
    /// Plays the hit and calls back when it ends; a lock still shaking from a hit calls back at once.
    void TriggerHit(const Action<>& callback);
    void FireHitCallbacks();
    void TriggerUnlock(const Action<>& callback);
    void FireUnlockCallbacks();
    Ptr<ChainLockMessage> MessageCopy() const { return CopyOf(_message); }

private:
    static Routine PlayUnlockSound();

    Ptr<ChainLockMessage> _message = New<ChainLockMessage>();
    Ref<WorldText> _countText;
    Ref<Animator> _animator;
    std::vector<Action<>> HitCallbacks;
    std::vector<Action<>> UnlockCallbacks;
};

} // namespace velmora
