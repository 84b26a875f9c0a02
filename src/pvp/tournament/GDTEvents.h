#pragma once

namespace velmora {

// What the tournament raises for the features that listen (core/events/Listeners.h).

/// The player's finals place has been counted among their top finishes, once a tournament.
struct GDTEnded {};

} // namespace velmora
