#pragma once

namespace velmora {

/// The features' icons on the home's rails, each made from its template when the heads-up display wakes, in the order
/// of its key. The template's view is an `IHUDIconView`, which the rail then asks like the others.
struct HUDIcons {
    struct Entry {
        const char* templatePath = nullptr;
        /// The right rail, else the left one.
        bool rightRail = true;
        /// Made at the head of its rail, above the icons made before it, and offered to the rail after the others.
        bool headOfRail = false;
        /// While the HUD is away, an icon that counts up or plays what changed holds its figure and its animation,
        /// so that the player sees the change when the HUD is back; either may be missing.
        void (*pause)() = nullptr;
        void (*resume)() = nullptr;
    };
};

} // namespace velmora
