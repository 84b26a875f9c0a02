/*
 * Shows one dialog in two modes: the sweepstakes rules, or a winner's claim with a form for the
 * e-mail address. The rules mode opens only after its text has arrived, while the claim mode opens
 * at once, builds its text from the manager's claim instructions and fetches the rules in the
 * background. Both modes write into the same text label, so the converted rules and the built
 * claim are kept as strings and the header buttons swap between them. Sending an address runs
 * through one shared path, which asks for the instructions again, stores them on the current
 * record and then closes the dialog.
 */
#include "sweepstakes/views/SweepstakesRulesView.h"

#include "app/App.h"
#include "app/dialogs/ToastManager.h"
#include "config/player/AppUser.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Strings.h"
#include "engine/text/InputField.h"
#include "messages/app/AppStateMessage.h"
#include "messages/sweepstakes/SweepstakesMessages.h"
#include "services/time/TimeUtils.h"
#include "sweepstakes/SweepstakesAPI.h"
#include "sweepstakes/SweepstakesClaim.h"
#include "sweepstakes/SweepstakesManager.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr char kSubmittedHeader[] = "Claim submitted!";
constexpr char kSubmittedMessage[] = "Varlex will send you an email with additional claim information.";

// A form that lacks the field reads as an empty address, so the callers need no null check of
// their own.
std::string Trimmed(const Ref<InputField>& field) {
    return field ? std::string(Trim(field->GetText())) : std::string();
}

void NetworkError() {
    ToastManager::PresentLocalizedWarning(SweepstakesRulesView::kNetworkErrorKey);
}

} // namespace

std::string SweepstakesRulesView::ConvertHtml(std::string_view html) {
    return ConvertRulesHtml(html);
}

// The request is started through CoroutineHelper because no view exists yet to run it. Null or
// empty text ends in a toast, and no dialog opens.
void SweepstakesRulesView::PresentRules() {
    CoroutineHelper::StartCoroutine(SweepstakesAPI::GetRules([](const std::string* text) {
        if (!text || text->empty()) {
            return NetworkError();
        }
        // Copied out of the pointer and then captured by value, so the dialog's callback does not
        // depend on the response's own string.
        const std::string html = *text;
        BasicDialogViewController<SweepstakesRulesView>::Present(
            kDialogPath, [html](Ref<SweepstakesRulesView> view) { view->ConfigureRules(html); });
    }));
}

void SweepstakesRulesView::PresentClaim() {
    BasicDialogViewController<SweepstakesRulesView>::Present(
        kDialogPath, [](Ref<SweepstakesRulesView> view) { view->ConfigureClaim(); });
}

// Every claim container is switched off here, the button back to the claim included, since a
// dialog opened for the rules has no claim to return to.
void SweepstakesRulesView::ConfigureRules(const std::string& html) {
    _rules = ConvertHtml(html);
    SetTextIfNotNull(_rulesText, _rules);
    SetActiveIfNotNull(_rulesHeaderContainer, true);
    SetActiveIfNotNull(_claimHeaderContainer, false);
    SetActiveIfNotNull(_claimInfoButtonContainer, false);
    SetActiveIfNotNull(_claimEmailContainer, false);
    SetActiveIfNotNull(_claimConfirmContainer, false);
}

// Hides both forms and the way back to the claim before BuildClaim runs, because BuildClaim only
// switches on the form that applies and never hides the other.
void SweepstakesRulesView::ConfigureClaim() {
    SetActiveIfNotNull(_rulesHeaderContainer, false);
    SetActiveIfNotNull(_claimHeaderContainer, true);
    SetActiveIfNotNull(_claimInfoButtonContainer, false);
    SetActiveIfNotNull(_claimEmailContainer, false);
    SetActiveIfNotNull(_claimConfirmContainer, false);
    // The claim shows at once; the rules, which its header links to, come when they come.
    BuildClaim();
    StartCoroutine(FetchRules());
}

