/*
 * Declares the views that fly a pickup and the delegate they report to. FlyingObjectView owns the
 * timing and the tweens, and its two subclasses decide how the object looks, how it is hidden and,
 * on a canvas, how its points are flattened. A launch calls Configure and then shows the view,
 * which starts Play; storing the view restores the template.
 */
#pragma once

#include "core/interfaces/IRecyclable.h"
#include "ui/flying/FlyingObjectConfig.h"
#include "ui/views/ViewEvents.h"

namespace velmora {

class CanvasGroup;
class FontController;
class Image;
class SpriteRenderer;
class TweenBase;
class TweenControllerBase;

class IFlyingObjectViewDelegate : public Interface {
public:
    // Called when the delay is over and the object becomes visible, not when its view has loaded.
    virtual void OnPlayBegan(Ref<GameObject> view) = 0;
    virtual void OnAnimationComplete(int index) = 0;
};

/// Aims its template's tweens and plays them once. It is pooled, and gets the template's values back when stored.
class FlyingObjectView : public Component, public IRecyclable, public IViewShowBeginSubscriber {
    DESCRIBED(FlyingObjectView, Component)
public:
    void Configure(const FlyingObjectConfig& config, int index, const Ref<IFlyingObjectViewDelegate>& delegate);
    void Hide();
    void OnViewShowBegin(Ref<GameObject>) override { StartCoroutine(Play()); }
    void OnReuse() override {}
    void OnStore() override { SetFlight(_original); }

protected:
    void Awake() override;
    virtual void ConfigureLook(const FlyingObjectConfig& config) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual Vec3 InFlightSpace(Vec3 local) const { return local; }

    // True from Configure until Hide, so it also covers the delay before the tweens start.
    bool _isAnimating = false;

private:
    // An absent value leaves its tween as it is.
    struct Flight {
        std::optional<float> duration;
        std::optional<Vec3> startPosition;
        std::optional<Vec3> targetPosition;
        std::optional<Vec3> startSize;
        std::optional<Vec3> targetSize;
    };

    void SetFlight(const Flight& flight);
    Routine Play();
    void OnLanded();

    // The start tween takes the source and the target tween takes the target; both may be the same
    // one.
    Ref<TweenBase> _translationTweenStart;
    Ref<TweenBase> _translationTweenTarget;
    Ref<TweenBase> _scalingTweenStart;
    Ref<TweenBase> _scalingTweenTarget;
    Ref<TweenControllerBase> _tweenController;
    Ref<IFlyingObjectViewDelegate> _delegate;
    Flight _original;
    float _delay = 0;
    int _index = 0;
};

class FlyingUIObjectView : public FlyingObjectView {
    DESCRIBED(FlyingUIObjectView, FlyingObjectView)

    void ConfigureLook(const FlyingObjectConfig& config) override;
    void SetVisible(bool visible) override;
    // Drops the depth, which keeps the flight in the plane of the parent.
    Vec3 InFlightSpace(Vec3 local) const override { return {local.x, local.y, 0}; }

    Ref<Image> _image;
    Ref<FontController> _label;
};

class FlyingWorldObjectView : public FlyingObjectView {
    DESCRIBED(FlyingWorldObjectView, FlyingObjectView)

    void Awake() override;
    void OnDisable() override;
    void ConfigureLook(const FlyingObjectConfig& config) override;
    void SetVisible(bool visible) override;

    Ref<SpriteRenderer> _spriteRenderer;
    Color _originalSpriteColor;
};

} // namespace velmora
