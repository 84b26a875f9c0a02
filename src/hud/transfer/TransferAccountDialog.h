#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Button;
class FontController;
class InputField;

/// One page of the account transfer dialog.
class ITransferAccountView : public Interface {
public:
    /// The page has just become the one shown.
    virtual void OnEnter() = 0;
    /// The dialog's back button was tapped on it.
    virtual void OnBack() = 0;
};

class TransferAccountDeleteAccountView;
class TransferAccountIntroView;
class TransferAccountNewDeviceView;
class TransferAccountOldDeviceView;

/// Moves the account to another device with a code, or asks for its deletion: four pages in one dialog, each over the
/// backend client's account calls. It opens on the intro page.
class TransferAccountDialog : public Component {
    DESCRIBED(TransferAccountDialog, Component)
public:
    static constexpr char kPrefabName[] = "app/Dialogs/TransferAccountDialog";
    /// The twenty letters of a transfer code: the consonants but G.
    static constexpr std::string_view kCodeLetters = "BCDFHJKLMNPQRSTVWXYZ";
    static constexpr int kCodeLength = 12;

    /// Queued like every dialog; the queue's controller shows it and takes it off again.
    static void CreateAndShow();

    void SetActiveView(const Ref<ITransferAccountView>& view);
    const Ref<ITransferAccountView>& ActiveView() const { return _activeView; }
    void GoToIntroView();
    void GoToNewDeviceView();
    void GoToOldDeviceView();
    void GoToDeleteAccountView();
    void BackButtonTapped();
    void SetBackButtonShown(bool shown);

    /// A code of twelve letters in three groups of four; any other as it came.
    static std::string FormatCode(const std::string& code);
    /// "m:ss" for the time left, or "-" below a second.
    static std::string RemainingTimeText(int64_t secondsLeft);

private:
    void Start() override;

    Ref<GameObject> _backButton;
    Ref<TransferAccountIntroView> _introView;
    Ref<TransferAccountNewDeviceView> _newDeviceView;
    Ref<TransferAccountOldDeviceView> _oldDeviceView;
    Ref<TransferAccountDeleteAccountView> _deleteAccountView;
    Ref<ITransferAccountView> _activeView;
};

/// A page that finds its dialog among its parents.
class TransferAccountPage : public Component, public ITransferAccountView {
    DESCRIBED(TransferAccountPage, Component)
public:
    Ref<TransferAccountDialog> Dialog() const { return GetComponentInParent<TransferAccountDialog>(); }
    void OnBack() override;
};

/// The three ways in: this device's code for another, a code from another device, or deleting the account.
class TransferAccountIntroView : public TransferAccountPage {
    DESCRIBED(TransferAccountIntroView, TransferAccountPage)
public:
    void OnEnter() override;
    void OnBack() override {}
    void OldDeviceButtonTapped();
    void NewDeviceButtonTapped();
    void DeleteAccountButtonTapped();

private:
    Ref<GameObject> _restorePurchaseContainer;
};

/// A page that shows a code from the server, with the time it has left, once the server has answered.
class TransferAccountCodePage : public TransferAccountPage {
    DESCRIBED(TransferAccountCodePage, TransferAccountPage)
protected:
    /// Shows one of the panels of waiting, of the code and of being offline.
    void ShowOnly(const Ref<GameObject>& shown);
    /// The offline panel a moment after a refusal, so that a quick answer does not flicker.
    void ShowOfflineSoon();
    void ShowCode(const std::string& code, int secondsRemaining);
    /// Asks again for a code once this one has run out.
    void RenewAfter(int secondsRemaining, Action<> renew);

    Ref<GameObject> _onlineContainer;
    Ref<GameObject> _loadingContainer;
    Ref<GameObject> _offlineContainer;
    Ref<FontController> _codeText;
    Ref<FontController> _remainingTimeText;
    int64_t _expirationTime = 0;
    Routine _renewal;

private:
    void Update() override;
};

/// Shows this device's transfer code, renews it when it expires, and watches for the account being taken.
class TransferAccountOldDeviceView : public TransferAccountCodePage {
    DESCRIBED(TransferAccountOldDeviceView, TransferAccountCodePage)
public:
    static constexpr float kPollSeconds = 10;
    static constexpr float kOfflineDelay = 1;

    void OnEnter() override;
    void UpdateCode();
    /// Asks every ten seconds, for as long as the code lives, whether another device has taken the account; the first
    /// yes offers the restart, and the watch ends.
    static Routine PollForAccountTransfer(int secondsRemaining);

private:
    void CodeArrived(std::string code, int secondsRemaining);
};

/// Takes the code of another device and moves that device's account here.
class TransferAccountNewDeviceView : public TransferAccountPage {
    DESCRIBED(TransferAccountNewDeviceView, TransferAccountPage)
public:
    /// A letter of the code or a space, upper-cased, while fewer than twelve letters are typed; 0 refuses it.
    static char32_t ValidateInput(const std::string& text, int position, char32_t character);

    void OnEnter() override;
    void InputChanged();
    void AcceptInputTapped();
    std::string UserInputCode() const;
    void SetCodeErrorColor(bool error);
    void UpdateErrorMessage(bool success, const std::string& errorMessage);

private:
    void Awake() override;

    Ref<InputField> _inputField;
    Ref<GameObject> _normalContainer;
    Ref<GameObject> _submitContainer;
    Ref<GameObject> _errorContainer;
    Ref<FontController> _errorMesssageLabel;
    Ref<GameObject> _placeholderTextObject;
    Color _validColor = Color::FromBytes(74, 37, 69);
    Color _errorColor = Color::FromBytes(216, 64, 47);
};

/// Shows a number from the server that the player types back to ask for the account's deletion.
class TransferAccountDeleteAccountView : public TransferAccountCodePage {
    DESCRIBED(TransferAccountDeleteAccountView, TransferAccountCodePage)
public:
    void OnEnter() override;
    void UpdateCode();
    void InputChanged();
    void AcceptInputTapped();
    /// The typed number; 0 when it is none.
    int UserInputCode() const;
    void SetCodeErrorColor(bool error);
    int DeletionCode() const { return _deletionCode; }

private:
    void Awake() override;
    void CodeArrived(int code, int secondsRemaining);

    Ref<InputField> _inputField;
    Ref<GameObject> _submitContainer;
    Ref<GameObject> _placeholderTextObject;
    Color _validColor = Color::FromBytes(74, 37, 69);
    Color _errorColor = Color::FromBytes(216, 64, 47);
    int _deletionCode = 0;
};

} // namespace velmora
