/*
 * Flies each piece of a match, or each special of a combination, to the slot where they merge.
 * Create and CreateCombo differ only in how they name a piece's material; CreateFlights makes one
 * animation per source, and Configure sets its ends, picture and slope. Run then either glides by
 * itself or, in Avalanche, follows a clip that starts the glide through StartMerge.
 */
#include "puzzle/animations/creation/BoardAnimationLegacyBombCreation.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/tiles/TilePropertySpecial.h"

namespace velmora {

namespace {

constexpr float kGlideDuration = 0.3f;

const char* MergeKind(SpecialTileType type) {
    switch (type) {
    case SpecialTileType::RowBlaster: return "row_blaster";
    case SpecialTileType::ColumnBlaster: return "column_blaster";
    case SpecialTileType::TypeDestroyer: return "rainbow";
    case SpecialTileType::Bomb:
    case SpecialTileType::SquareBomb: return "bomb";
    default: throw std::out_of_range(Concat("specialType: ", type));
    }
}

// The slot must still hold its special when the flights are created, since both the colour and the
// kind are read from it.
std::string ComboMaterial(const Slot& slot) {
    const auto special = slot.TileProperty<TilePropertySpecial>();
    return Format("puzzle/game_pieces/avalanche/blocks/block{0}_merge_{1}_material", ColorNumber(special->GetColor()),
                  MergeKind(special->SpecialType()));
}

/// From -90 to 90, so that opposite ways share an angle.
float SlopeAngle(Vec3 way) {
    // A level way gives 0, which also keeps a zero way from dividing 0 by 0. A vertical way
    // divides by zero into an infinity, whose arctangent is 90 or -90 degrees. Both (1, 1) and
    // (-1, -1) give 45.
    return way.y == 0 ? 0 : std::atan(way.y / way.x) * kRadToDeg;
}

} // namespace

BoardAnimations BoardAnimationLegacyBombCreation::Create(const Ref<Slot>& originSlot, const SlotList& sourceSlots,
                                                         TileColor color) {
    return CreateFlights(originSlot, sourceSlots, [color](const Slot&) {
        return Format("puzzle/game_pieces/blocks/block{0}_material", ColorNumber(color));
    });
}

BoardAnimations BoardAnimationLegacyBombCreation::CreateCombo(const Ref<Slot>& originSlot,
                                                              const SlotList& sourceSlots) {
    return CreateFlights(originSlot, sourceSlots, &ComboMaterial);
}

BoardAnimations BoardAnimationLegacyBombCreation::CreateFlights(const Ref<Slot>& originSlot,
                                                                const SlotList& sourceSlots,
                                                                const Delegate<std::string(const Slot&)>& materialOf) {
    // Returns before materialOf is called, so CreateCombo cannot throw for a special that does not
    // combine while the level plays itself.
    if (PuzzleConfig::IsAutoPlay()) {
        return {};
    }
    const char* path = PuzzleConfig::IsAvalanche() ? "puzzle/game_pieces/avalanche/blocks/MergeCreationAnimation"
                                                   : "puzzle/game_pieces/blocks/BombCreationAnimation";
    BoardAnimations flights;
    for (const Ref<Slot>& slot : sourceSlots) {
        if (slot != originSlot) {
            // Named before the template is instantiated, so a throw leaves no unconfigured flight
            // for this slot.
            const std::string material = materialOf(*slot);
            const auto flight = InstantiatePath(path)->GetComponent<Self>();
            flight->Configure(*slot, *originSlot, material);
            flights.push_back(flight);
        }
    }
    return flights;
}

void BoardAnimationLegacyBombCreation::Configure(const Slot& start, const Slot& end, const std::string& materialName) {
    GetGameObject()->SetName("BoardAnimationBombCreation");
    _startPosition = start.WorldPosition();
    _endPosition = end.WorldPosition();
    GetTransform()->SetPosition(_startPosition);

    _renderer->SetSharedMaterial(Assets::Load<Material>(materialName));
    // A missing material is only logged; the flight still runs and counts as an animation.
    if (!_renderer->SharedMaterial()) {
        Log::Error("Could not load material: " + materialName);
    }
    const float angle = SlopeAngle(_endPosition - _startPosition);
    GetTransform()->SetAngle(angle);
    // Turned back by the same angle, so the path slopes but the picture stays upright.
    _renderer->GetTransform()->SetAngle(-angle);
}

Routine BoardAnimationLegacyBombCreation::Run() {
    // The Avalanche branch only waits: the movement comes from StartMerge, and the template must
    // have an animator.
    co_yield PuzzleConfig::IsAvalanche() ? WaitForAnimator(_animator)
                                         : Glide(GetTransform(), _startPosition, _endPosition, kGlideDuration);
    Done = true;
}

void BoardAnimationLegacyBombCreation::StartMerge() {
    if (_animator) {
        const AnimatorStateInfo clip = _animator->GetCurrentAnimatorStateInfo();
        // Repeat drops whole loops from the clip's progress. A clip of 0.8 seconds at progress
        // 0.25, or at 1.25, leaves 0.8 * 0.75 = 0.6 seconds, so glide and clip end together.
        const float timeLeft = clip.length * (1 - Repeat(clip.normalizedTime, 1));
        StartCoroutine(Glide(GetTransform(), _startPosition, _endPosition, timeLeft));
    }
}

DESCRIBE(BoardAnimationLegacyBombCreation) {
    FIELD(_renderer);
    OPTIONAL_FIELD(_animator);
    HANDLER(StartMerge);
}

} // namespace velmora
