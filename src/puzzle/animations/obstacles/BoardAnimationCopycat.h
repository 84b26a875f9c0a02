#pragma once

#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

class Animator;
class MeshRenderer;

/// A copycat revealing the coloured piece that it turns into. The clip makes the new piece part way through, and the
/// board goes on from then while the clip ends.
class BoardAnimationCopycat : public BoardAnimationBasic {
    DESCRIBED(BoardAnimationCopycat, BoardAnimationBasic)

public:
    static constexpr const char* kTemplatePath = "puzzle/tiles/copycat/CopycatAnimation";

    static Ptr<IBoardAnimation> Create(const Ref<Slot>& slot);

    /// Called by the clip.
    void TransitionToNonblocking();

private:
    Routine Run() override;

    Ref<Animator> _animator;
    Ref<MeshRenderer> _newTileRenderer;
    Ref<Slot> _slot;
    TileColor _color = TileColor::None;
    bool _tileMade = false;
};

} // namespace velmora
