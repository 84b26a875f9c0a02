#pragma once

#include "puzzle/slots/SlotProperty.h"

namespace velmora {

/// Tiles that fall out of this cell come out at the outlet that its message names.
class SlotPropertyPortalInlet : public SlotPropertyWithMessage<SlotPropertyPortalInletMessage> {
    DESCRIBED(SlotPropertyPortalInlet, SlotProperty)

public:
    SlotPropertyType PropertyType() const override { return SlotPropertyType::PortalInlet; }
    void UpdateRenderers() {}

    /// Takes out, with a warning, each inlet that leads nowhere, to a cell without its outlet, or round a loop of
    /// portals back to where it started, in which a tile would fall for ever.
    static void RemoveBrokenPortals(PuzzleBoard& board);
};

/// Tiles fall into this cell from the inlet that its message names.
class SlotPropertyPortalOutlet : public SlotPropertyWithMessage<SlotPropertyPortalOutletMessage> {
    DESCRIBED(SlotPropertyPortalOutlet, SlotProperty)

public:
    SlotPropertyType PropertyType() const override { return SlotPropertyType::PortalOutlet; }
    void UpdateRenderers() {}
};

} // namespace velmora
