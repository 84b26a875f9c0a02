/*
 * Answers which animation a placed item gets: the type comes from a component on the item or falls
 * back to a default, and a table turns the type into the path of a controller to load. The calm
 * test goes by the item's name and the large test by its bounds. Neither enters into the choice of
 * type, so a caller has to combine the answers itself.
 */
#include "render/techart/AnimationOverride.h"

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "render/techart/TechArtHelper.h"

namespace velmora {

const std::vector<std::pair<PlacementAnimationType, std::string_view>>& AnimationHelper::placementAnimationClipPaths() {
    using enum PlacementAnimationType;
    // Built once, on the first call, so the returned reference stays valid. A new type needs a row
    // here, or its lookup ends in null.
    static const std::vector<std::pair<PlacementAnimationType, std::string_view>> table{
        {Default, "Effects/ItemPlacedAnimation/item_placed_final_anim"},
        {Calm, "Effects/ItemPlacedAnimation/item_calm_placed_final_anim"},
        {VerticalOnly, "Effects/ItemPlacedAnimation/item_only_y_placed_final_anim"},
        {SidewaysOnly, "Effects/ItemPlacedAnimation/item_no_y_placed_final_anim"},
        {TopVerticalOnly, "Effects/ItemPlacedAnimation/item_top_only_y_placed_final_anim"},
        {TopSwayX, "Effects/ItemPlacedAnimation/item_top_sway_x_placed_final_anim"},
        {TopSwayZ, "Effects/ItemPlacedAnimation/item_top_sway_z_placed_final_anim"},
        {TwirlUp, "Effects/ItemPlacedAnimation/item_twirl_up_placed_final_anim"},
        {Grow, "Effects/ItemPlacedAnimation/wuj_grow_placed_final_anim"},
        {Descend, "Effects/ItemPlacedAnimation/wuj_descend_placed_final_anim"},
        {SinglePlop, "Effects/ItemPlacedAnimation/kt_spread_placed_final_anim"},
        {Spin, "Effects/ItemPlacedAnimation/wuj_spin_placed_final_anim"},
        {Spread, "Effects/ItemPlacedAnimation/wuj_spread_placed_final_anim"},
    };
    return table;
}

bool AnimationHelper::ShouldUseCalmAnimationSet(const Transform& transform) const {
    const std::string& name = transform.GetGameObject()->Name();
    // A match anywhere in the name counts, so "Artisan Table" is calm through "Art".
    return std::ranges::any_of(_kCalmCellNames,
                               [&](std::string_view calm) { return name.find(calm) != std::string::npos; });
}

bool AnimationHelper::IsLarge(Vec3 size) {
    // Each comparison adds 0 or 1. A size of (2, 2, 0.1) scores 2 and is large; (5, 1, 1) scores 1
    // and is not, however long it is. Exactly 1.9 does not count.
    return (size.x > _kLargeSizeThreshold) + (size.y > _kLargeSizeThreshold) + (size.z > _kLargeSizeThreshold) >= 2;
}

bool AnimationHelper::ShouldUseLargeAnimationSet(const Transform& transform) {
    return IsLarge(TechArtUtility::GetBounds(transform).Size());
}

PlacementAnimationType AnimationHelper::GetPlacementAnimationType(const Transform& transform) {
    const Ref<AnimationOverride> override = transform.GetGameObject()->GetComponent<AnimationOverride>();
    // An item without the component is ordinary, not an error.
    return override ? override->placementAnimationType : PlacementAnimationType::Default;
}

Ptr<AnimatorController> AnimationHelper::GetPlacementAnimationClip(PlacementAnimationType type) {
    for (const auto& [entry, path] : placementAnimationClipPaths()) {
        if (entry == type) {
            return Assets::Load<AnimatorController>(path);
        }
    }
    return nullptr;
}

DESCRIBE(AnimationOverride) {
    OPTIONAL_FIELD(placementAnimationType);
    OPTIONAL_FIELD(animationType);
    OPTIONAL_FIELD(childCells);
    OPTIONAL_FIELD(childCellNumbers);
}

} // namespace velmora
