#pragma once

#include "engine/core/Ref.h"

namespace velmora {

class WorldText;

/// Shows a piece's count on its label, which is hidden below 2. A change plays the label's entrance when one is
/// pending, and else its bump. Answers whether the entrance was played.
bool ShowCountOnLabel(const Ref<WorldText>& label, int count, bool entrancePending = false);

} // namespace velmora
