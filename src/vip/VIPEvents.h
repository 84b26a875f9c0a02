#pragma once

namespace velmora {

// What the VIP rooms raise for the features that listen (core/events/Listeners.h).

/// The player's VIP tickets changed: `earned` were won, or none when tickets were spent.
struct VIPTicketsChanged {
    int earned = 0;
};

} // namespace velmora
