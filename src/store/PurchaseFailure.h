#pragma once

#include "engine/core/Delegate.h"

namespace velmora {

/// The one message of a purchase that could not be made, whatever the store's reason: the button runs the action.
void ShowPurchaseFailure(const Action<>& onClose = {});

} // namespace velmora
