#pragma once

#include <cstdint>

namespace velmora {

/// A sale on gems, which the HUD's gem button counts down while it runs: told by the store's offers.
struct GemSales {
    struct Entry {
        int64_t (*secondsLeft)() = nullptr;
    };

    /// The most time that a sale has left; 0 while none runs.
    static int64_t SecondsLeft();
};

} // namespace velmora
