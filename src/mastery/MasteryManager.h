#pragma once

namespace velmora {

/// The player's lifetime mastery.
class MasteryManager {
public:
    static MasteryManager& Instance();

    /// Copies the lifetime counters of the user configuration into the player.
    void SaveServerStats();
};

} // namespace velmora
