/*
 * Lets the player pick a number of stars and reports it once to the controller's
 * CompletionHandler. The view keeps the choice, copies it to the controller on each tap and
 * redraws; the controller sends it on when the player confirms, or sends 0 for a refusal.
 */
#include "app/dialogs/StarRatingViewController.h"

#include "engine/canvas/Image.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/GameFlow.h"
#include "ui/images/ImageExtensions.h"

namespace velmora {

void StarRatingViewController::Configure(const Ref<GameObject>& root) {
    // The dialog can also open with no puzzle on screen, and then there is no flow to pause.
    if (GameController::Instance().GetPuzzleViewController()) {
        GameController::Instance().Flow().SetPaused(true);
    }
    const Ref<StarRatingView> view = root->GetComponent<StarRatingView>();
    view->Configure(this);
    WireBackButton(root, view);
}

void StarRatingViewController::OnFailed() {
    detail::ReportMissingView(false, _prefabName);
    // A dialog that cannot be shown counts as a refusal, so the caller still gets its answer and
    // can go on.
    Complete(0);
}

void StarRatingViewController::RateNow() {
    Dismiss();
    Complete(_stars);
}

void StarRatingViewController::RateLater() {
    Dismiss();
    Complete(0);
}

void StarRatingViewController::Complete(int stars) {
    // Emptied before the call, so a second press cannot report twice.
    std::exchange(CompletionHandler, {}).InvokeIfSet(stars);
}

void StarRatingView::Configure(const Ptr<StarRatingViewController>& controller) {
    _controller = controller;
    Refresh();
}

void StarRatingView::Rate(int stars) {
    // Out-of-range input is pulled to the nearest end: 7 becomes 5 and -1 becomes 0.
    _stars = std::clamp(stars, 0, 5);
    _controller->SetStars(_stars);
    Refresh();
}

void StarRatingView::Refresh() {
    const std::array<Ref<Image>, 5> stars{star1, star2, star3, star4, star5};
    for (int k = 1; k <= std::ssize(stars); ++k) {
        // With three stars chosen, k from 1 to 3 gets the filled picture and 4 and 5 the empty
        // one.
        LoadSprite(stars[k - 1], _stars >= k ? "art/icon_star_filled" : "art/icon_star_empty");
    }
    // Hidden until a star is picked, so confirming with this button does not send the 0 that means
    // a refusal.
    rateButton->SetActive(_stars > 0);
}

DESCRIBE(StarRatingView) {
    FIELD(rateButton);
    FIELD(star1);
    FIELD(star2);
    FIELD(star3);
    FIELD(star4);
    FIELD(star5);
    HANDLER(Rate);
    HANDLER(Now);
    HANDLER(Later);
}

} // namespace velmora
