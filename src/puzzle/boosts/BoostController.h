#pragma once

#include "engine/core/Global.h"
#include "engine/core/Object.h"

namespace velmora {

class PuzzleBoard;

/// Keeps the boosts that are staged for a level or are waiting for a slot.
// TODO(boosts): staging and applying boosts.
class BoostController : public Object {
public:
    static BoostController& Instance() { return *_instance; }

    /// Places the staged pre-game boosts, and answers whether there were any.
    bool ApplyPendingBoosts() { return false; }
    bool WaitingForTouchSelection(PuzzleBoard&) { return false; }
    void ClearAllBoosts() {}

private:
    static inline Global<BoostController> _instance;
};

} // namespace velmora
