#pragma once

#include "messages/content/CellMessage.h"
#include "messages/content/RepeatedExpansionIds.h"

namespace velmora {

/// Makes the rooms that are played more than once: copies of a room of the content, under ids of their own. The
/// arithmetic of those ids is in RepeatedExpansionIds.
class RepeatedExpansionManager {
public:
    using SubFeature = RepeatedExpansionIds::SubFeature;

    static RepeatedExpansionManager& Instance();

    /// Creates every repeat that the saved player refers to and the content lacks.
    void UpdateContextExpansions();
    void CreateContextExpansion(int64_t id);
    void UpdateExpansionId(CellMap& cells, int64_t expansionId);
    /// The repeats that the player holds, up to the first gap.
    std::vector<int64_t> FindRepeatsForExpansion(int64_t baseId, SubFeature subFeature) const;
    /// Creates the next repeat and returns its id; 0 once the room has all the repeats it may have.
    int64_t CreateNewExpansionClone(int64_t baseId, SubFeature subFeature);
};

} // namespace velmora
