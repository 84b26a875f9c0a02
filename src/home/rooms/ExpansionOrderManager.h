#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class ExpansionMessage;

/// Puts the rooms in the order in which the player meets them.
class ExpansionOrderManager {
public:
    static ExpansionOrderManager& Instance();

    /// The finished rooms, those in progress, those to come, and the coming-soon entry. Only seven are to come unless
    /// `showAll` is set or furniture events are open.
    std::vector<Ptr<ExpansionMessage>> GetExpansionList(bool showAll) const;
};

} // namespace velmora
