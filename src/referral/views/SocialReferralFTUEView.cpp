/*
 * Drives the referral tutorial from the home into the settings, with the container's visibility as
 * its running state. The popup chain disables the HUD and starts step one; a tap on the spotlight
 * opens the settings, whose SettingsOpened event brings the view back here for the information
 * dialog. Dismissing that dialog starts step three, for which the tutorial object moves beside the
 * settings view. Finish moves it home again, records the tutorial as completed and enables the
 * HUD.
 */
#include "referral/views/SocialReferralFTUEView.h"

#include "app/dialogs/SettingsViewController.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/events/Listeners.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Global.h"
#include "home/HomeCells.h"
#include "home/HomeRoom.h"
#include "hud/HUDButtons.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "referral/ReferralGates.h"
#include "referral/SocialReferralManager.h"
#include "referral/views/SocialReferralView.h"
#include "ui/behaviours/FollowRectTransformUIObject.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/DialogUnderlay.h"

namespace velmora {

namespace {

// The single instance, filled by GetSocialReferralFTUE at first use. It is empty before that, so
// the callbacks test it before they call into it.
Global<Ref<SocialReferralFTUEView>> tutorial;

bool IsActive() {
    return *tutorial && (*tutorial)->IsFTUEActive();
}

// Both ends of the tutorial must exist before it starts: ShouldShowSettingsButton covers the
// referral button that step three lights, and the HUD's settings button must be visible for step
// one. The HUD is tested for null before its button is asked for.
bool IsDue(const Ref<HUDView>& hud) {
    return ReferralGates::IsSocialReferral() && !HasCompletedTutorial(Tutorials::SocialReferral) &&
           SocialReferralManager::Instance().ShouldShowSettingsButton() && hud && hud->IsShowingHUD() &&
           hud->SettingsButton() && hud->SettingsButton()->GetGameObject()->ActiveInHierarchy() && !IsActive();
}

/// The step of the home's popup chain: the HUD is handed to the tutorial, which gives it back when it ends.
bool ShowTutorialIfNeeded() {
    const Ref<HUDView> hud = HUDView::AtHome();
    if (!IsDue(hud)) {
        return false;
    }
    const Ref<SocialReferralFTUEView> view = GetSocialReferralFTUE();
    if (!view) {
        return false;
    }
    hud->DisableHUD();
    view->ShowTutorial();
    // ShowTutorial can return without opening anything, for instance when no settings button is
    // found. The HUD was disabled just before, and Finish will not run in that case, so it is
    // enabled again here.
    if (!view->IsFTUEActive()) {
        hud->EnableHUD();
    }
    return view->IsFTUEActive();
}

void SettingsShown(const SettingsOpened& opened) {
    // Settings opened in ordinary play raise the same event and are ignored. The test also proves
    // that the instance exists before it is used.
    if (IsActive()) {
        (*tutorial)->SettingsViewReady(opened.view);
    }
}

} // namespace

Ref<SocialReferralFTUEView> GetSocialReferralFTUE() {
    if (!*tutorial) {
        const Ref<HUDView> hud = HUDView::AtHome();
        *tutorial = hud ? hud->LoadHUDPrefab<SocialReferralFTUEView>(SocialReferralFTUEView::kTemplatePath) : nullptr;
        // A failed load leaves the instance empty, so the next call tries again.
        if (!*tutorial) {
            return nullptr;
        }
        (*tutorial)->Configure(hud);
    }
    return *tutorial;
}

void SocialReferralFTUEView::Configure(const Ref<HUDView>& hud) {
    _hud = hud;
    // Remembered because step three moves this object under the settings' parent, and Finish has
    // to bring it back.
    _homeParent = GetTransform()->Parent();
    // IsFTUEActive reads this object's state, so a container left visible by the prefab would
    // count as a running tutorial.
    SetActiveIfNotNull(_container, false);
    SetActiveIfNotNull(_arrow, false);
    SetActiveIfNotNull(_tutorialTextContainer, false);
    SetActiveIfNotNull(_spotlightButtonStep1, false);
    SetActiveIfNotNull(_spotlightButtonStep3, false);
    for (const Ref<FollowRectTransformUIObject>& spotlight : {_spotlightStep1, _spotlightStep3}) {
        if (spotlight) {
            spotlight->GetGameObject()->SetActive(false);
        }
    }
}

bool SocialReferralFTUEView::IsFTUEActive() const {
    return _container && _container->ActiveSelf();
}

void SocialReferralFTUEView::ShowTutorial() {
    if (std::exchange(_inTutorial, true)) {
        return;
    }
    ShowStep1();
}

void SocialReferralFTUEView::ShowStep1() {
    if (!_container || IsFTUEActive()) {
        return;
    }
    const Ref<Button> settings = _hud ? _hud->SettingsButton() : nullptr;
    // The flag set by ShowTutorial is taken back, so a later attempt can start once the button
    // exists.
    if (!settings) {
        _inTutorial = false;
        return;
    }
    if (HomeCells* cells = HomeCells::AtHome()) {
        cells->HideAllCTA();
    }
    // From here on the tutorial counts as active. ShowTutorialIfNeeded checks this on return, and
    // SettingsShown needs it to accept the settings.
    _container->SetActive(true);
    SetActiveIfNotNull(_tutorialTextContainer, true);
    SetActiveIfNotNull(_spotlightButtonStep1, true);
    if (_spotlightStep1) {
        _spotlightStep1->SetTargetTransform(settings->GetTransform());
        _spotlightStep1->GetGameObject()->SetActive(true);
    }
}

// The spotlight button doubles as the state of step one: once hidden, a second tap does nothing
// and the settings are not opened twice. The container stays shown, since the tutorial has to
// remain active for the SettingsOpened event.
void SocialReferralFTUEView::SpotlightStep1Pressed() {
    if (!_spotlightButtonStep1 || !_spotlightButtonStep1->ActiveSelf()) {
        return;
    }
    SetActiveIfNotNull(_tutorialTextContainer, false);
    SetActiveIfNotNull(_spotlightButtonStep1, false);
    if (_spotlightStep1) {
        _spotlightStep1->GetGameObject()->SetActive(false);
    }
    // The HUD is disabled for the tutorial, so its button is pressed past its own interactable state.
    if (_hud) {
        _hud->Buttons().OnSettingsButtonPressed();
    }
}

void SocialReferralFTUEView::SettingsViewReady(const Ref<SettingsView>& settingsView) {
    // Only the first settings view is taken, so a repeated event does not open a second
    // information dialog.
    if (!settingsView || _settingsView) {
        return;
    }
    _settingsView = settingsView;
    _settingsView->SetInteractable(false);
    BasicDialogViewController<SocialReferralInfoView>::Present(
        SocialReferralView::kInfoDialogPath, [](Ref<SocialReferralInfoView> view) { view->Configure(); },
        [](Ref<SocialReferralInfoView>) {
            // Reached through the shared reference and tested again, because the player may
            // dismiss the dialog much later.
            if (*tutorial) {
                (*tutorial)->ShowStep3();
            }
        });
}

void SocialReferralFTUEView::ShowStep3() {
    if (!_settingsView) {
        return Finish();
    }
    // Undoes the lock from SettingsViewReady before the early exit below. Finish does not unlock
    // the settings, so they would otherwise stay unresponsive when the referral button is not
    // found.
    _settingsView->SetInteractable(true);
    SetActiveIfNotNull(_arrow, true);
    // Placed beside the settings view and last among its siblings, to be drawn over it.
    GetTransform()->SetParent(_settingsView->GetTransform()->Parent());
    GetTransform()->SetAsLastSibling();
    const Ref<SocialReferralSettingsButtonView> button =
        _settingsView->GetGameObject()->GetComponentInChildren<SocialReferralSettingsButtonView>();
    if (!button) {
        return Finish();
    }
    _settingsButton = button->GetTransform();
    SetActiveIfNotNull(_spotlightButtonStep3, true);
    if (_spotlightStep3) {
        _spotlightStep3->SetTargetTransform(_settingsButton);
        _spotlightStep3->GetGameObject()->SetActive(true);
    }
}

void SocialReferralFTUEView::SpotlightStep3Pressed() {
    const Ref<SocialReferralSettingsButtonView> button =
        _settingsButton ? _settingsButton->GetGameObject()->GetComponent<SocialReferralSettingsButtonView>() : nullptr;
    if (!button || !_spotlightButtonStep3 || !_spotlightButtonStep3->ActiveSelf()) {
        return;
    }
    // A local copy, because Finish clears the member and could be reached through the calls below.
    const Ref<SettingsView> settings = _settingsView;
    DialogUnderlay::HideImmediately();
    button->OnTapped();
    if (settings) {
        settings->CloseButtonPressed();
    }
    Finish();
}

void SocialReferralFTUEView::LateUpdate() {
    // The settings may close under the last step, by the back key: the spotlight would light nothing and hold the home.
    const bool lighting = _spotlightButtonStep3 && _spotlightButtonStep3->ActiveSelf();
    // The visible spotlight limits this check to step three. In step one _settingsButton is still
    // null, and without that condition the tutorial would end at once.
    if (_inTutorial && lighting && (!_settingsButton || !_settingsButton->GetGameObject()->ActiveInHierarchy())) {
        Finish();
    }
}

void SocialReferralFTUEView::Finish() {
    // Makes repeated calls harmless: closing the settings in SpotlightStep3Pressed and the check
    // in LateUpdate can both lead here, but only the first call completes the tutorial and
    // refreshes the home.
    if (!_inTutorial && !IsFTUEActive()) {
        return;
    }
    _inTutorial = false;
    SetActiveIfNotNull(_container, false);
    SetActiveIfNotNull(_arrow, false);
    SetActiveIfNotNull(_spotlightButtonStep3, false);
    if (_spotlightStep3) {
        _spotlightStep3->SetTargetTransform(nullptr);
        _spotlightStep3->GetGameObject()->SetActive(false);
    }
    _settingsView = nullptr;
    _settingsButton = nullptr;
    if (_homeParent && GetTransform()->Parent() != _homeParent) {
        GetTransform()->SetParent(_homeParent);
    }
    // Completion is recorded for a tutorial cut short as well, such as by a missing referral
    // button, and IsDue then refuses to start it again.
    UserTutorials().Complete(Tutorials::SocialReferral);
    if (_hud) {
        _hud->EnableHUD();
    }
    RefreshHome(true, true);
}

DESCRIBE(SocialReferralFTUEView) {
    FIELD(_container);
    FIELD(_arrow);
    FIELD(_tutorialTextContainer);
    FIELD(_spotlightStep1);
    FIELD(_spotlightStep3);
    FIELD(_spotlightButtonStep1);
    FIELD(_spotlightButtonStep3);
    HANDLER(SpotlightStep1Pressed);
    HANDLER(SpotlightStep3Pressed);
}

CONTRIBUTE(HomePopups, 380, "social referral tutorial",
           {.stage = HomePopups::Stage::Tutorial, .show = &ShowTutorialIfNeeded});
CONTRIBUTE(HUDTutorials, 380, "social referral", {.active = &IsActive});
// Step one presses the HUD's button without getting a view back, so this event is how the tutorial
// obtains the settings view.
LISTEN(SettingsOpened, 100, "social referral tutorial", &SettingsShown);

} // namespace velmora
