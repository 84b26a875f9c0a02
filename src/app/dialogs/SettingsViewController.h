#pragma once

#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

class Toggle;

/// The settings dialog: the switches, and the way to the profile, the language, the account transfer and the game
/// network. The rooms are not drawn while it is up.
class SettingsViewController : public PresentedViewController {
public:
    SettingsViewController() : PresentedViewController("app/Dialogs/SettingsDialog") {}

    void Present();
    /// Called once the dialog has closed.
    void SetOnClosed(Action<> closed) { _onClosed = std::move(closed); }

    static bool IsSoundEffectsOn();
    static bool IsMusicSoundOn();
    static bool IsHintsOn();
    static bool IsChatBadWordFilterOn();
    static bool IsHapticsOn();
    static bool CanShowSocialGameNetwork();
    static bool CanShowProfileButton();
    static bool CanShowTransferButton();

    static void SetSoundEffects(bool on);
    static void SetMusicSound(bool on);
    static void SetHints(bool on);
    static void SetChatBadWordFilter(bool on);
    static void SetHapticsEffects(bool on);
    static void OpenProfile();
    static void ChooseLanguage();
    static void TransferAccount();
    static void OpenSocialGameNetwork();

private:
    void Configure(const Ref<GameObject>& root) override;
    void OnDismissed() override;
    void OnFailed() override { detail::ReportMissingView(false, _prefabName); }

    Action<> _onClosed;
};

class SettingsView : public Component {
    DESCRIBED(SettingsView, Component)
public:
    void Configure();
    void SetSoundEffects(bool on) { SettingsViewController::SetSoundEffects(on); }
    void SetMusicSound(bool on) { SettingsViewController::SetMusicSound(on); }
    void SetHints(bool on) { SettingsViewController::SetHints(on); }
    void SetChatBadWordFilter(bool on) { SettingsViewController::SetChatBadWordFilter(on); }
    void SetHapticsEffects(bool on) { SettingsViewController::SetHapticsEffects(on); }
    void OpenProfile() { SettingsViewController::OpenProfile(); }
    void ChooseLanguage() { SettingsViewController::ChooseLanguage(); }
    void TransferAccount() { SettingsViewController::TransferAccount(); }
    void OpenSocialGameNetwork() { SettingsViewController::OpenSocialGameNetwork(); }

private:
    Ref<Toggle> _soundToggle;
    Ref<Toggle> _musicToggle;
    Ref<Toggle> _hintsToggle;
    Ref<Toggle> _chatFilterToggle;
    Ref<Toggle> _hapticsToggle;
    Ref<GameObject> _profileButton;
    Ref<GameObject> _transferButton;
    Ref<GameObject> _gameNetworkButton;
};

} // namespace velmora
