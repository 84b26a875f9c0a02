#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

class Animator;

/// A question box opening on the tile that it held. It borrows that tile's picture meanwhile.
class BoardAnimationArcticQuestionBox : public BoardAnimationBasic {
    DESCRIBED(BoardAnimationArcticQuestionBox, BoardAnimationBasic)

public:
    /// Absent for a tile without a view.
    static Ptr<IBoardAnimation> Create(const Ref<Slot>& slot, const Ptr<Tile>& tile);

private:
    void Configure(const Ptr<Tile>& tile);
    void RestoreTileParent();
    Routine Run() override;
    void OnDisable() override { RestoreTileParent(); }

    Ref<Animator> _animator;
    Ref<GameObject> _tileContainer;
    Ref<Tile> _tile;
};

} // namespace velmora
