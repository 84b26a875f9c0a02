#pragma once

namespace velmora {

/// The switches of the system that draws the rooms.
// TODO(render): the render system itself; so far the flag only remembers.
class CoreRenderer {
public:
    /// Set while something covers the rooms.
    static bool Paused();
    static void SetPaused(bool paused);
    static void SendRenderStats() {}
    static void Shutdown() {}
};

} // namespace velmora
