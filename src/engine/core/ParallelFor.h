#pragma once

#include <cstddef>
#include <functional>

namespace velmora {

/// Runs `work` once for each index below `count` on a few worker threads, as many as the machine has cores, and
/// returns when every index is done. The indices are taken in order; each call must write only what belongs to its
/// own index. What a call throws is thrown here once all have finished.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

} // namespace velmora
