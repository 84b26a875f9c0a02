/*
 * Runs the account transfer dialog, in which SetActiveView shows one of four pages and calls its
 * OnEnter. The pages find the dialog among their parents and use it to move on or back. The
 * old-device and deletion pages request a code, show it with the time left and request another
 * when it runs out, while the new-device page sends a code that the player types. Backend answers
 * arrive through callbacks. A transfer noticed by either device's page ends in OfferRestartOnce,
 * whose shared flag lets the restart dialog be shown once.
 */
#include "hud/transfer/TransferAccountDialog.h"

#include "app/backend/Tracker.h"
#include "app/control/AppController.h"
#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/routines/CoroutineHelper.h"
#include "engine/core/Global.h"
#include "engine/text/InputField.h"
#include "engine/text/Text.h"
#include "services/time/TimeUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/text/fonts/FontController.h"

#include <charconv>

namespace velmora {

namespace {

constexpr char kUnknownErrorKey[] = "TRANSFER_ACCOUNT:UNKNOWN_ERROR";
/// Typed numbers longer than this that do not match are shown as wrong.
constexpr int kDigitsBeforeError = 3;
constexpr int kSecondsInMinute = 60;

/// Whether one watch of the old device has seen its account taken.
struct TransferWatch : Object {
    bool transferred = false;
};

/// A transfer is offered one restart a run, however many watches see it.
struct RestartOffer {
    bool offered = false;
};
Global<RestartOffer> restartOffer;

void OfferRestartOnce() {
    // The exchange sets the flag and returns its former value: the first call sees false and shows
    // the dialog, later ones see true and do nothing. The flag is set before the dialog is shown,
    // so a call made meanwhile is turned away too.
    if (!std::exchange(restartOffer->offered, true)) {
        AppController::ShowRestartAppDialog();
    }
}

std::string WithoutSpaces(std::string text) {
    // Works on its own copy and removes only the space character. "BCDF HJKL" becomes "BCDFHJKL",
    // so length checks on the result count letters, not grouping.
    std::erase(text, ' ');
    return text;
}

void SetFieldColor(const Ref<InputField>& field, Color color) {
    if (const Ref<Text> text = field ? field->TextComponent() : nullptr) {
        text->SetColor(color);
    }
}

} // namespace

void TransferAccountDialog::CreateAndShow() {
    BasicDialogViewController<TransferAccountDialog>::Present(kPrefabName);
}

void TransferAccountDialog::Start() {
    // CreateAndShow passes nothing but the prefab name, so the first page is chosen here.
    GoToIntroView();
}

std::string TransferAccountDialog::FormatCode(const std::string& code) {
    if (std::ssize(code) != kCodeLength) {
        return code;
    }
    // "BCDFHJKLMNPQ" becomes "BCDF HJKL MNPQ". The spaces are for reading only: the new-device
    // page accepts them and strips them before sending.
    return Concat(code.substr(0, 4), " ", code.substr(4, 4), " ", code.substr(8, 4));
}

std::string TransferAccountDialog::RemainingTimeText(int64_t secondsLeft) {
    if (secondsLeft < 1) {
        return "-";
    }
    // Seconds are padded to two digits: 65 gives 65 / 60 = 1 and 65 % 60 = 5, so "1:05". There are
    // no hours, so 3600 reads "60:00".
    return Format("{0}:{1:00}", secondsLeft / kSecondsInMinute, secondsLeft % kSecondsInMinute);
}

void TransferAccountDialog::SetActiveView(const Ref<ITransferAccountView>& view) {
    for (const Ref<Component>& page :
         std::initializer_list<Ref<Component>>{_introView, _newDeviceView, _oldDeviceView, _deleteAccountView}) {
        // The pages are held as components and view as an interface, so each page is converted
        // before the comparison. A null view matches none of them and switches them all off.
        SetObjectActiveIfNotNull(page, page && page.As<ITransferAccountView>() == view);
    }
    // Recorded before OnEnter: if a page moved on to another from its OnEnter, a later assignment
    // would overwrite the newer page with the older one.
    _activeView = view;
    if (view) {
        view->OnEnter();
    }
}

void TransferAccountDialog::GoToIntroView() {
    SetActiveView(_introView.As<ITransferAccountView>());
}

void TransferAccountDialog::GoToNewDeviceView() {
    SetActiveView(_newDeviceView.As<ITransferAccountView>());
}

void TransferAccountDialog::GoToOldDeviceView() {
    SetActiveView(_oldDeviceView.As<ITransferAccountView>());
}

void TransferAccountDialog::GoToDeleteAccountView() {
    SetActiveView(_deleteAccountView.As<ITransferAccountView>());
}

void TransferAccountDialog::BackButtonTapped() {
    if (_activeView) {
        _activeView->OnBack();
    }
}

void TransferAccountDialog::SetBackButtonShown(bool shown) {
    SetActiveIfNotNull(_backButton, shown);
}

// The way back from a page is the intro page, unless the page overrides this; the intro page does
// so with an empty body, having nothing behind it.
void TransferAccountPage::OnBack() {
    if (const Ref<TransferAccountDialog> dialog = Dialog()) {
        dialog->GoToIntroView();
    }
}

void TransferAccountIntroView::OnEnter() {
    if (const Ref<TransferAccountDialog> dialog = Dialog()) {
        // The dialog keeps the button's state across pages, so each page sets it on entering:
        // hidden here, shown on the other three.
        dialog->SetBackButtonShown(false);
    }
    SetActiveIfNotNull(_restorePurchaseContainer, false);
}

void TransferAccountIntroView::OldDeviceButtonTapped() {
    Dialog()->GoToOldDeviceView();
}

void TransferAccountIntroView::NewDeviceButtonTapped() {
    Dialog()->GoToNewDeviceView();
}

void TransferAccountIntroView::DeleteAccountButtonTapped() {
    Dialog()->GoToDeleteAccountView();
}

void TransferAccountCodePage::ShowOnly(const Ref<GameObject>& shown) {
    // Panels are told apart by identity, so a null argument, or an object that is none of the
    // three, hides them all.
    for (const Ref<GameObject>& panel : {_onlineContainer, _loadingContainer, _offlineContainer}) {
        SetActiveIfNotNull(panel, panel == shown);
    }
}

void TransferAccountCodePage::ShowOfflineSoon() {
    // _renewal is the one slot for both the wait before the offline panel and the wait before the
    // next code. The old wait is stopped first, or it would still fire and replace what the page
    // shows by then.
    _renewal.Stop();
    _renewal = StartCoroutine(CoroutineHelper::DoAfterDelayCoroutine(
        TransferAccountOldDeviceView::kOfflineDelay, Bind(this, [this] { ShowOnly(_offlineContainer); })));
}

void TransferAccountCodePage::ShowCode(const std::string& code, int secondsRemaining) {
    ShowOnly(_onlineContainer);
    SetTextIfNotNull(_codeText, code);
    // Keeps the moment of expiry, not a running count, so uneven frames cause no drift. With 300
    // seconds received at time 1000 this is 1300, and at 1175 Update finds 125 left and shows
    // "2:05".
    _expirationTime = TimeUtils::Now() + secondsRemaining;
}

void TransferAccountCodePage::RenewAfter(int secondsRemaining, Action<> renew) {
    _renewal.Stop();
    _renewal = StartCoroutine(CoroutineHelper::DoAfterDelayCoroutine(static_cast<float>(secondsRemaining), renew));
}

void TransferAccountCodePage::Update() {
    // Runs whichever panel is up. Before the first code _expirationTime is 0, which leaves less
    // than a second and shows "-".
    SetTextIfNotNull(_remainingTimeText, TransferAccountDialog::RemainingTimeText(_expirationTime - TimeUtils::Now()));
}

void TransferAccountOldDeviceView::OnEnter() {
    if (const Ref<TransferAccountDialog> dialog = Dialog()) {
        dialog->SetBackButtonShown(true);
    }
    UpdateCode();
}

void TransferAccountOldDeviceView::UpdateCode() {
    // Entering the page again requests a code at once, so a renewal still waiting from the last
    // visit must not follow with a second request.
    _renewal.Stop();
    ShowOnly(_loadingContainer);
    Tracker::Instance().GetTransferCode(Bind(this, &TransferAccountOldDeviceView::CodeArrived));
}

void TransferAccountOldDeviceView::CodeArrived(std::string code, int secondsRemaining) {
    // An empty code means that none was given. The loading panel stays up for kOfflineDelay before
    // the offline one replaces it, and this branch schedules no further request.
    if (code.empty()) {
        _renewal = StartCoroutine(
            CoroutineHelper::DoAfterDelayCoroutine(kOfflineDelay, Bind(this, [this] { ShowOnly(_offlineContainer); })));
        return;
    }
    ShowOnly(_onlineContainer);
    SetTextIfNotNull(_codeText, TransferAccountDialog::FormatCode(code));
    _expirationTime = TimeUtils::Now() + secondsRemaining;
    // The watch is a static routine kept apart from _renewal, so stopping the renewal does not end
    // it. Each new code starts a watch of its own, for that code's lifetime.
    CoroutineHelper::StartCoroutine(PollForAccountTransfer(secondsRemaining));
    _renewal = StartCoroutine(CoroutineHelper::DoAfterDelayCoroutine(
        static_cast<float>(secondsRemaining), Bind(this, &TransferAccountOldDeviceView::UpdateCode)));
}

Routine TransferAccountOldDeviceView::PollForAccountTransfer(int secondsRemaining) {
    // Shared with the callbacks, which capture it, so an answer that comes after the loop has
    // ended still finds a valid flag.
    const auto watch = New<TransferWatch>();
    // With 25 seconds, left goes 25, 15, 5, so polls are sent after about 10, 20 and 30 seconds.
    // The last falls after the expiry and so can still notice a transfer made in the code's final
    // seconds. A count of 0 or less sends none.
    for (int left = secondsRemaining; left > 0 && !watch->transferred; left -= static_cast<int>(kPollSeconds)) {
        co_yield WaitForSeconds(kPollSeconds);
        // The loop does not wait for the answer, so several polls can be under way together; the
        // exchange lets only the first yes of this watch through.
        Tracker::Instance().PollForAccountTransfer(BindOwning(watch, [watch](bool taken) {
            if (taken && !std::exchange(watch->transferred, true)) {
                OfferRestartOnce();
            }
        }));
    }
}

void TransferAccountNewDeviceView::Awake() {
    if (_inputField) {
        _inputField->onValidateInput = &TransferAccountNewDeviceView::ValidateInput;
    }
    SetActiveIfNotNull(_normalContainer, true);
    SetActiveIfNotNull(_submitContainer, false);
    SetActiveIfNotNull(_errorContainer, false);
}

char32_t TransferAccountNewDeviceView::ValidateInput(const std::string& text, int /*position*/, char32_t character) {
    // Lower case is accepted and turned into upper case: 'd' - 'a' + 'A' is 'D'. Other characters
    // pass through unchanged and are judged below.
    const char32_t upper = character >= U'a' && character <= U'z' ? character - U'a' + U'A' : character;
    // The range is tested before the cast, which would cut a wider character down to its low byte:
    // U+0142 would become 0x42, a 'B', and pass as a code letter.
    const bool isLetter =
        upper < 0x80 && TransferAccountDialog::kCodeLetters.find(static_cast<char>(upper)) != std::string_view::npos;
    // text is what the field holds before this character. With 11 letters in it, 11 > 11 is false
    // and a twelfth is accepted; with 12, everything is refused, spaces included. Vowels, G and
    // digits are refused at any length.
    if (std::ssize(WithoutSpaces(text)) > TransferAccountDialog::kCodeLength - 1 || (!isLetter && upper != U' ')) {
        return 0;
    }
    return upper;
}

void TransferAccountNewDeviceView::OnEnter() {
    if (const Ref<TransferAccountDialog> dialog = Dialog()) {
        dialog->SetBackButtonShown(true);
    }
    SetCodeErrorColor(false);
}

std::string TransferAccountNewDeviceView::UserInputCode() const {
    return _inputField ? WithoutSpaces(_inputField->GetText()) : "";
}

void TransferAccountNewDeviceView::SetCodeErrorColor(bool error) {
    SetFieldColor(_inputField, error ? _errorColor : _validColor);
}

void TransferAccountNewDeviceView::InputChanged() {
    SetActiveIfNotNull(_errorContainer, false);
    SetCodeErrorColor(false);
    // Spaces don't count, so a code typed in groups is complete at its twelfth letter. Submit and
    // normal containers are then switched as opposites.
    const bool complete = std::ssize(UserInputCode()) == TransferAccountDialog::kCodeLength;
    SetActiveIfNotNull(_submitContainer, complete);
    SetActiveIfNotNull(_normalContainer, !complete);
    // Tests the raw text, not UserInputCode, so a single typed space already hides the
    // placeholder.
    SetActiveIfNotNull(_placeholderTextObject, !_inputField || _inputField->GetText().empty());
}

void TransferAccountNewDeviceView::AcceptInputTapped() {
    SetActiveIfNotNull(_errorContainer, false);
    // Hidden before the request goes out, so that a second tap cannot send the same code again.
    // The next edit that leaves a complete code brings it back.
    SetActiveIfNotNull(_submitContainer, false);
    SetActiveIfNotNull(_normalContainer, true);
    Tracker::Instance().TransferAccount(UserInputCode(), true,
                                        Bind(this, &TransferAccountNewDeviceView::UpdateErrorMessage));
}

void TransferAccountNewDeviceView::UpdateErrorMessage(bool success, const std::string& errorMessage) {
    SetActiveIfNotNull(_errorContainer, !success);
    // Hidden on either outcome: a failure puts the error container in its place, and a success
    // leads to the restart offer.
    SetActiveIfNotNull(_normalContainer, false);
    if (success) {
        OfferRestartOnce();
        return;
    }
    // The backend's message serves as the localization key and also as its own backup text; an
    // empty one is replaced by the general error key.
    const std::string key = errorMessage.empty() ? kUnknownErrorKey : errorMessage;
    SetTextIfNotNull(_errorMesssageLabel, LocalizationManager::Instance().GetStringWithBackup(key, key, false));
    SetCodeErrorColor(true);
}

void TransferAccountDeleteAccountView::Awake() {
    SetActiveIfNotNull(_submitContainer, false);
}

void TransferAccountDeleteAccountView::OnEnter() {
    if (const Ref<TransferAccountDialog> dialog = Dialog()) {
        dialog->SetBackButtonShown(true);
    }
    SetCodeErrorColor(false);
    UpdateCode();
    if (_inputField) {
        // A number typed on an earlier visit answered a code that is now being replaced.
        _inputField->SetText("");
    }
}

void TransferAccountDeleteAccountView::UpdateCode() {
    _renewal.Stop();
    ShowOnly(_loadingContainer);
    Tracker::Instance().GetDeletionCode(Bind(this, [this](int code, int secondsRemaining) {
        // 0 stands for "no number" throughout this page: here, in _deletionCode before the first
        // answer, and in UserInputCode for text that isn't a number.
        if (code == 0) {
            return ShowOfflineSoon();
        }
        CodeArrived(code, secondsRemaining);
    }));
}

void TransferAccountDeleteAccountView::CodeArrived(int code, int secondsRemaining) {
    // Padded to at least four digits, so 42 is shown as "0042". The typed text is compared as a
    // number, so "0042" and "42" both match.
    ShowCode(Format("{0:0000}", code), secondsRemaining);
    _deletionCode = code;
    RenewAfter(secondsRemaining, Bind(this, &TransferAccountDeleteAccountView::UpdateCode));
}

int TransferAccountDeleteAccountView::UserInputCode() const {
    const std::string text = _inputField ? _inputField->GetText() : "";
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12a" stops at the 'a' and gives 0. Empty text, a leading
    // space and a value too large for int give 0 as well.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void TransferAccountDeleteAccountView::SetCodeErrorColor(bool error) {
    SetFieldColor(_inputField, error ? _errorColor : _validColor);
}

void TransferAccountDeleteAccountView::InputChanged() {
    const std::string text = _inputField ? _inputField->GetText() : "";
    // Without the test for 0, an empty field would read as 0 and match while no code has arrived
    // yet.
    const bool matched = _deletionCode != 0 && UserInputCode() == _deletionCode;
    // Red waits for a fourth character: against 1234, "12" keeps the normal colour while "1243"
    // turns red.
    SetCodeErrorColor(!matched && std::ssize(text) > kDigitsBeforeError);
    SetActiveIfNotNull(_submitContainer, matched);
    SetActiveIfNotNull(_placeholderTextObject, text.empty());
}

void TransferAccountDeleteAccountView::AcceptInputTapped() {
    SetActiveIfNotNull(_submitContainer, false);
    Tracker::Instance().ConfirmDeletion(UserInputCode(), Bind(this, [this](int code, int secondsRemaining) {
                                            // The answer carries a number and a lifetime, handled
                                            // like any new code: it replaces the one shown and
                                            // restarts the renewal. The field is then emptied,
                                            // since its text belongs to the former number.
                                            CodeArrived(code, secondsRemaining);
                                            if (_inputField) {
                                                _inputField->SetText("");
                                            }
                                        }));
}

DESCRIBE(TransferAccountDialog) {
    FIELD(_backButton);
    FIELD(_introView);
    FIELD(_newDeviceView);
    FIELD(_oldDeviceView);
    FIELD(_deleteAccountView);
    HANDLER(BackButtonTapped);
}

DESCRIBE(TransferAccountPage) {}

DESCRIBE(TransferAccountIntroView) {
    OPTIONAL_FIELD(_restorePurchaseContainer);
    HANDLER(OldDeviceButtonTapped);
    HANDLER(NewDeviceButtonTapped);
    HANDLER(DeleteAccountButtonTapped);
}

// The panels and texts common to both code pages are described here, so the old-device page adds
// nothing and the deletion page lists only its input parts.
DESCRIBE(TransferAccountCodePage) {
    FIELD(_onlineContainer);
    FIELD(_loadingContainer);
    FIELD(_offlineContainer);
    FIELD(_codeText);
    FIELD(_remainingTimeText);
}

DESCRIBE(TransferAccountOldDeviceView) {}

// ValidateInput is not listed as a handler because Awake assigns it to the field directly.
DESCRIBE(TransferAccountNewDeviceView) {
    FIELD(_inputField);
    FIELD(_normalContainer);
    FIELD(_submitContainer);
    FIELD(_errorContainer);
    FIELD(_errorMesssageLabel);
    OPTIONAL_FIELD(_placeholderTextObject);
    OPTIONAL_FIELD(_validColor);
    OPTIONAL_FIELD(_errorColor);
    HANDLER(InputChanged);
    HANDLER(AcceptInputTapped);
}

DESCRIBE(TransferAccountDeleteAccountView) {
    FIELD(_inputField);
    FIELD(_submitContainer);
    OPTIONAL_FIELD(_placeholderTextObject);
    OPTIONAL_FIELD(_validColor);
    OPTIONAL_FIELD(_errorColor);
    HANDLER(InputChanged);
    HANDLER(AcceptInputTapped);
}

} // namespace velmora
