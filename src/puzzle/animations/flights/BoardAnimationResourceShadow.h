#pragma once

#include "puzzle/animations/flights/HudFlight.h"

namespace velmora {

/// The shadow that takes the straight way beneath a flying goal item.
class BoardAnimationResourceShadow : public HudFlight {
public:
    static Ref<BoardAnimationResourceShadow> Create(const Ptr<RecipeItemMessage>& message, Vec3 startPosition,
                                                    const Ref<RectTransform>& resourceView, float delay,
                                                    float animationDuration);

private:
    Routine Run() override;

    float _animationDuration = 0;
};

} // namespace velmora
