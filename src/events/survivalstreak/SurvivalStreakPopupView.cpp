/*
 * Invites the player to a streak or shows the cooldown, and carries a tap on the start button
 * through to the matching view. Configure picks between the two states once, when the dialog
 * opens. StartButtonTapped checks and sends the request, and OnStarted either moves on or reports
 * the failure and leaves the dialog open for another try.
 */
#include "events/survivalstreak/SurvivalStreakPopupView.h"

#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/net/Network.h"
#include "events/survivalstreak/SurvivalStreakExtensions.h"
#include "events/survivalstreak/SurvivalStreakManager.h"
#include "events/survivalstreak/SurvivalStreakMatchingView.h"
#include "messages/events/SurvivalStreakMessages.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/DialogUnderlay.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void SurvivalStreakPopupView::Present(const Ptr<SurvivalStreakEventMessage>& event) {
    BasicDialogViewController<SurvivalStreakPopupView>::Present(
        kTemplate, [event](Ref<SurvivalStreakPopupView> view) { view->Configure(event); });
}

void SurvivalStreakPopupView::Configure(const Ptr<SurvivalStreakEventMessage>& event) {
    if (!SurvivalStreakEventMessageExtensions::IsActive(event)) {
        DialogUtil::FadeOutAndHide(this);
        return;
    }
    _event = event;
    SurvivalStreakManager& manager = SurvivalStreakManager::Instance();
    // Written when the dialog is shown, not when a streak starts, so closing it also counts as
    // having seen the intro. ShowDialogIfNeeded compares against this id.
    if (const Ptr<SurvivalStreakStateMessage> state = manager.State(); state && state->lastIntroEventId < event->id) {
        state->lastIntroEventId = event->id;
    }
    const bool cooling = manager.InCooldown();
    for (const Ref<GameObject>& container : _introContainers) {
        SetActiveIfNotNull(container, !cooling);
    }
    for (const Ref<GameObject>& container : _cooldownContainers) {
        SetActiveIfNotNull(container, cooling);
    }
    _levelsText->SetText(LocalizeCount("SURVIVAL_STREAK_POPUP:INTRO_BODY", event->Levels(), event->Levels()));
    _eventTimer->SetupCountdown(SurvivalStreakEventMessageExtensions::TimeRemaining(event));
    _cooldownTimer->SetupCountdown(manager.CooldownTimeRemaining());
    SetActiveIfNotNull(_closeButtonContainer, true);
}

void SurvivalStreakPopupView::StartButtonTapped() {
    SurvivalStreakManager& manager = SurvivalStreakManager::Instance();
    if (_starting) {
        return;
    }
    // The dialog may have been open for a while, so the event can have ended since Configure ran.
    if (!manager.CanStartStreak()) {
        DialogUtil::FadeOutAndHide(this);
        return;
    }
    if (!Network::IsReachable()) {
        MessageViewController::Present({.prefabName = kNetworkErrorDialog});
        return;
    }
    // Set before the call because StartStreak can run the callback at once with false. Set
    // afterwards, the flag would stay true and block further taps.
    _starting = true;
    manager.StartStreak(Bind(this, &SurvivalStreakPopupView::OnStarted));
}

void SurvivalStreakPopupView::OnStarted(bool started) {
    _starting = false;
    if (!started) {
        ShowStartFailure();
        return;
    }
    // The invitation and its underlay go first, so that the matching view opens on its own.
    DialogUtil::FadeOutAndHide(this);
    DialogUnderlay::HideImmediately();
    SurvivalStreakMatchingView::Present(_event);
}

void SurvivalStreakPopupView::ShowStartFailure() {
    MessageViewController::Present({
        .header = Localize("DIALOG:HEADER_FAILURE"),
        .message = Localize("GENERIC_ERROR:MESSAGE_SOMETHING_WRONG"),
        .prefabName = kNetworkErrorDialog,
        .confirmPositive = Bind(this,
                                [this] {
                                    // Checked when the player confirms the message: if a start is
                                    // still possible the invitation stays for another try,
                                    // otherwise it closes too.
                                    if (!SurvivalStreakManager::Instance().CanStartStreak()) {
                                        DialogUtil::FadeOutAndHide(this);
                                    }
                                }),
    });
}

void SurvivalStreakPopupView::CloseButtonTapped() {
    DialogUtil::FadeOutAndHide(this);
}

DESCRIBE(SurvivalStreakPopupView) {
    FIELD(_closeButtonContainer);
    FIELD(_introContainers);
    FIELD(_cooldownContainers);
    FIELD(_levelsText);
    FIELD(_eventTimer);
    FIELD(_cooldownTimer);
    HANDLER(StartButtonTapped);
    HANDLER(CloseButtonTapped);
}

} // namespace velmora
