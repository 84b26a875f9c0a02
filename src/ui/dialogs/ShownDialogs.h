#pragma once

#include "engine/core/Delegate.h"

namespace velmora::DialogUtil {

/// Whether the back key's `handler` is that of a dialog on screen, or of a part of one: a screen that comes in under
/// such dialogs puts its own handler beneath theirs, so that the key still answers what stands on top.
bool BelongsToShownDialog(const Action<>& handler);

} // namespace velmora::DialogUtil
