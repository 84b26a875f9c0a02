#pragma once

namespace velmora {

/// The first thing that the game shows.
// TODO(splash): the screen; so far there is nothing to wait for.
class SplashScreen {
public:
    static bool SplashComplete() { return true; }
};

} // namespace velmora
