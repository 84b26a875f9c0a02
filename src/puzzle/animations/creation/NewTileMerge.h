#pragma once

#include "puzzle/animations/creation/MergeAnimation.h"

namespace velmora {

class TileFactory;

/// A merge that makes its tile itself, and shows that tile's own picture inside its clip.
class NewTileMerge : public MergeAnimation {
    DESCRIBED(NewTileMerge, MergeAnimation)

public:
    /// Gives the picture back first.
    void Destroy() override;

protected:
    /// Also moves this object under the tile's view.
    void MakeTile(const Ptr<TileMessage>& message, const Ref<Slot>& slot, TileFactory& tileFactory);
    void BorrowPicture(int raiseSortingOrderBy);
    Routine Run() override;

    float _delay = 0;

private:
    void ReturnPicture();
    void ShiftSortingOrder(int by) const;

    Ref<Transform> _newTileContainer;
    Ref<Transform> _newTileView;
    Ref<Transform> _newTileContents;
    int _raisedBy = 0;
};

} // namespace velmora
