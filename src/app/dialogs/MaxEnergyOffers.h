#pragma once

#include "core/collections/Contributions.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"

#include <string>

namespace velmora {

class Theme;

/// An offer that raises the most lives a player can hold, on two tracks, which the energy store shows beside its lives
/// while it runs and which the confirmation of a refill names once bought. The feature that sells it contributes it
/// from its own folder; the store asks the first contribution, and without one it sells lives alone.
struct MaxEnergyOffers {
    /// What a purchase from the offer bought, numbered as the offer's own purchases are.
    enum class Purchase { None = 0, Premium = 1, Deluxe = 2, Upgrade = 3 };
    /// The offer's two tracks; the deluxe one carries more, and upgrades a premium one that is bought.
    enum class Track { Premium, Deluxe };

    /// What the confirmation of a refill shows of an offer bought with it.
    struct Bought {
        std::string text;
        /// The picture of the raise, empty when the track gives none.
        std::string icon;
        Ptr<Theme> theme;
    };

    struct Entry {
        /// Whether the offer runs now. Asking starts a season that is due.
        bool (*running)() = nullptr;
        /// The lives that the track would add to the most; 0 when it is bought or none runs.
        int (*raise)(Track track) = nullptr;
        /// Whether the track that a player would buy next also gives gems.
        bool (*gemReward)() = nullptr;
        /// Whether the running offer has a deluxe track.
        bool (*deluxe)() = nullptr;
        /// Opens the purchase of the running offer, unless it is bought; `bought` hears what the player bought.
        void (*buy)(const std::string& origin, Action<Purchase> bought) = nullptr;
        /// What the confirmation shows after the purchase, while the offer runs.
        Bought (*bought)(Purchase purchase) = nullptr;
        /// Opens the running offer's own screen.
        void (*open)() = nullptr;
    };

    /// The contribution, or null when no feature sells one.
    static const Entry* Offer() {
        const auto& all = Contributions<MaxEnergyOffers>::All();
        return all.empty() ? nullptr : &all.front().entry;
    }
};

} // namespace velmora
