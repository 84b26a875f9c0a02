/*
 * Declares the boost bar button, which holds its scene parts and a link to the controller that
 * owns the amounts and the selection.
 */
#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Animator;
class Boost;
class BoostsViewController;
class Button;
class CoroutineHelper;
class FontController;
class Image;

/// One button of the boost bar: owned, to buy, selected, unlimited for a while, or a locked place.
class PuzzleBoostView : public Component {
    DESCRIBED(PuzzleBoostView, Component)

public:
    /// Into the controller's boosts; -1 for a locked placeholder.
    int Index = -1;

    // Comes before the other calls are useful: without a controller there is no boost, no
    // selection and no unlimited state.
    void Configure(const Ptr<BoostsViewController>& controller, const Ref<GameObject>& particle);
    void BoostPressed();
    void BoostUsed();
    Ptr<Boost> GetBoost() const;
    bool Enabled() const;
    void SetEnabled(bool enabled);
    void SetDisabledOverlayActive(bool active);
    void SetTutorialArrowEnabled(bool enabled);
    // Zero or less ends the unlimited look; a positive value only rewrites the label.
    void UpdateInfiniteTimer(int64_t secondsRemaining);
    void DisableParticle();
    void EnableParticle();
    void RefreshAnimatorState();

private:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override { _destroyed = true; }
    bool IsInfinite() const;
    void LoadIcon();

    Ref<Button> _eventTrigger;
    Ref<Image> _iconImage;
    // Kept between loads, so the icon can be set again when the controller has no boost to give.
    std::string _iconImageName;
    Ref<GameObject> _lockedContainer;
    Ref<FontController> _boostAmountLabel;
    Ref<GameObject> _buyContainer;
    Ref<GameObject> _ownedContainer;
    Ref<GameObject> _selectedIcon;
    Ref<GameObject> _infiniteContainer;
    Ref<FontController> _infiniteTimeRemainingLabel;
    Ref<Animator> _animator;
    Ref<GameObject> _tutorialArrow;
    Ptr<BoostsViewController> _controller;
    // Set once and not cleared; it guards against calls that arrive after destruction.
    bool _destroyed = false;
    Ref<GameObject> _particleToDisable;
    // The pending delay before the arrow fades, held so that a newer one can stop it.
    Ptr<CoroutineHelper> _autoDisableTutorialArrow;
};

} // namespace velmora
