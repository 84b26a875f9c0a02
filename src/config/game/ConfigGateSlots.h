#pragma once

namespace velmora {

/// A feature that takes the forced ads away, as a purchase that removes them does.
struct InterstitialVetoes {
    struct Entry {
        bool (*closes)() = nullptr;
    };
};

/// A feature that needs the room bundles downloaded one by one, as a low-end device does.
struct BundleManagementNeeds {
    struct Entry {
        bool (*needs)() = nullptr;
    };
};

} // namespace velmora
