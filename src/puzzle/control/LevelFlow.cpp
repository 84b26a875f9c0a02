/*
 * Hands out the first contributed level flow, and throws when there is none or its entry has no
 * instance function.
 */
#include "puzzle/control/LevelFlow.h"

#include "core/collections/Contributions.h"

#include <stdexcept>

namespace velmora {

LevelFlow& LevelFlow::Current() {
    const auto& flows = Contributions<LevelFlows>::All();
    if (flows.empty() || !flows.front().entry.instance) {
        throw std::logic_error("No level flow is installed for the board");
    }
    return flows.front().entry.instance();
}

} // namespace velmora
