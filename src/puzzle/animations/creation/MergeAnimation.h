#pragma once

#include "core/maths/IntVector2.h"
#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

class Animator;
class Material;
class MeshRenderer;

/// Cells around a target slot, and how they must lie in a match.
struct MergeShape {
    std::vector<IntVector2> offsets;
    /// How many quarter turns are tried, anticlockwise from none.
    int turns = 1;
    int minimumCells = 0;
    /// The template has no piece for the target's own cell, which is the first.
    bool skipsTarget = false;

    static const MergeShape& L7();
    static const MergeShape& Line9();
    static const MergeShape& Plus9();
    static const MergeShape& Square4();
    static const MergeShape& Wrap13();
};

/// Matched pieces gathering on the slot where they make something new. The template's mesh renderers are the pieces,
/// one for each cell of a shape and in its order, and its clip switches the animator off at its end.
class MergeAnimation : public BoardAnimationBasic {
    DESCRIBED(MergeAnimation, BoardAnimationBasic)

public:
    /// For the clip, at the moment from which the board need not wait.
    void NonBlockingAnimationOk();

protected:
    /// Turns the template to the first way in which the shape fits the match, shows the pieces that the match has, and
    /// bursts those of the match that lie outside. False, with nothing changed, when it does not fit.
    bool TryConfigure(const SpecialTileDescriptor& descriptor, const MergeShape& shape, const Ptr<Material>& material);
    /// Hides the pieces.
    void DisableAnimation();
    Routine Run() override;

    Ref<Animator> _animator;

private:
    void Awake() override;

    std::vector<Ref<MeshRenderer>> _sourceTileRenderers;
};

} // namespace velmora
