#pragma once

namespace velmora {

/// Brings a player saved by any earlier version up to date, in numbered steps that each run once.
class UserStateUpgradeManager {
public:
    static UserStateUpgradeManager& Instance();

    void Process();
};

} // namespace velmora
