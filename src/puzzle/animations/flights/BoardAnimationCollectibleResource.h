#pragma once

#include "puzzle/animations/flights/HudFlight.h"

namespace velmora {

/// A goal item that fills one or more cells: it shows itself, and then shrinks on its way to its counter.
class BoardAnimationCollectibleResource : public HudFlight {
public:
    /// The width and the height are in cells.
    static Ref<BoardAnimationCollectibleResource> Create(const Ptr<RecipeItemMessage>& message, Vec3 startPosition,
                                                         const Ref<RectTransform>& resourceView, float delay, int width,
                                                         int height, const Action<>& completionHandler);

    float AnimationDuration() const;

private:
    Routine Run() override;
    std::string_view LandingGroup() const override { return "collectible"; }

    bool _horizontal = false;
    /// The picture stands upright, so the shorter side comes first.
    Vec2 _cells{1};
};

} // namespace velmora
