#pragma once

#include "engine/core/Delegate.h"

namespace velmora {

/// What features show once a level dialog's interstitial has had its turn, each in the order of its key and one after
/// another, before the dialog goes on.
struct InterstitialFollowUps {
    struct Entry {
        /// `adShown` tells whether the interstitial played; runs `then` when done.
        void (*follow)(bool adShown, const Action<>& then) = nullptr;
    };

    /// Runs every follow-up in turn, then `then`.
    static void Run(bool adShown, const Action<>& then);
};

} // namespace velmora
