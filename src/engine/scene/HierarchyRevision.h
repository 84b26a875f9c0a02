#pragma once

#include <cstdint>

namespace velmora {

/// Moves on whenever any object gains or loses a component or a parent, so that what a walk up the hierarchy found
/// can be kept until it does.
uint64_t HierarchyRevision();
void HierarchyChanged();

} // namespace velmora
