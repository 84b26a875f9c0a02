#pragma once

#include "engine/canvas/RectTransform.h"
#include "puzzle/animations/BoardAnimationBasic.h"
#include "puzzle/animations/flights/FlyingPicture.h"

namespace velmora {

class AnimationBezierCurve;

/// The flight of a picture from the board to a view of the heads-up display. Its own object is a carrier in the board's
/// world, which the picture follows. The completion runs once, on landing or as soon as there is nowhere to land.
class HudFlight : public BoardAnimationBasic {
public:
    /// Added to the curve's control point.
    Vec3 CurveOffsetPoint{};

    /// Shows that picture in place of the item's own.
    void SetFlyingImageName(std::string name) { FlyingImageName = std::move(name); }

    /// A landed flight stays until its landing effect has played.
    bool ShouldDestroy() const override;

protected:
    /// A view of the goal panel to fly a picture under, for flights that end on the board; absent without a goal.
    static Ref<RectTransform> AnyResourceView();
    void Aim(const Ref<RectTransform>& resourceView, float delay, const Action<>& completionHandler);
    /// Takes the item's picture and its landing effect.
    void Carry(const RecipeItemMessage& item);
    float Distance() const;

    Ptr<FlyingPicture> RequestPicture(const std::string& templatePath);
    bool CanFly() const { return _resourceView && _picture->GetImage(); }
    /// The view's own size stands in for a zero one.
    Vec2 PictureSize(Vec3 size = {}) const;
    /// Bends to the right by a quarter of the way.
    Routine FlyAlongCurve(float duration, Delegate<Vec3(float)> scaleAtProgress);
    /// One and a half times as large half way.
    static Vec3 Swell(float progress);
    /// A shadow is smallest half way, where its item flies highest.
    static Vec3 ShadowScale(float progress);
    Ref<AnimationBezierCurve> CurveThrough(Vec3 bend);
    void Land();
    void Complete();
    void OnDestroy() override;

    /// Flights of one group show one landing effect of a kind at a time.
    virtual std::string_view LandingGroup() const { return "resource"; }

    Ref<RectTransform> _resourceView;
    /// Whether the resource view plays its hit when the flight lands.
    bool _hitsResourceView = true;
    /// Played with the landing effect, when this flight shows it.
    std::string _landingSound;
    std::string _landingHaptic;
    Vec3 _startPosition{};
    Vec3 _endPosition{};
    float _delay = 0;
    std::string FlyingImageName;
    Ptr<FlyingPicture> _picture;

private:
    void PlayLandingEffect();
    bool OwnsLandingEffect() const;

    Action<> _completionHandler;
    std::string _landingParticleName;
    std::string _landingKey;
    Ref<GameObject> _landingParticle;
};

} // namespace velmora
