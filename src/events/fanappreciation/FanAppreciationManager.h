#pragma once

#include "engine/core/Delegate.h"

namespace velmora {

/// Thanks long-standing players with a gift after a won level.
// TODO(fan-appreciation): the gift itself; nobody is due one yet.
class FanAppreciationManager {
public:
    static FanAppreciationManager& Instance();

    /// Loads what the popup shows, when one may be due.
    void PrepareIfNeeded() {}
    /// The completion runs at once when no popup is due.
    void ShowPopupIfNeeded(const Action<>& completion) { completion.InvokeIfSet(); }
};

} // namespace velmora
