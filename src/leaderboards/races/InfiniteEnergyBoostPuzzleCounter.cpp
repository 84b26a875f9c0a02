/*
 * Places a "+n" label at the screen point of a spawn transform, counts it up from zero and then
 * removes it. Initialize sets the position and starts the tweens, then leaves the rest to the
 * HideLater coroutine, which triggers the hide animation and destroys the object. The animated
 * parts are optional, and the label still goes away without them.
 */
#include "leaderboards/races/InfiniteEnergyBoostPuzzleCounter.h"

#include "engine/animation/Animator.h"
#include "engine/app/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Transform.h"
#include "ui/tweens/TextTweens.h"
#include "ui/tweens/TweenController.h"
#include "ui/views/ViewManager.h"

namespace velmora {

namespace {

constexpr float kHideDelay = 1;
constexpr float kDestroyDelay = 1;

std::string PlusFormatter(int value) {
    return Concat("+", value);
}

} // namespace

// Only the upper edge is limited: on a screen 1920 high, a point at y 1800 drops to 1720, while
// one at 900 stays where it is.
Vec2 InfiniteEnergyBoostPuzzleCounter::ClampedScreenPoint(Vec2 screenPoint, float screenHeight) {
    return {screenPoint.x, std::min(screenPoint.y, screenHeight - TopScreenSafeDistance)};
}

void InfiniteEnergyBoostPuzzleCounter::Initialize(const Ref<Transform>& spawnTransform, int count) {
    const Vec3 world = spawnTransform ? spawnTransform->Position() : Vec3(0);
    const Ref<Camera> camera = Camera::Main();
    // With no main camera, the world position's x and y serve as the screen point.
    const Vec2 screen =
        ClampedScreenPoint(camera ? Vec2(camera->WorldToScreenPoint(world)) : Vec2(world), Screen::Size().y);
    const Ref<ViewManager> main = ViewManager::Main();
    const Ref<RectTransform> canvasRect = main ? main->GetGameObject()->GetComponent<RectTransform>() : nullptr;
    const Ref<Canvas> canvas = main ? main->GetGameObject()->GetComponent<Canvas>() : nullptr;
    if (canvasRect && rectTransform) {
        // When the point cannot be mapped onto the canvas, the label keeps the position it already
        // has.
        if (const std::optional<Vec3> point =
                RectUtility::ScreenToWorldPoint(*canvasRect, screen, canvas ? canvas->WorldCamera() : nullptr)) {
            rectTransform->SetPosition(*point);
        }
    }
    if (tweenTextIntValue) {
        tweenTextIntValue->SetTextFormatter(&PlusFormatter);
        tweenTextIntValue->SetStartAndEndValues(0, count);
    }
    if (counterController) {
        counterController->PlayOneShotWithoutReset();
    }
    StartCoroutine(HideLater());
}

Routine InfiniteEnergyBoostPuzzleCounter::HideLater() {
    // The count finishes before the extra second starts; with no controller the wait is that
    // second alone.
    co_yield WaitForSeconds((counterController ? counterController->DurationInSeconds() : 0) + kHideDelay);
    if (infiniteEnergyBoostAnimator) {
        infiniteEnergyBoostAnimator->SetTrigger("Hide");
    }
    co_yield WaitForSeconds(kDestroyDelay);
    Destroy(GetGameObject());
}

DESCRIBE(InfiniteEnergyBoostPuzzleCounter) {
    FIELD(rectTransform);
    OPTIONAL_FIELD(infiniteEnergyBoostAnimator);
    OPTIONAL_FIELD(counterController);
    OPTIONAL_FIELD(tweenTextIntValue);
}

} // namespace velmora
