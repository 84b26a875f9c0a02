#pragma once

#include "puzzle/animations/flights/HudFlight.h"

namespace velmora {

class Sprite;

/// A tool freed from a huge breakable, flying to its item in the goal panel.
class BoardAnimationFlyingHugeBreakableFragment : public HudFlight {
public:
    static Ref<BoardAnimationFlyingHugeBreakableFragment> Create(const Ptr<RecipeItemMessage>& item,
                                                                 const Ptr<Sprite>& sprite, Vec3 startPosition,
                                                                 const Ref<RectTransform>& resourceView,
                                                                 const Action<>& completionHandler);
    float AnimationDuration() const;

private:
    Routine Run() override;
    std::string_view LandingGroup() const override { return "fragment"; }

    Ptr<Sprite> _sprite;
};

} // namespace velmora
