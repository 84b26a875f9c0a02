#pragma once

#include "ui/back/AndroidBackButtonManager.h"
#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

class Image;

/// Asks for one to five stars and hands them to its caller, or 0 when the player would rather not. The puzzle stays
/// paused: the caller goes on from the handler.
class StarRatingViewController : public PresentedViewController {
public:
    StarRatingViewController() : PresentedViewController("app/Dialogs/StarRatingDialog") {}

    /// At once, past the presentation stack.
    void Present() { ShowStep()(); }
    void SetStars(int stars) { _stars = stars; }
    int Stars() const { return _stars; }
    void RateNow();
    void RateLater();

    Action<int> CompletionHandler;

private:
    void Configure(const Ref<GameObject>& root) override;
    void OnFailed() override;
    void Complete(int stars);

    int _stars = 0;
};

class StarRatingView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(StarRatingView, Component)
public:
    void Configure(const Ptr<StarRatingViewController>& controller);
    void Rate(int stars);
    void Refresh();
    void Now() { _controller->RateNow(); }
    void Later() { _controller->RateLater(); }
    /// The back key counts as "later", so that the caller hears of it.
    void Invoke() override { Later(); }

private:
    Ref<GameObject> rateButton;
    Ref<Image> star1;
    Ref<Image> star2;
    Ref<Image> star3;
    Ref<Image> star4;
    Ref<Image> star5;
    int _stars = 0;
    Ptr<StarRatingViewController> _controller;
};

} // namespace velmora
