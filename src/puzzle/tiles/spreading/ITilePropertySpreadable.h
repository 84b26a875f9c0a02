#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// A spreading kind that shows a strip on each side where its row neighbour is spreading too, so that a row of them
/// reads as one patch.
class ITilePropertySpreadable {
public:
    virtual void SetLeftFillActive(bool active) = 0;
    virtual void SetRightFillActive(bool active) = 0;

protected:
    ~ITilePropertySpreadable() = default;
};

/// Joins the tile to its spreading row neighbours, switching their facing strips on when asked to.
void UpdateSpreadableBorders(ITilePropertySpreadable& self, const Ptr<Tile>& tile, bool updateNeighbors);
/// Parts the tile on the slot from its row neighbours of either spreading kind, as it goes.
void ClearSpreadableBorders(ITilePropertySpreadable& self, const Ref<Slot>& slot);

} // namespace velmora
