#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

/// The rooms of the older "choices" kind, in which a cell decorated with the gem or the coin option is final.
class ChoicesManager {
public:
    static constexpr int GemOptionID = 4;
    static constexpr int CoinOptionID = 5;

    static ChoicesManager& Instance();

    /// A new list each time.
    std::vector<int64_t> LegacyChoicesExpansionIds() const;
    /// Whether a tap on a cell of this room with this option chosen leaves its options closed.
    bool IgnoresCellTap(int64_t expansionId, int chosenOption) const;
};

} // namespace velmora
