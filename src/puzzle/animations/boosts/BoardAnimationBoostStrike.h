#pragma once

#include "messages/puzzle/BonusType.h"
#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

class Animator;

/// A targeted boost arriving at the tapped cell and striking it: the boost's icon flies from its button as a trail,
/// then the row, column, cross or colour is hit. In Arctic and Avalanche the row and column boosts are tools of their
/// own, whose clips pace the strikes cell by cell.
class BoardAnimationBoostStrike : public BoardAnimationBasic {
    DESCRIBED(BoardAnimationBoostStrike, BoardAnimationBasic)

public:
    /// Registered blocking by the boost.
    static Ptr<IBoardAnimation> Create(BonusType type, const Ref<Slot>& slot);

    void Configure(BonusType type, const Ref<Slot>& slot);

    /// For the Arctic and Avalanche clips.
    void StartTileDestroy() { _tileDestroyStarted = true; }
    void DestroySingleTile() { _destroySingleTileCalled = true; }
    void DestroyAllTiles() { _destroyAllTilesCalled = true; }

private:
    static Ref<BoardAnimationBoostStrike> CreateArctic(BonusType type, const Ref<Slot>& slot);
    static Ref<BoardAnimationBoostStrike> CreateAvalanche(BonusType type, const Ref<Slot>& slot);

    Routine Run() override;
    /// The trail flies over the board's views, on the main canvas, which outlives the level: it goes with the strike
    /// when the level is left before it has landed.
    void OnDestroy() override;
    Routine RunTrail();
    Routine RunArctic();
    Routine RunAvalanche();

    void StrikeLine();
    void StrikeCross();
    void StrikeTypeDestroyer();
    SpecialTileType LineType() const;
    Ptr<Tile> MakeStrikeSource() const;

    BonusType _type = BonusType::None;
    /// The tapped slot, or the anchor of a tool.
    Ref<Slot> _slot;
    Ref<Animator> _animator;
    /// The boost's icon in flight, until it has landed and lingered.
    Ref<GameObject> _trail;
    /// Frames at 60 a second between two strikes of the Arctic tools.
    int _tileDestroySpacing = 3;
    bool _isTool = false;
    bool _tileDestroyStarted = false;
    bool _destroySingleTileCalled = false;
    bool _destroyAllTilesCalled = false;
};

/// The strikes by the boost that makes them.
struct BoardAnimationBoostRowBlaster {
    static Ptr<IBoardAnimation> Create(const Ref<Slot>& slot) {
        return BoardAnimationBoostStrike::Create(BonusType::RowBlaster, slot);
    }
};

struct BoardAnimationBoostColumnBlaster {
    static Ptr<IBoardAnimation> Create(const Ref<Slot>& slot) {
        return BoardAnimationBoostStrike::Create(BonusType::ColumnBlaster, slot);
    }
};

struct BoardAnimationBoostCrossBlaster {
    static Ptr<IBoardAnimation> Create(const Ref<Slot>& slot) {
        return BoardAnimationBoostStrike::Create(BonusType::CrossBlaster, slot);
    }
};

struct BoardAnimationBoostTypeDestroyer {
    static Ptr<IBoardAnimation> Create(const Ref<Slot>& slot) {
        return BoardAnimationBoostStrike::Create(BonusType::TypeDestroyer, slot);
    }
};

} // namespace velmora
