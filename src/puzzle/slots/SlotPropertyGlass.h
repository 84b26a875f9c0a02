#pragma once

#include "puzzle/slots/SlotProperty.h"

namespace velmora {

/// Layers of glass under the tile.
// TODO(obstacles): damage, removal, PrioritizedForFirework and the look (OnViewPlaced).
class SlotPropertyGlass : public SlotPropertyWithMessage<SlotPropertyGlassMessage> {
    DESCRIBED(SlotPropertyGlass, SlotProperty)

public:
    SlotPropertyType PropertyType() const override { return SlotPropertyType::Glass; }
    Ptr<RecipeItemMessage> RecipeItem() override;
    int Hitpoints() const override { return message->count; }

    int Count() const { return message->count; }
    void SwitchTo1x1GlassIfNeeded(const Ref<Slot>&) {}
};

} // namespace velmora
