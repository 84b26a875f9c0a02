/*
 * Carries a picture from the board to a view on the heads-up display. A flight is aimed, may be
 * given a goal item by Carry, requests its picture, moves, and ends in Land or directly in
 * Complete. PlayLandingEffect consults a set shared by all flights, so that items landing together
 * do not pile up the same effect. A finished flight stays until its own landing effect has died
 * out, and OnDestroy then releases the picture.
 */
#include "puzzle/animations/flights/HudFlight.h"

#include "core/extensions/GameObjectExtensions.h"
#include "core/pools/OneShotParticle.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectUtility.h"
#include "engine/core/Global.h"
#include "engine/graphics/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "puzzle/animations/AnimationSteps.h"
#include "puzzle/animations/motion/AnimationBezierCurve.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/goals/RecipeItemImages.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

constexpr float kBendShare = 0.25f;
constexpr float kLargestSwell = 1.5f;
constexpr float kSmallestShadow = 0.75f;

/// The landing effects that some flight is showing, each with its group's name.
Global<std::set<std::string>> ActiveLandingParticles;

// Gives 0.25 at either end of the way and 0 in the middle.
float SquaredDistanceFromHalfWay(float progress) {
    return (progress - 0.5f) * (progress - 0.5f);
}

} // namespace

// The effect hangs under the picture, so the flight must outlast it. Each system is asked only
// about itself, as the list already holds the children.
bool HudFlight::ShouldDestroy() const {
    const auto isAlive = [](const Ref<ParticleSystem>& system) { return system->IsAlive(false); };
    return Done && (!OwnsLandingEffect() ||
                    std::ranges::none_of(_landingParticle->GetComponentsInChildren<ParticleSystem>(), isAlive));
}

Ref<RectTransform> HudFlight::AnyResourceView() {
    const auto& views = LevelGame().recipeIngredientViews;
    return views.empty() ? nullptr : views.begin()->second;
}

// Reads the object's present position, so the object must be in place first. Without a view the
// flight ends where it starts, and its distance is 0.
void HudFlight::Aim(const Ref<RectTransform>& resourceView, float delay, const Action<>& completionHandler) {
    _resourceView = resourceView;
    _startPosition = GetTransform()->Position();
    _endPosition = resourceView ? BoardPointBehind(*resourceView) : _startPosition;
    _delay = delay;
    _completionHandler = completionHandler;
}

void HudFlight::Carry(const RecipeItemMessage& item) {
    FlyingImageName = IngredientImage(item);
    _landingParticleName = LandingParticleName(item);
    // The group is part of the key, so a "garden" flight and a "collectible" flight can show the
    // same effect at the same time.
    _landingKey = Concat(LandingGroup(), ":", _landingParticleName);
}

float HudFlight::Distance() const {
    return glm::distance(_startPosition, _endPosition);
}

Ptr<FlyingPicture> HudFlight::RequestPicture(const std::string& templatePath) {
    _picture = FlyingPicture::Request(templatePath, GetTransform(), FlyingImageName);
    return _picture;
}

Vec2 HudFlight::PictureSize(Vec3 size) const {
    return size != Vec3(0) ? Vec2(size) : _resourceView->RectSize();
}

// The scale is 1.5 - 2 * 0.25 = 1 at both ends and 1.5 half way.
Vec3 HudFlight::Swell(float progress) {
    return Vec3(kLargestSwell - 2 * SquaredDistanceFromHalfWay(progress));
}

// The scale is 0.75 + 0.25 = 1 at both ends and 0.75 half way.
Vec3 HudFlight::ShadowScale(float progress) {
    return Vec3(kSmallestShadow + SquaredDistanceFromHalfWay(progress));
}

// The control point is the middle of the way, moved by a quarter of the bend. From (0, 0, 0) to
// (4, 0, 0), a bend of (0, 4, 0) gives (2, 1, 0), plus the shared offset.
Ref<AnimationBezierCurve> HudFlight::CurveThrough(Vec3 bend) {
    const auto curve = GetOrAddComponent<AnimationBezierCurve>(this);
    curve->OverrideControlPoint =
        (GetTransform()->Position() + _endPosition) / 2.f + bend * kBendShare + CurveOffsetPoint;
    return curve;
}

// Starts the movement at once but returns only the scaling. Both last equally long, so a caller
// that yields the result waits for the whole flight.
Routine HudFlight::FlyAlongCurve(float duration, Delegate<Vec3(float)> scaleAtProgress) {
    const Ref<AnimationBezierCurve> curve = CurveThrough(-QuarterTurn(_endPosition - GetTransform()->Position()));
    StartCoroutine(curve->Animate(_endPosition, duration, 0, true));
    return OverTime(duration, [picture = _picture, scaleAtProgress](float progress) {
        picture->SetScale(scaleAtProgress(progress));
    });
}

void HudFlight::Land() {
    // Puts the object exactly on its end point, also when no flight took place.
    GetTransform()->SetPosition(_endPosition);
    if (CanFly()) {
        _picture->SetScale(Vec3(1));
        PlayLandingEffect();
    }
    if (CanFly() && _hitsResourceView) {
        const Ref<Animator> animator = GetOrAddComponent<Animator>(_resourceView);
        animator->LoadController("puzzle_ui/PuzzleRecipeHitAnimation");
        animator->SetEnabled(true);
        animator->SetTrigger("Hit");
    }
    Complete();
}

void HudFlight::Complete() {
    if (_picture) {
        _picture->Hide();
    }
    // Set before the handler runs, so the handler finds the flight finished. The handler is taken
    // out of its field first, so a second Complete cannot call it again.
    Done = true;
    std::exchange(_completionHandler, nullptr).InvokeIfSet();
}

void HudFlight::PlayLandingEffect() {
    // The insertion fails when the key is already in the set; this flight then lands without
    // effect or sound.
    if (_landingParticleName.empty() || !ActiveLandingParticles->insert(_landingKey).second) {
        return;
    }
    _landingParticle = PrefabLoader::InstantiateOnObject(_picture->GetImage()->GetGameObject(), _landingParticleName);
    // Lets the effect return itself to a pool, which is why OwnsLandingEffect later checks whose
    // child it is.
    if (const auto oneShot = GetComponentIfNotNull<OneShotParticle>(_landingParticle)) {
        oneShot->prefabName = _landingParticleName;
        oneShot->shouldPool = true;
        oneShot->limit = OneShotParticle::kDefaultLimit;
    }
    if (_landingParticle && !_landingSound.empty()) {
        PlayBoardSound(_landingSound, _landingHaptic);
    }
}

/// An effect that has pooled itself may be playing for another flight by now.
bool HudFlight::OwnsLandingEffect() const {
    const Ref<Image> image = _picture ? _picture->GetImage() : nullptr;
    return image && _landingParticle && _landingParticle->ParentObject() == image->GetGameObject();
}

void HudFlight::OnDestroy() {
    // Must come before Release, which clears the image that the ownership check needs. The effect
    // would otherwise go into the pool along with the picture.
    if (OwnsLandingEffect()) {
        velmora::Destroy(_landingParticle);
    }
    if (_picture) {
        _picture->Release();
    }
    ActiveLandingParticles->erase(_landingKey);
    BoardAnimationBasic::OnDestroy();
}

} // namespace velmora
