/*
 * Supplies the small building blocks of board animations: conversion of points between the board
 * and the canvas, copies of templates, effects, and routines that a longer animation yields to.
 * Points cross between the two worlds by way of the screen, since the board is seen by the main
 * camera and a canvas may have an event camera of its own. Glide is built on OverTime, and the
 * Instantiate functions all go through InstantiatePath, which is where a missing template throws.
 */
#include "puzzle/animations/AnimationSteps.h"

#include "core/extensions/GameObjectExtensions.h"
#include "core/pools/OneShotParticle.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/graphics/Camera.h"
#include "puzzle/control/GameController.h"
#include "ui/views/ViewManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/templates/Template.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/views/TileColorBehaviour.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

// Projects the centre of the view to the screen with the canvas's camera, then back into the world
// with the board's. The depth is dropped, so the result lies at z 0. A canvas without an event
// camera passes null.
Vec3 BoardPointBehind(const RectTransform& view) {
    const Vec3 centre = view.TransformPoint({view.GetRect().Center(), 0});
    const Ref<Canvas> canvas = Canvas::Of(view);
    const Vec2 onScreen = RectUtility::WorldToScreenPoint(canvas ? canvas->EventCamera() : nullptr, centre);
    return {Vec2(GameController::Instance().MainCamera()->ScreenToWorldPoint({onScreen, 0})), 0};
}

// Takes the opposite way to BoardPointBehind: out through the board's camera and back in through
// the root canvas's, onto the plane of the main view.
std::optional<Vec3> CanvasPointOver(Vec3 boardPoint) {
    const Ref<ViewManager> canvas = ViewManager::Main();
    if (!canvas) {
        return std::nullopt;
    }
    const Vec2 onScreen = RectUtility::WorldToScreenPoint(GameController::Instance().MainCamera(), boardPoint);
    const RectTransform& plane = RectTransform::Of(*canvas);
    const Ref<Canvas> root = Canvas::Of(plane);
    return RectUtility::ScreenToWorldPoint(plane, onScreen, root ? root->EventCamera() : nullptr);
}

// Without a main canvas the copy lands at the scene's root. Without a point it stays where its
// template places it.
Ref<GameObject> InstantiateOnCanvas(const std::string& path, std::optional<Vec3> canvasPoint) {
    const Ref<ViewManager> canvas = ViewManager::Main();
    const Ref<GameObject> object = InstantiatePath(path, canvas ? canvas->GetTransform() : nullptr);
    if (canvasPoint) {
        object->GetTransform()->SetPosition(*canvasPoint);
    }
    return object;
}

Ref<GameObject> InstantiatePath(const std::string& path, const Ref<Transform>& parent) {
    const Ptr<Template> source = Assets::Load<Template>(path);
    if (!source) {
        throw std::runtime_error("No template has the path " + path);
    }
    return Instantiate(source, parent);
}

Ref<GameObject> InstantiateAt(const std::string& path, Vec3 position) {
    const Ref<GameObject> copy = InstantiatePath(path);
    copy->GetTransform()->SetPosition(position);
    return copy;
}

// A missing effect is skipped quietly here, whereas InstantiateAt throws.
void PlayEffectAt(const Ref<GameObject>& owner, const std::string& path, Vec3 position) {
    if (const Ref<GameObject> effect = PrefabLoader::InstantiateOnObject(owner, path)) {
        effect->GetTransform()->SetPosition(position);
    }
}

void PlayTileEffectAfterDelay(const Ref<Slot>& slot, const std::string& path, float delay,
                              const Action<Ref<GameObject>>& onShown) {
    // The tile is captured now, because by the end of the delay it may have been matched away or
    // replaced. Its colour is read only when the effect appears.
    RunAfterDelay(slot, delay, [slot, tile = slot->GetTile(), path, onShown] {
        const Ref<GameObject> effect = PrefabLoader::InstantiateOnObject(slot->GetGameObject(), path);
        if (!effect) {
            // Without an effect onShown is not called, so a caller must not count on it to
            // continue its sequence.
            return;
        }
        ResetTransform(effect->GetTransform());
        if (tile) {
            for (const Ref<ITileColorEffect>& part : effect->GetComponentsInChildren<ITileColorEffect>()) {
                part->SetColor(tile->GetColor());
            }
        }
        GetOrAddComponent<OneShotParticle>(effect);
        onShown(effect);
    });
}

float RandomSign() {
    return Random::Cosmetic().Next(2) == 0 ? -1 : 1;
}

Routine WaitForAnimator(Ref<Animator> animator) {
    // An animator that is already disabled ends the wait at once, so it must be enabled before
    // this is yielded to.
    while (animator && animator->IsActiveAndEnabled()) {
        co_yield NextFrame();
    }
}

Routine OverTime(float seconds, Action<float> step) {
    // With 0.5 seconds and frames of 0.2, step gets 0, 0.4 and 0.8, and then 1 from the call
    // below. With 0 seconds the loop is skipped, so nothing is divided by zero and step gets just
    // the 1.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::DeltaTime()) {
        step(elapsed / seconds);
        co_yield NextFrame();
    }
    step(1);
}

Routine Glide(Ref<Transform> transform, Vec3 start, Vec3 end, float seconds) {
    // The last step sets end itself, not an interpolation that rounding could leave slightly off.
    return OverTime(seconds,
                    [=](float progress) { transform->SetPosition(progress < 1 ? Lerp(start, end, progress) : end); });
}

} // namespace velmora
