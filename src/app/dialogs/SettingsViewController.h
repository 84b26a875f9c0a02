#pragma once

#include "ui/back/AndroidBackButtonManager.h"
#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

class CanvasGroup;
class SocialMediaButtonView;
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
    /// The device can offer haptics and the experiment allows them.
    static bool CanShowHaptics();
    /// The filter is for a team's chat: a player in no team has no chat to filter.
    static bool CanShowChatFilter();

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

/// The settings dialog's view: every control passes through to the controller, which saves the setting at once.
class SettingsView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(SettingsView, Component)
public:
    void Configure(const Ptr<SettingsViewController>& inputController);
    void SoundsToggled(bool enable) { SettingsViewController::SetSoundEffects(enable); }
    void HapticsToggled(bool enable) { SettingsViewController::SetHapticsEffects(enable); }
    void MusicToggled(bool enable) { SettingsViewController::SetMusicSound(enable); }
    void HintsToggled(bool enable) { SettingsViewController::SetHints(enable); }
    void BwfToggled(bool enable) { SettingsViewController::SetChatBadWordFilter(enable); }
    void ProfileButtonPressed() { SettingsViewController::OpenProfile(); }
    void LanguageButtonPressed() { SettingsViewController::ChooseLanguage(); }
    void TransferButtonPressed() { SettingsViewController::TransferAccount(); }
    void SocialGameNetworkButtonPressed() { SettingsViewController::OpenSocialGameNetwork(); }
    void CloseButtonPressed();
    void Invoke() override { CloseButtonPressed(); }
    /// Blocks or allows every control, for a tutorial that points at one of them.
    void SetInteractable(bool interactable);
    /// A social link has been used: its button and an empty panel go.
    void OnButtonPressed();

private:
    Ref<GameObject> _socialGameNetworkButton;
    Ref<GameObject> _profileButton;
    Ref<GameObject> _languageButton;
    Ref<CanvasGroup> _contentCanvasGroup;
    Ref<Toggle> _soundsToggle;
    Ref<Toggle> _hapticsToggle;
    Ref<Toggle> _musicToggle;
    Ref<Toggle> _hintsToggle;
    Ref<Toggle> _bwfToggle;
    Ref<GameObject> _hapticsContainer;
    Ref<GameObject> _chatFilterContainer;
    std::vector<Ref<GameObject>> _socialMediaContainers;
    Ref<SocialMediaButtonView> _facebookButton;
    Ref<SocialMediaButtonView> _instagramButton;
    Ptr<SettingsViewController> _controller;
};

/// The settings dialog has opened and is configured, so that a tutorial waiting for it can take it over.
struct SettingsOpened {
    Ref<SettingsView> view;
};

} // namespace velmora
