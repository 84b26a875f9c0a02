#pragma once

namespace velmora {

/// What the features do for each level that the debug panels, the driver or a test skip as if it had been won, each
/// from its own folder, in the order of the keys.
struct SkippedLevels {
    struct Entry {
        /// The level's own rewards of the feature, with the level's coins.
        void (*paid)() = nullptr;
        /// The feature's running event moves along as for a won `level`.
        void (*won)(int level) = nullptr;
        /// Once the player is at the new level.
        void (*moved)() = nullptr;
    };
};

} // namespace velmora
