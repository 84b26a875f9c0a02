#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"
#include "puzzle/animations/arctic/SlotHolds.h"

namespace velmora {

class Animator;

/// A blaster combined with a blaster or a bomb, where blasts travel. When its clip says so, it hits the rows and
/// columns through and around its slot.
class LineComboAnimation : public BoardAnimationBasic {
    DESCRIBED(LineComboAnimation, BoardAnimationBasic)

public:
    /// Hits the lines within `reach` of the origin, so the cells where they cross are hit twice.
    static void QueueHits(const Ref<Slot>& origin, const Ptr<Tile>& source, int reach);

protected:
    static Ref<LineComboAnimation> Place(const std::string& path, const Ref<Slot>& originSlot, int reach);

    Ref<Animator> _animator;

private:
    Routine Run() override;
    void OnDestroy() override;
    void StartBlast() { _startBlast = true; }

    Ref<Slot> _originSlot;
    Ptr<Tile> _originTile;
    int _reach = 0;
    bool _startBlast = false;
    SlotHolds _holds;
};

/// Three rows and three columns.
class BoardAnimationSpecialSwapBlasterPlusBombArctic : public LineComboAnimation {
    DESCRIBED(BoardAnimationSpecialSwapBlasterPlusBombArctic, LineComboAnimation)

public:
    static Ref<LineComboAnimation> Create(const Ref<Slot>& originSlot, const Ref<Slot>& otherSlot);

private:
    void ShowBlaster(SpecialTileType type) const;
    void HideOtherTile() { ShowBlaster(SpecialTileType::None); }

    Ref<GameObject> _rowBlaster;
    Ref<GameObject> _columnBlaster;
};

/// Three rows and three columns.
class BoardAnimationSpecialSwapBlasterPlusBombAvalanche : public LineComboAnimation {
    DESCRIBED(BoardAnimationSpecialSwapBlasterPlusBombAvalanche, LineComboAnimation)

public:
    static Ref<LineComboAnimation> Create(const Ref<Slot>& originSlot);

private:
    static Routine PlaySFX();
};

/// One row and one column.
class BoardAnimationSpecialSwapTwoBlastersArctic : public LineComboAnimation {
    DESCRIBED(BoardAnimationSpecialSwapTwoBlastersArctic, LineComboAnimation)

public:
    static Ref<LineComboAnimation> Create(const Ref<Slot>& originSlot, const Ref<Slot>& otherSlot);
};

/// One row and one column, which are hit at once and shown as two plain blasters.
namespace BoardAnimationSpecialSwapTwoBlastersAvalanche {

BoardAnimations Create(const Ref<Slot>& originSlot);

} // namespace BoardAnimationSpecialSwapTwoBlastersAvalanche

} // namespace velmora
