#pragma once

#include <cstdint>

namespace velmora {

/// Moves on whenever any object gains or loses a component or a parent, so that what a walk up the hierarchy found
/// can be kept until it does.
uint64_t HierarchyRevision();
void HierarchyChanged();

/// Moves on whenever any component starts or stops running, so that a list of the running ones can be kept until it
/// does, or until one of them is gone.
uint64_t RunningRevision();

} // namespace velmora
