#pragma once

#include "core/maths/IntVector2.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

// How the animation of a combination shows the swap that made it.

/// "up", "down", "left" or "right", with Y pointing up. Empty for any other step.
std::string DirectionWord(IntVector2 direction);
/// The way from the swap's start to its end.
std::string DirectionWord(const Ref<Slot>& start, const Ref<Slot>& end);

/// The children of a template that show the other special of a combination. Any may be absent.
struct CarriedObjects {
    Ref<GameObject> bomb;
    Ref<GameObject> columnBlaster;
    Ref<GameObject> rowBlaster;
    Ref<GameObject> rocket;

    /// Hides the rest.
    void Show(SpecialTileType type) const;
};

} // namespace velmora
