#pragma once

#include "engine/scene/Component.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

class Animator;
class SpriteRenderer;

/// The picture of a huge breakable: a frame in the block's colour and up to ten tools, which go one a hit.
class HugeBreakableHelper : public Component {
    DESCRIBED(HugeBreakableHelper, Component)

public:
    static constexpr int kToolCount = 10;

    /// Draws the tools that `count` leaves in a fresh random order: the small ones first, the large ones only for
    /// eight or more.
    void InitializeColorAndCount(TileColor color, int count);
    /// Hides the tool that goes next, and answers its renderer.
    Ref<SpriteRenderer> RemoveTool();

private:
    Ref<Animator> _animator;
    Ref<SpriteRenderer> _topSprite;
    Ref<SpriteRenderer> _topInnerSprite;
    Ref<SpriteRenderer> _bottomSprite;
    Ref<SpriteRenderer> _bottomInnerSprite;
    std::vector<Ref<SpriteRenderer>> _toolSprites;
    std::vector<int> _activeIndices;
};

} // namespace velmora
