/*
 * Lets a goal item hover above its cell and then flies it to its counter, with a shadow below. The
 * item and the shadow have a carrier object each, because the item follows a curve and the shadow
 * a straight line. Run requests both pictures, waits for the item's, hovers, and then runs the
 * curve and FollowFlight side by side. The shadow is removed both at the end of Run and in
 * OnDestroy, which covers a flight that is cut short.
 */
#include "puzzle/animations/flights/BoardAnimationGardenRecipeItem.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/core/Random.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/animations/motion/AnimationBezierCurve.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/goals/RecipeItemImages.h"

namespace velmora {

namespace {

constexpr float kUnitsPerSecond = 12;
/// How far an item may drift to either side, and upwards, while it hovers.
constexpr Vec2 kHoverReach{0.25f, 0.5f};
constexpr float kHoverScale = 2.3f;
/// The picture grows less than its carrier, so that it does not hide its neighbours.
constexpr float kPictureHoverScale = 1.4f;

} // namespace

Ref<BoardAnimationGardenRecipeItem> BoardAnimationGardenRecipeItem::Create(const Ptr<RecipeItemMessage>& message,
                                                                           Vec3 startPosition,
                                                                           const Ref<RectTransform>& resourceView,
                                                                           Vec3 size, float delay,
                                                                           const Action<>& completionHandler) {
    const auto flight = CreateCarrier<BoardAnimationGardenRecipeItem>("BoardAnimationGardenRecipeItem", startPosition);
    // The sum is the time spent hovering, not a wait before it: a delay of 0.2 gives 0.85 seconds,
    // or 0.6 with the Arctic rules.
    flight->Aim(resourceView, delay + (PuzzleConfig::IsArctic() ? ArcticStartDelay : StartDelay), completionHandler);
    flight->Carry(*message);
    flight->_shadowImageName = ShadowImage(*message);
    flight->_size = size;
    return flight;
}

// Six units take 6 / 12 = 0.5 seconds.
float BoardAnimationGardenRecipeItem::AnimationDuration() const {
    return Distance() / kUnitsPerSecond;
}

Routine BoardAnimationGardenRecipeItem::Run() {
    _shadowCarrier = GameObject::Create("FlyingShadow");
    _shadowCarrier->GetTransform()->SetPosition(_startPosition);
    // Run does not wait for this picture, so ShowPictures has to check whether it is there. A
    // shadow that arrives later stays hidden.
    _shadow = FlyingPicture::Request(FlyingPicture::kShadowTemplate, _shadowCarrier->GetTransform(), _shadowImageName);
    co_yield RequestPicture(FlyingPicture::kTileTemplate);

    if (CanFly()) {
        ShowPictures();
        // Turned about the vertical axis, the bend leads into the screen and upwards.
        const Vec3 way = _endPosition - _startPosition;
        // Set up before Hover moves the object, so the middle of the curve is measured from the
        // cell.
        const Ref<AnimationBezierCurve> curve = CurveThrough({-way.z, way.y, way.x});
        co_yield Hover();
        // Not yielded, so that it runs beside the curve for the same time.
        StartCoroutine(OverTime(AnimationDuration(), Bind(this, &BoardAnimationGardenRecipeItem::FollowFlight)));
        co_yield curve->Animate(_endPosition, AnimationDuration(), 0, true);
    }
    // FollowFlight moves the shadow's carrier, so it must be stopped before RemoveShadow destroys
    // that carrier.
    StopAllCoroutines();
    RemoveShadow();
    Land();
}

void BoardAnimationGardenRecipeItem::ShowPictures() {
    const Ref<Transform> panel = _resourceView->Parent();
    _picture->Show(panel, PictureSize(_size));
    _picture->BringToFront();
    if (!PuzzleConfig::IsArctic()) {
        const Ref<Animator> animator = GetOrAddComponent<Animator>(_picture->GetImage());
        animator->LoadController("puzzle_ui/PuzzleRecipeItemAppearAnimation");
        animator->SetEnabled(true);
        animator->SetTrigger("Hit");
    }
    if (const Ref<Image> shadow = _shadow->GetImage()) {
        _shadow->Show(panel, PictureSize());
        // The first sibling is drawn first, and so lies behind the rest of the panel.
        shadow->GetTransform()->SetAsFirstSibling();
    }
}

Routine BoardAnimationGardenRecipeItem::Hover() {
    // Normalizing means that the item drifts the full reach in a random direction. A direction of
    // (0.6, -0.8) gives (0.15, -0.4), and the absolute value below turns that into 0.4 upwards.
    const Vec2 drift = Normalized(Random::Cosmetic().InsideUnitCircle()) * kHoverReach;
    const Vec3 target = _startPosition + Vec3(drift.x, std::abs(drift.y), 0);
    co_yield OverTime(_delay, [this, target](float progress) {
        GetTransform()->SetPosition(Lerp(_startPosition, target, progress));
        GetTransform()->SetLocalScale(Vec3(Lerp(1, kHoverScale, progress)));
        _picture->SetScale(Vec3(Lerp(1, kPictureHoverScale, progress)));
    });
}

void BoardAnimationGardenRecipeItem::FollowFlight(float progress) {
    // Starts from the scale at which Hover ended, so the picture does not jump.
    _picture->SetScale(Vec3(Lerp(kPictureHoverScale, 1, progress)));
    _shadowCarrier->GetTransform()->SetPosition(Lerp(_startPosition, _endPosition, progress));
    _shadow->SetScale(ShadowScale(progress));
}

// Can run twice for one flight; the second Release finds no image and does nothing. The shadow is
// null if the flight is destroyed before Run has begun.
void BoardAnimationGardenRecipeItem::RemoveShadow() {
    if (_shadow) {
        _shadow->Release();
    }
    velmora::Destroy(_shadowCarrier);
}

void BoardAnimationGardenRecipeItem::OnDestroy() {
    RemoveShadow();
    HudFlight::OnDestroy();
}

} // namespace velmora
