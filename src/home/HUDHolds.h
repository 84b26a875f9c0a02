#pragma once

namespace velmora {

/// What keeps the home's HUD, or the cells' calls to action, hidden as the home refreshes, besides a story that waits
/// and the features' rooms: the room pictures tool while it takes its pictures, and the like. Any that holds hides it.
struct HUDHolds {
    struct Entry {
        bool (*holdsHUD)() = nullptr;
        bool (*holdsCallsToAction)() = nullptr;
    };

    static bool AnyHoldsHUD();
    static bool AnyHoldsCallsToAction();
};

} // namespace velmora
