#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

/// A ladybird climbing into the cell above, and the tile there stepping down into its place.
class BoardAnimationSpider : public BoardAnimationBasic {
public:
    static constexpr const char* kTemplate = "puzzle/tiles/spider/spiderMoveAnimation";
    static constexpr float kDuration = 0.3f;

    /// `climber` has already been given the upper slot, and `other` the lower one.
    static Ref<BoardAnimationSpider> Create(const Ptr<Tile>& climber, const Ptr<Tile>& other);

private:
    Routine Run() override;

    Ptr<Tile> _climber;
    Ptr<Tile> _other;
};

} // namespace velmora
