/*
 * Fits a template of pieces to the slots of a match and plays its clip. TryConfigure asks FirstFit
 * for a number of quarter turns, turns the whole template by it, and uses CellOf again to pair
 * each source slot with a piece. Both steps must use the same turns, or pieces would appear on the
 * wrong cells. Awake has to come first, as it collects the pieces.
 */
#include "puzzle/animations/creation/MergeAnimation.h"

#include "core/extensions/ListExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/specials/SpecialTileDescriptor.h"
#include "puzzle/tiles/TilePropertyColored.h"

namespace velmora {

namespace {

constexpr float kQuarterTurn = 90;

/// The cell of the shape on which a slot lies once the shape is turned; -1 for none. Rows count downward.
int CellOf(const Slot& slot, const Slot& target, const MergeShape& shape, int turns) {
    IntVector2 offset{slot.X - target.X, slot.Y - target.Y};
    // Turns the slot back instead of turning the shape. As rows count downward, each step is
    // clockwise: a slot above the target, (0, -1), becomes (1, 0), the cell whose piece an
    // anticlockwise quarter turn carries to the top.
    for (int turn = 0; turn < turns; ++turn) {
        offset = {-offset.y, offset.x};
    }
    return IndexOf(shape.offsets, offset);
}

std::optional<int> FirstFit(const SpecialTileDescriptor& descriptor, const MergeShape& shape) {
    for (int turns = 0; turns < shape.turns; ++turns) {
        const auto isCovered = [&](const Ref<Slot>& slot) {
            return CellOf(*slot, *descriptor.slot, shape, turns) >= 0;
        };
        // For Square4 with the target as the top left of a two by two match, no turn covers 1
        // slot, one turn covers 2 and two turns cover all 4, so the result is 2, or 180 degrees.
        if (std::ranges::count_if(descriptor.sourceSlots, isCovered) >= shape.minimumCells) {
            return turns;
        }
    }
    return std::nullopt;
}

} // namespace

const MergeShape& MergeShape::L7() {
    static const MergeShape shape{
        .offsets = {{0, 0}, {1, 0}, {2, 0}, {-1, 0}, {3, 0}, {0, 1}, {1, 1}}, .turns = 4, .minimumCells = 4};
    return shape;
}

const MergeShape& MergeShape::Line9() {
    // Two turns are enough, since a half turn maps the line onto itself.
    static const MergeShape shape{
        .offsets = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {-1, 0}, {-2, 0}, {-3, 0}, {-4, 0}},
        .turns = 2,
        .minimumCells = 5};
    return shape;
}

const MergeShape& MergeShape::Plus9() {
    // Looks the same after a quarter turn, so one try will do; with no minimum it fits whatever
    // the match.
    static const MergeShape shape{
        .offsets = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}, {0, -1}, {0, -2}, {-1, 0}, {-2, 0}}};
    return shape;
}

const MergeShape& MergeShape::Square4() {
    static const MergeShape shape{
        .offsets = {{0, 0}, {-1, -1}, {0, -1}, {-1, 0}}, .turns = 4, .minimumCells = 4, .skipsTarget = true};
    return shape;
}

const MergeShape& MergeShape::Wrap13() {
    // The plus of Plus9 with the four diagonal cells added, and likewise without a minimum.
    static const MergeShape shape{.offsets = {{0, 0},
                                              {-1, 0},
                                              {-2, 0},
                                              {1, 0},
                                              {2, 0},
                                              {0, -1},
                                              {0, -2},
                                              {0, 1},
                                              {0, 2},
                                              {-1, -1},
                                              {1, -1},
                                              {1, 1},
                                              {-1, 1}}};
    return shape;
}

void MergeAnimation::Awake() {
    _animator = GetComponent<Animator>();
    _sourceTileRenderers = GetComponentsInChildren<MeshRenderer>();
}

bool MergeAnimation::TryConfigure(const SpecialTileDescriptor& descriptor, const MergeShape& shape,
                                  const Ptr<Material>& material) {
    const std::optional<int> turns = FirstFit(descriptor, shape);
    if (!turns) {
        return false;
    }
    const float angle = kQuarterTurn * static_cast<float>(*turns);
    GetTransform()->SetAngle(angle);
    // Hides every piece first, so that only cells which the match really has are shown below.
    DisableAnimation();
    for (const Ref<Slot>& slot : descriptor.sourceSlots) {
        const int cell = CellOf(*slot, *descriptor.slot, shape, *turns);
        if (cell < 0) {
            // With skipsTarget the pieces start at cell 1, so cell 3 uses piece 2 and the target's
            // cell 0 looks up -1. A cell without a piece is passed over and does not burst.
            slot->PlaySpecificEffect(TilePropertyColored::RemovalParticlePathForColor(descriptor.color));
        } else if (const auto piece = GetValueOrDefault(_sourceTileRenderers, shape.skipsTarget ? cell - 1 : cell)) {
            piece->SetObjectActive(true);
            piece->SetSharedMaterial(material);
            piece->GetTransform()->SetAngle(-angle);
        }
    }
    return true;
}

void MergeAnimation::DisableAnimation() {
    for (const Ref<MeshRenderer>& piece : _sourceTileRenderers) {
        piece->SetObjectActive(false);
    }
}

void MergeAnimation::NonBlockingAnimationOk() {
    LevelAnimations::OfLevel().MakeBlockingAnimationNonBlocking(this);
}

Routine MergeAnimation::Run() {
    // NewTileMerge switches the animator off during its delay, so it must be on again before the
    // wait.
    _animator->SetEnabled(true);
    co_yield WaitForAnimator(_animator);
    Done = true;
}

DESCRIBE(MergeAnimation) {
    HANDLER(NonBlockingAnimationOk);
}

} // namespace velmora
