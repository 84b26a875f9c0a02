#pragma once

#include "engine/core/Delegate.h"

namespace velmora {

/// The dialog in which players choose their name and avatar.
// TODO(profile): the dialog itself; until it exists nobody is offered it, and Present completes at once.
class UpdateProfileView {
public:
    static bool IsAvailable() { return false; }
    static void Present(const Action<>& completion) { completion.InvokeIfSet(); }
};

} // namespace velmora