// Turns the callback request into something a coroutine can wait for. It only fills _rules and
// leaves the label alone, so the claim on screen is not overwritten when the text arrives.
Routine SweepstakesRulesView::FetchRules() {
    std::string rules;
    bool answered = false;
    StartCoroutine(SweepstakesAPI::GetRules([&rules, &answered](const std::string* text) {
        rules = text ? *text : std::string();
        answered = true;
    }));
    // The callback writes into locals of this coroutine, so the loop must not end before the
    // answer has come. A failed request also sets the flag, with empty text.
    while (!answered) {
        co_yield NextFrame();
    }
    _rules = ConvertHtml(rules);
}

// Chooses one of four outcomes: a loading text, the claim text alone, the text with the form to
// change the address, or the text with the form to enter it.
void SweepstakesRulesView::BuildClaim() {
    const Ptr<ClaimInstructionsMessage> claim = SweepstakesManager::ClaimInstructions();
    if (!claim) {
        // The instructions have not come yet: the claim says nothing that could mislead.
        _claim.clear();
        SetTextIfNotNull(_rulesText, Localize("SWEEPSTAKES:CLAIM_LOADING"));
        return;
    }
    const std::string supportId = App::User().State()->supportID;
    // The text is built once, with the server's time at this moment. Going to the rules and back
    // shows this same string and does not work it out again.
    _claim = BuildClaimText(*claim, supportId, _redColor, TimeUtils::ServerTimeNow());
    ShowClaim();
    // Nothing is left to enter once the claim has expired, or once an address was sent and the
    // reply to it went out. An address still without a reply passes on to the update form below.
    if (claim->expired || (!claim->submittedEmailAddress.empty() && claim->emailReplySent)) {
        return;
    }
    if (!claim->submittedEmailAddress.empty()) {
        SetActiveIfNotNull(_claimConfirmContainer, true);
        // The earlier address is filled in without running the change handler, so the button's
        // state is set by hand below. It starts enabled because the field holds an address that
        // was already submitted.
        if (_emailUpdateInputField) {
            _emailUpdateInputField->SetTextWithoutNotify(claim->submittedEmailAddress);
        }
        SetInteractableIfNotNull(_emailUpdateSubmitButton, true);
        return;
    }
    SetActiveIfNotNull(_claimEmailContainer, true);
    // The empty form starts with its button off; OnEmailValueChanged turns it on once the trimmed
    // text is a valid address.
    SetInteractableIfNotNull(_emailSubmitButton, false);
}

void SweepstakesRulesView::ShowClaim() {
    SetTextIfNotNull(_rulesText, _claim);
    SetActiveIfNotNull(_claimHeaderContainer, true);
    SetActiveIfNotNull(_rulesHeaderContainer, false);
}

void SweepstakesRulesView::OnEmailValueChanged() {
    SetInteractableIfNotNull(_emailSubmitButton, IsValidClaimEmail(Trimmed(_emailInputField)));
}

void SweepstakesRulesView::OnEmailUpdateValueChanged() {
    SetInteractableIfNotNull(_emailUpdateSubmitButton, IsValidClaimEmail(Trimmed(_emailUpdateInputField)));
}

void SweepstakesRulesView::OnSubmitTapped() {
    Submit(_emailInputField, _emailSubmitButton);
}

void SweepstakesRulesView::OnUpdateTapped() {
    Submit(_emailUpdateInputField, _emailUpdateSubmitButton);
}

