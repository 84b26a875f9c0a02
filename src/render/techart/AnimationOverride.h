#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/scene/Component.h"

namespace velmora {

class AnimatorController;

NAMED_ENUM(PlacementAnimationType, Default, Calm, VerticalOnly, SidewaysOnly, TopVerticalOnly, TopSwayX, TopSwayZ,
           TwirlUp, Grow, Descend, SinglePlop, Spin, Spread);

/// Fixes how an item springs into place when it is placed, and names the cells that spring with it.
class AnimationOverride : public Component {
    DESCRIBED(AnimationOverride, Component)

public:
    using AnimationType = PlacementAnimationType;

    PlacementAnimationType placementAnimationType = PlacementAnimationType::Default;
    AnimationType animationType = AnimationType::Default;
    std::vector<Ref<GameObject>> childCells;
    std::vector<int64_t> childCellNumbers;
};

/// Which clip a placed item plays, and which items count as calm or large.
class AnimationHelper {
public:
    static constexpr float _kLargeSizeThreshold = 1.9f;
    static constexpr float _kExtraLargeSizeThreshold = 4.9f;

    static const std::vector<std::pair<PlacementAnimationType, std::string_view>>& placementAnimationClipPaths();

    /// Case matters: "Window" is calm, "window" is not.
    bool ShouldUseCalmAnimationSet(const Transform& transform) const;
    static bool ShouldUseLargeAnimationSet(const Transform& transform);
    /// Two axes above 1.9.
    static bool IsLarge(Vec3 size);
    static PlacementAnimationType GetPlacementAnimationType(const Transform& transform);
    /// A controller of the one clip.
    static Ptr<AnimatorController> GetPlacementAnimationClip(PlacementAnimationType type);

    const std::array<std::string_view, 4> _kCalmCellNames{"Art", "Door", "Window", "Rug"};
};

} // namespace velmora
