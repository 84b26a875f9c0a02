/*
 * Places canvases and particles in the drawing order relative to a canvas, and turns layout
 * components off once they have done their work. Both sorting components act once, in Start, so
 * later changes to the reference canvas are not followed. The layout switch compares a rectangle
 * with its starting value each frame until it changes or time runs out.
 */
#include "ui/behaviours/LayoutBehaviours.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/Fitters.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/particles/ParticleSystem.h"

namespace velmora {

namespace {

constexpr float kCheckTimeoutDelay = 10;

void SortAgainst(const Ref<Renderer>& renderer, const Ref<Canvas>& canvas, int offset) {
    if (renderer && canvas) {
        renderer->SetSortingLayer(canvas->GetSortingLayer());
        // A canvas at order 10 with an offset of -1 gives 9, in that canvas's own layer.
        renderer->SetSortingOrder(canvas->SortingOrder() + offset);
    }
}

} // namespace

void CanvasLayerOrderOffset::Start() {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>(); canvas && canvas->OverridesSorting()) {
        SortAgainst(canvas, canvas->ParentCanvas(), Offset);
    }
}

void ParticleLayerOrderOffset::Start() {
    SortAgainst(GetComponent<ParticleSystem>(), Canvas::Of(*GetTransform()), Offset);
}

void DisableLayoutComponentsOnEnable::StartChecking() {
    if (!_rectTransform || !_layoutGroup) {
        Log::Info("Rect Transform and LayoutGroup fields must be set");
        return;
    }
    _initialRectValues = _rectTransform->GetRect();
    _stopChecking = false;
    // A check already under way carries on with the new starting rectangle, and its elapsed time
    // is not reset.
    if (!_check.IsRunning()) {
        _check = StartCoroutine(Check());
    }
}

Routine DisableLayoutComponentsOnEnable::Check() {
    for (float elapsed = Time::DeltaTime(); !_stopChecking; elapsed += Time::DeltaTime()) {
        if (_rectTransform->GetRect() != _initialRectValues || elapsed > kCheckTimeoutDelay) {
            // This also raises `_stopChecking`, which ends the loop after the next frame's wait.
            SetElements(false);
        }
        co_yield NextFrame();
    }
}

void DisableLayoutComponentsOnEnable::SetElements(bool setTo) {
    SetEnabledIfNotNull(_contentFitter, setTo);
    SetEnabledIfNotNull(_layoutGroup, setTo);
    _stopChecking = !setTo;
}

DESCRIBE(CanvasLayerOrderOffset) {
    FIELD(Offset);
}

DESCRIBE(ParticleLayerOrderOffset) {
    FIELD(Offset);
}

DESCRIBE(DisableLayoutComponentsOnEnable) {
    FIELD(_rectTransform);
    OPTIONAL_FIELD(_contentFitter);
    FIELD(_layoutGroup);
    HANDLER(StartChecking);
    HANDLER(SetElements);
}

} // namespace velmora
