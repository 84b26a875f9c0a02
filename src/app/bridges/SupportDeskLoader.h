#pragma once

#include "engine/core/Delegate.h"

namespace velmora {

/// Opens the customer-support service's help centre with the player's account attached. The game stands still and is
/// silent while it is open.
class SupportDeskLoader {
public:
    /// Fails while the backend has not named the player.
    static void Initialize(Action<bool> onComplete = {});
    static bool Initialized();
    static void OpenSupportDesk();
    /// Any thread may call these two.
    static void HandleSessionStarted();
    static void HandleSessionEnded();
};

} // namespace velmora
