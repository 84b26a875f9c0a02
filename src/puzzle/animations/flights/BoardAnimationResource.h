#pragma once

#include "puzzle/animations/flights/HudFlight.h"

namespace velmora {

/// A goal item flying to its counter.
class BoardAnimationResource : public HudFlight {
public:
    /// A zero size means as large as the view.
    static Ref<BoardAnimationResource> Create(const Ptr<RecipeItemMessage>& message, Vec3 startPosition,
                                              const Ref<RectTransform>& resourceView, Vec3 size, float delay,
                                              const Action<>& completionHandler);

    float AnimationDuration() const;

private:
    Routine Run() override;

    Vec3 _size{};
};

} // namespace velmora
