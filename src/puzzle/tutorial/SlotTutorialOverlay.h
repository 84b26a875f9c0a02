#pragma once

#include "engine/scene/Component.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// The piece of a tutorial's dimming that lies over one cell.
// TODO(tutorial): choosing the picture from the highlighted neighbours.
class SlotTutorialOverlay : public Component {
    DESCRIBED(SlotTutorialOverlay, Component)

public:
    void UpdateOverlayNeighbors(const Ref<Slot>& /*mySlot*/, PuzzleBoard&) {}
};

} // namespace velmora