// Serves both forms, each with its own field and button. It does nothing without a record, with an
// invalid address, or while the button is off; a form without a button skips only that last check.
void SweepstakesRulesView::Submit(const Ref<InputField>& field, const Ref<Button>& button) {
    const std::string email = Trimmed(field);
    const Ptr<UserSweepstakesMessage> record = SweepstakesManager::Record();
    if (!record || !IsValidClaimEmail(email) || (button && !button->IsInteractable())) {
        return;
    }
    // The button stays off while the address is out, so that it is sent once.
    SetInteractableIfNotNull(button, false);
    // The id is kept from the moment of the tap, so the answers below can be matched with the
    // record they were asked for.
    const int id = record->id;
    // Used by both requests: a failure of the send or of the reload shows the toast and gives the
    // button back for another try.
    const Action<> failed = Bind(this, [button] {
        NetworkError();
        SetInteractableIfNotNull(button, true);
    });
    SweepstakesAPI::Instance().SubmitClaimEmail(
        id, email, Bind(this, [this, id, failed](bool sent) {
            if (!sent) {
                return failed();
            }
            SweepstakesAPI::Instance().GetClaimInstructions(
                id, Bind(this, [this, id, failed](Ptr<ClaimInstructionsMessage> claim) {
                    const Ptr<UserSweepstakesMessage> current = SweepstakesManager::Record();
                    // The record may have changed while the requests were out. Instructions for
                    // record 7, for example, are not stored if record 8 is current by then.
                    if (!claim || !current || current->id != id) {
                        return failed();
                    }
                    // The fresh instructions go onto the record that is current now, before the
                    // dialog closes and the confirmation opens.
                    current->claimInstructions = claim;
                    OnCloseTapped();
                    MessageViewController::Present({.header = kSubmittedHeader, .message = kSubmittedMessage});
                }));
        }));
}

void SweepstakesRulesView::OnRulesTapped() {
    StartCoroutine(SwitchToRules());
}

// Uses the rules that ConfigureClaim fetched if they are there, and otherwise makes a fetch of its
// own and waits for it.
Routine SweepstakesRulesView::SwitchToRules() {
    if (_rules.empty()) {
        co_yield FetchRules();
    }
    if (_rules.empty()) {
        NetworkError();
    }
    SetTextIfNotNull(_rulesText, _rules);
    SetActiveIfNotNull(_rulesHeaderContainer, true);
    // Unlike ConfigureRules, this shows the button that leads back, since here there is a claim
    // behind the rules.
    SetActiveIfNotNull(_claimInfoButtonContainer, true);
    SetActiveIfNotNull(_claimHeaderContainer, false);
}

// Nothing is rebuilt: SwitchToRules left the e-mail forms as they were, so an address being typed
// is still there.
void SweepstakesRulesView::OnClaimTapped() {
    ShowClaim();
    SetActiveIfNotNull(_claimInfoButtonContainer, false);
}

void SweepstakesRulesView::OnCloseTapped() {
    // The close button, the back button and a finished submit all come here; the flag lets only
    // the first of them start the fade.
    if (std::exchange(_hiding, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(Ref<Component>(this));
}

DESCRIBE(SweepstakesRulesView) {
    // The text label is the one plain FIELD. The rest are optional, which is why the code above
    // goes through the IfNotNull setters and null checks.
    FIELD(_rulesText);
    OPTIONAL_FIELD(_rulesHeaderContainer);
    OPTIONAL_FIELD(_claimHeaderContainer);
    OPTIONAL_FIELD(_claimInfoButtonContainer);
    OPTIONAL_FIELD(_redColor);
    OPTIONAL_FIELD(_claimEmailContainer);
    OPTIONAL_FIELD(_emailInputField);
    OPTIONAL_FIELD(_emailSubmitButton);
    OPTIONAL_FIELD(_claimConfirmContainer);
    OPTIONAL_FIELD(_emailUpdateInputField);
    OPTIONAL_FIELD(_emailUpdateSubmitButton);
    HANDLER(OnRulesTapped);
    HANDLER(OnClaimTapped);
    HANDLER(OnSubmitTapped);
    HANDLER(OnUpdateTapped);
    HANDLER(OnEmailValueChanged);
    HANDLER(OnEmailUpdateValueChanged);
    HANDLER(OnCloseTapped);
}

} // namespace velmora
