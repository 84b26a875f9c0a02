#pragma once

#include "puzzle/slots/SlotProperty.h"

namespace velmora {

/// A cover with a goal item inside.
// TODO(obstacles): damage, removal, the goal item and the look.
class SlotPropertyBreakableReward : public SlotPropertyCover<SlotPropertyBreakableRewardMessage> {
    DESCRIBED(SlotPropertyBreakableReward, SlotProperty)

public:
    SlotPropertyType PropertyType() const override { return SlotPropertyType::BreakableReward; }
    int Hitpoints() const override { return message->count; }
    bool TileAffectedByAdjacentMatch() const override { return true; }

    int Layers() const { return message->count; }
    bool IsRewardVisible() const { return Layers() < kLayersThatHideReward; }

    static constexpr int kLayersThatHideReward = 3;
};

} // namespace velmora
