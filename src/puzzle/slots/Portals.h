#pragma once

#include "puzzle/slots/SlotProperty.h"

namespace velmora {

/// Tiles that fall out of this cell come out at the outlet that its message names.
class SlotPropertyPortalInlet : public SlotPropertyWithMessage<SlotPropertyPortalInletMessage> {
    DESCRIBED(SlotPropertyPortalInlet, SlotProperty)

public:
    SlotPropertyType PropertyType() const override { return SlotPropertyType::PortalInlet; }
};

/// Tiles fall into this cell from the inlet that its message names.
class SlotPropertyPortalOutlet : public SlotPropertyWithMessage<SlotPropertyPortalOutletMessage> {
    DESCRIBED(SlotPropertyPortalOutlet, SlotProperty)

public:
    SlotPropertyType PropertyType() const override { return SlotPropertyType::PortalOutlet; }
};

} // namespace velmora
