/*
 * Plays the flight of one pooled object, on a canvas or in the world. Awake records the template's
 * tween values, Configure overwrites those that the launch gives, and Play waits out the delay,
 * shows the object and runs the tweens. On landing the delegate is told and the view hides.
 * SetFlight serves both for aiming the tweens and, when the view is stored, for putting the
 * recorded values back.
 */
#include "ui/flying/FlyingObjectViews.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/SpriteRenderer.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"
#include "ui/tweens/TransformTweens.h"
#include "ui/tweens/TweenController.h"
#include "ui/views/ViewRoles.h"

namespace velmora {

namespace {

using Targetable = ITargetable<Vec3>;

// Gives nothing for a tween that is missing or has no Vec3 ends. Write passes over such a tween
// too, so restoring leaves it alone.
std::optional<Vec3> Read(const Ref<TweenBase>& tween, Vec3 (Targetable::*end)() const) {
    const Ref<Targetable> targetable = tween.As<Targetable>();
    return targetable ? std::optional(((*targetable).*end)()) : std::nullopt;
}

void Write(const Ref<TweenBase>& tween, void (Targetable::*setEnd)(Vec3), const std::optional<Vec3>& value) {
    if (const Ref<Targetable> targetable = tween.As<Targetable>(); targetable && value) {
        ((*targetable).*setEnd)(*value);
    }
}

} // namespace

void FlyingObjectView::Awake() {
    if (!_tweenController) {
        _tweenController = GetOrAddComponent<TweenController>(this);
    }
    // Only a template that names neither tween gets one added, which then serves for both ends.
    if (!_translationTweenStart && !_translationTweenTarget) {
        _translationTweenStart = _translationTweenTarget = GetOrAddComponent<TweenRectTranslationPoints>(this);
    }
    GetOrAddComponent<ViewShowHideHelper>(this)->Subscribe(this);
    _original = {_tweenController->DurationInSeconds(), Read(_translationTweenStart, &Targetable::Source),
                 Read(_translationTweenTarget, &Targetable::Target), Read(_scalingTweenStart, &Targetable::Source),
                 Read(_scalingTweenTarget, &Targetable::Target)};
}

void FlyingObjectView::SetFlight(const Flight& flight) {
    if (flight.duration) {
        _tweenController->SetDurationInSeconds(*flight.duration);
    }
    Write(_translationTweenStart, &Targetable::SetSource, flight.startPosition);
    Write(_translationTweenTarget, &Targetable::SetTarget, flight.targetPosition);
    Write(_scalingTweenStart, &Targetable::SetSource, flight.startSize);
    Write(_scalingTweenTarget, &Targetable::SetTarget, flight.targetSize);
}

void FlyingObjectView::Configure(const FlyingObjectConfig& config, int index,
                                 const Ref<IFlyingObjectViewDelegate>& delegate) {
    const Ref<Transform> parent = GetTransform()->Parent();
    // World points become local to the parent, so the view must have its parent by now.
    SetFlight({config.duration, InFlightSpace(parent->InverseTransformPoint(config.startWorldPosition)),
               InFlightSpace(parent->InverseTransformPoint(config.targetWorldPosition)), config.startSize,
               config.targetSize});
    ConfigureLook(config);
    _delegate = delegate;
    _index = index;
    // With a delay of 0.1, three objects wait 0, 0.1 and 0.2 seconds, while a single one waits
    // 0.1.
    _delay = config.count > 1 ? config.delay * static_cast<float>(index) : config.delay;
    SetVisible(false);
    _tweenController->ResetController();
    _isAnimating = true;
}

Routine FlyingObjectView::Play() {
    if (_delay > 0) {
        co_yield WaitForSeconds(_delay);
    }
    SetVisible(true);
    _tweenController->PlayOneShot(Bind(this, &FlyingObjectView::OnLanded));
    if (_delegate) {
        _delegate->OnPlayBegan(GetGameObject());
    }
}

void FlyingObjectView::OnLanded() {
    // The delegate comes before Hide, so a hit effect launched from its callback is counted before
    // this flight is subtracted. For a lone pickup the count goes 1, 2, 1, and the blocking view
    // stays.
    if (_delegate) {
        _delegate->OnAnimationComplete(_index);
    }
    Hide();
}

void FlyingObjectView::Hide() {
    // A dismissal and a landing may both call this, and the second call does nothing.
    if (std::exchange(_isAnimating, false)) {
        GetComponent<ReusableView>()->Hide();
    }
}

void FlyingUIObjectView::ConfigureLook(const FlyingObjectConfig& config) {
    if (!_image) {
        _image = GetOrAddComponent<Image>(this);
    }
    if (!config.imageUrl.empty()) {
        LoadSprite(_image, config.imageUrl);
    }
    if (!config.text.empty()) {
        SetTextIfNotNull(_label, config.text);
    }
    if (config.startSize) {
        RectTransform::Of(*_image).SetSize(Vec2(*config.startSize));
    }
}

void FlyingUIObjectView::SetVisible(bool visible) {
    // Alpha hides the object without switching it off, so its coroutine can run meanwhile.
    GetOrAddComponent<CanvasGroup>(this)->SetAlpha(visible ? 1 : 0);
}

void FlyingWorldObjectView::Awake() {
    FlyingObjectView::Awake();
    if (_spriteRenderer) {
        _originalSpriteColor = _spriteRenderer->GetColor();
    }
}

// Destroys an object switched off in mid-flight. After a normal end Hide has cleared the flag, and
// the object is kept for its pool.
void FlyingWorldObjectView::OnDisable() {
    if (_isAnimating) {
        Destroy(GetGameObject());
    }
}

void FlyingWorldObjectView::ConfigureLook(const FlyingObjectConfig& config) {
    if (_spriteRenderer && !config.imageUrl.empty()) {
        Log::Error("Loading an image into a flying world object is not implemented.");
    }
    if (config.startSize) {
        // Here the start size is a scale, whereas the canvas version takes it as the size of its
        // image's rectangle.
        GetTransform()->SetLocalScale(*config.startSize);
    }
}

void FlyingWorldObjectView::SetVisible(bool visible) {
    if (_spriteRenderer) {
        _spriteRenderer->SetColor(visible ? _originalSpriteColor : Color::Black().WithAlpha(0));
    }
}

DESCRIBE(FlyingObjectView) {
    OPTIONAL_FIELD(_translationTweenStart);
    OPTIONAL_FIELD(_translationTweenTarget);
    OPTIONAL_FIELD(_scalingTweenStart);
    OPTIONAL_FIELD(_scalingTweenTarget);
    OPTIONAL_FIELD(_tweenController);
}

DESCRIBE(FlyingUIObjectView) {
    OPTIONAL_FIELD(_image);
    OPTIONAL_FIELD(_label);
}

DESCRIBE(FlyingWorldObjectView) {
    OPTIONAL_FIELD(_spriteRenderer);
}

} // namespace velmora
