#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class ChestEventMessage;

/// Runs the event in which wins open chests.
// TODO(chest): the event itself; none is running yet.
class ChestManager {
public:
    static ChestManager& Instance();

    static constexpr int MinLevel = 30;

    Ptr<ChestEventMessage> ActiveEvent() const;
    void AdvanceLevel();
};

} // namespace velmora
