#pragma once

#include "puzzle/animations/flights/HudFlight.h"

namespace velmora {

/// A goal item of the Garden and Arctic rulesets: it hovers above its cell, and then flies to its counter over a
/// shadow.
class BoardAnimationGardenRecipeItem : public HudFlight {
public:
    /// The least time for which an item hovers.
    static constexpr float StartDelay = 0.65f;
    static constexpr float ArcticStartDelay = 0.4f;

    /// A zero size means as large as the view.
    static Ref<BoardAnimationGardenRecipeItem> Create(const Ptr<RecipeItemMessage>& message, Vec3 startPosition,
                                                      const Ref<RectTransform>& resourceView, Vec3 size, float delay,
                                                      const Action<>& completionHandler);

    float AnimationDuration() const;

private:
    Routine Run() override;
    void OnDestroy() override;
    std::string_view LandingGroup() const override { return "garden"; }

    void ShowPictures();
    Routine Hover();
    /// Shrinks the picture, and takes the shadow the straight way.
    void FollowFlight(float progress);
    void RemoveShadow();

    Vec3 _size{};
    std::string _shadowImageName;
    Ref<GameObject> _shadowCarrier;
    Ptr<FlyingPicture> _shadow;
};

} // namespace velmora
