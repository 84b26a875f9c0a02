/*
 * Fills and closes the two super rainbow dialogs, the charge and its explanation, and carries one
 * completion handler through them. The charge dialog answers it with true from the play button and
 * false on closing. Its info button passes the handler on to a new charge dialog, opened when the
 * info dialog closes, so the player can go back and forth and the handler still gets its answer at
 * the end.
 */
#include "superrainbow/SuperRainbowViews.h"

#include "app/localization/LocalizationManager.h"
#include "engine/canvas/widgets/Slider.h"
#include "home/HomeDialogs.h"
#include "superrainbow/SuperRainbowManager.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

int ShownWins() {
    // The manager's count goes past ten on a charged meter, so 12 shows as 10 and the counter
    // never reads 12/10.
    return std::clamp(SuperRainbowManager::GetNumberOfWinsTowardsActivation(), 0, SuperRainbowManager::WINS_TO_UNLOCK);
}

void HideAtOnce(const Ref<Component>& view) {
    if (const Ref<ViewRole> role = view->GetComponent<ViewRole>()) {
        role->Hide();
    }
}

} // namespace

void SuperRainbowView::Present(Action<bool> completionHandler) {
    if (!SuperRainbowManager::IsFeatureEnabled()) {
        completionHandler.InvokeIfSet(false);
        return;
    }
    BasicDialogViewController<SuperRainbowView>::Present("features/SuperRainbow/SuperRainbowDialog",
                                                         [completionHandler](Ref<SuperRainbowView> view) {
                                                             // The handler is stored on the view before it is
                                                             // configured, as each later button press takes it
                                                             // from there.
                                                             view->_completionHandler = completionHandler;
                                                             view->Configure();
                                                         });
}

void SuperRainbowView::Configure() {
    const int wins = ShownWins();
    const int needed = SuperRainbowManager::WINS_TO_UNLOCK;
    counterFontController->SetText(Format("{0}/{1}", wins, needed));
    if (slider) {
        // Three wins of ten put the slider at 0.3; the casts keep the division from rounding down
        // to 0.
        slider->SetNormalizedValue(static_cast<float>(wins) / static_cast<float>(needed));
    }
    const bool active = SuperRainbowManager::IsSuperRainbowActive();
    fullChargeObject->SetActive(active);
    bodyFontController->SetText(
        active ? Localize("SUPER_RAINBOW_DIALOG:BODY_CHARGED")
               : LocalizeCount("SUPER_RAINBOW_DIALOG:BODY_NOT_CHARGED", needed - wins, needed - wins));
}

void SuperRainbowView::HideDialog() {
    DialogUtil::FadeOutAndHide(this);
    // The member is emptied before the handler runs, so closing again, by the back button for
    // instance, cannot answer twice.
    std::exchange(_completionHandler, {}).InvokeIfSet(false);
}

void SuperRainbowView::OnPlayClicked() {
    DialogUtil::FadeOutAndHide(this);
    // Play is pressed only when the home's dialogs exist, but the handler hears true in either
    // case.
    if (HomeDialogs* dialogs = HomeDialogs::AtHome()) {
        dialogs->PlayButtonPressed();
    }
    std::exchange(_completionHandler, {}).InvokeIfSet(true);
}

void SuperRainbowView::OnInfoClicked() {
    // The handler moves into the info dialog's callback, and the member is cleared so that this
    // fading dialog can no longer answer it.
    const Action<bool> handler = _completionHandler;
    SuperRainbowInfoView::Present([handler] { SuperRainbowView::Present(handler); });
    _completionHandler = {};
    DialogUtil::FadeOutAndHide(this);
}

void SuperRainbowInfoView::Present(Action<> callback) {
    if (!SuperRainbowManager::IsFeatureEnabled()) {
        return;
    }
    BasicDialogViewController<SuperRainbowInfoView>::Present(
        "features/SuperRainbow/SuperRainbowInfoDialog",
        [callback](Ref<SuperRainbowInfoView> view) { view->Configure(callback); });
}

void SuperRainbowInfoView::Configure(Action<> callback) {
    CallBack = std::move(callback);
    requiredWinCountText->SetText(LocalizeCount("SUPER_RAINBOW_INFO_DIALOG:STEP_1", SuperRainbowManager::WINS_TO_UNLOCK,
                                                SuperRainbowManager::WINS_TO_UNLOCK));
    bodyFontController->SetText(LocalizeCount("SUPER_RAINBOW_INFO_DIALOG:BODY", SuperRainbowManager::WINS_TO_UNLOCK,
                                              SuperRainbowManager::WINS_TO_UNLOCK));
}

void SuperRainbowInfoView::HideDialog() {
    // The callback goes first, so the next dialog is requested before this one is hidden. Taking
    // it out of the member makes a second close harmless to the flow.
    std::exchange(CallBack, {}).InvokeIfSet();
    HideAtOnce(this);
}

DESCRIBE(SuperRainbowView) {
    FIELD(bodyFontController);
    FIELD(counterFontController);
    OPTIONAL_FIELD(slider);
    FIELD(fullChargeObject);
    HANDLER(HideDialog);
    HANDLER(OnPlayClicked);
    HANDLER(OnInfoClicked);
}

DESCRIBE(SuperRainbowInfoView) {
    FIELD(requiredWinCountText);
    FIELD(bodyFontController);
    HANDLER(HideDialog);
}

} // namespace velmora
