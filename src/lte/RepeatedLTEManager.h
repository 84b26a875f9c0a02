#pragma once

#include "engine/core/Ptr.h"

#include <cstdint>
#include <vector>

namespace velmora {

class LTEMessage;

/// Offers an old limited-time event again under an id of its own: base + 100000 × k. The copies live only in the
/// content's list of definitions, so each rebuild of the content makes again those that the player has records of.
class RepeatedLTEManager {
public:
    static constexpr int64_t kRepeatedLteIdOffset = 100'000;
    /// The base and at most 998 copies.
    static constexpr int kMaxRepeats = 999;

    static RepeatedLTEManager& Instance();

    static bool IsRepeatedLTE(int64_t id);
    static int64_t GetBaseLTEId(int64_t id);

    /// The ids of the definitions of one base event, the base included, in content order.
    std::vector<int64_t> FindRepeats(int64_t baseId) const;
    /// A copy of the base of `cloneId` under that id, added to the content; null when the content lacks the base.
    Ptr<LTEMessage> CreateContextLTE(int64_t cloneId) const;
    /// The next copy of the base of `baseId`; null once it has all the copies it may have.
    Ptr<LTEMessage> CreateNewLTEClone(int64_t baseId) const;
    /// Makes again the copies that the player's records name, with the rooms of those records.
    void UpdateContextLTEs() const;
};

} // namespace velmora
