/*
 * Keeps the simulated failures in one atomic bit mask, so that one thread can set a fault while
 * another tests for it without a lock.
 */
#include "platform/PlatformFaults.h"

#include "engine/core/Global.h"

#include <atomic>

namespace velmora::PlatformFaults {
namespace {

Global<std::atomic<uint32_t>> failingCalls;

uint32_t BitOf(PlatformFault fault) {
    // The mask has 32 bits, so a fault's value must lie between 0 and 31.
    return 1u << static_cast<int>(fault);
}

} // namespace

void Set(PlatformFault fault, bool failing) {
    if (failing) {
        *failingCalls |= BitOf(fault);
    } else {
        *failingCalls &= ~BitOf(fault);
    }
}

bool IsSet(PlatformFault fault) {
    return (*failingCalls & BitOf(fault)) != 0;
}

void Check(PlatformFault fault) {
    if (IsSet(fault)) {
        throw PlatformError("Simulated failure of " + EnumName(fault));
    }
}

} // namespace velmora::PlatformFaults
