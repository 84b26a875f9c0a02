#include "app/dialogs/SettingsViewController.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/bridges/SocialGameNetworkManager.h"
#include "app/dialogs/ChooseLanguageView.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "engine/canvas/widgets/Toggle.h"
#include "hud/transfer/TransferAccountDialog.h"
#include "messages/profile/ProfileMessages.h"
#include "profile/ProfileManager.h"
#include "profile/UpdateProfileView.h"
#include "render/pipeline/CoreRenderer.h"
#include "services/audio/AudioController.h"
#include "services/device/DeviceUtils.h"

namespace velmora {

namespace {

bool IsProfileNameSet() {
    const Ptr<ProfileMessage> profile = ProfileManager::Instance().Profile();
    return profile && profile->isNameSet;
}

bool ShowsProfileOfItsOwn() {
    return App::Config().GetPortraitMode() > PortraitMode::V2_7;
}

} // namespace

void SettingsViewController::Present() {
    Log::Info("SettingsViewController.Present()");
    ViewPresentationManager::Instance().Push(ShowStep());
}

void SettingsViewController::Configure(const Ref<GameObject>& root) {
    root->GetComponent<SettingsView>()->Configure();
    WireBackButton(root, nullptr);
    // TODO(referral): hand the view to the HUD's social-referral tutorial while that runs.
    CoreRenderer::SetPaused(true);
}

void SettingsViewController::OnDismissed() {
    CoreRenderer::SetPaused(false);
    if (_onClosed) {
        _onClosed();
    }
}

bool SettingsViewController::IsSoundEffectsOn() {
    return App::User().SoundEnabled();
}

bool SettingsViewController::IsMusicSoundOn() {
    return App::User().MusicEnabled();
}

bool SettingsViewController::IsHintsOn() {
    return App::User().HintsEnabled();
}

bool SettingsViewController::IsChatBadWordFilterOn() {
    return App::User().ChatBadWordFilterEnabled();
}

bool SettingsViewController::IsHapticsOn() {
    return App::User().HapticsEnabled();
}

bool SettingsViewController::CanShowSocialGameNetwork() {
    return SocialGameNetworkManager::IsAuthenticated();
}

bool SettingsViewController::CanShowProfileButton() {
    if (!UpdateProfileView::IsAvailable()) {
        return false;
    }
    if (ShowsProfileOfItsOwn()) {
        return true;
    }
    // TODO(home): false while the episode list shows the profile itself.
    return App::Config().IsLeaderboard() || IsProfileNameSet();
}

bool SettingsViewController::CanShowTransferButton() {
    return true;
}

void SettingsViewController::SetSoundEffects(bool on) {
    App::User().SetSoundEnabled(on);
    AudioController::Instance().SetMasterVolumeSFX(on ? 1 : 0);
}

void SettingsViewController::SetMusicSound(bool on) {
    App::User().SetMusicEnabled(on);
    AudioController::Instance().SetMasterVolumeMusic(on ? 1 : 0);
}

void SettingsViewController::SetHints(bool on) {
    App::User().SetHintsEnabled(on);
}

void SettingsViewController::SetChatBadWordFilter(bool on) {
    App::User().SetChatBadWordFilterEnabled(on);
}

void SettingsViewController::SetHapticsEffects(bool on) {
    App::User().SetHapticsEnabled(on);
    DeviceUtils& device = DeviceUtils::Instance();
    Tracker::Instance().AddClientEvent("haptics_toggled", AppConfig::VERSION(), on ? "1" : "0",
                                       device.SupportsHaptics(), device.SupportsHapticsAmplitudeControl(),
                                       Experiment780_RichHaptics::Enabled());
}

void SettingsViewController::OpenProfile() {
    // TODO(profile): with a profile of its own and a name, ProfileView::Present of the player's own profile.
    UpdateProfileView::Present({});
}

void SettingsViewController::ChooseLanguage() {
    ChooseLanguageView::Present();
}

void SettingsViewController::TransferAccount() {
    TransferAccountDialog::CreateAndShow();
}

void SettingsViewController::OpenSocialGameNetwork() {
    SocialGameNetworkManager::ShowDashboard();
}

void SettingsView::Configure() {
    _soundToggle->SetIsOnWithoutNotify(SettingsViewController::IsSoundEffectsOn());
    _musicToggle->SetIsOnWithoutNotify(SettingsViewController::IsMusicSoundOn());
    _hintsToggle->SetIsOnWithoutNotify(SettingsViewController::IsHintsOn());
    _chatFilterToggle->SetIsOnWithoutNotify(SettingsViewController::IsChatBadWordFilterOn());
    _hapticsToggle->SetIsOnWithoutNotify(SettingsViewController::IsHapticsOn());
    _profileButton->SetActive(SettingsViewController::CanShowProfileButton());
    _transferButton->SetActive(SettingsViewController::CanShowTransferButton());
    _gameNetworkButton->SetActive(SettingsViewController::CanShowSocialGameNetwork());
    // Their rows take no room in the dialog when none of them is offered.
    if (GameObject* rows = _profileButton->ParentObject()) {
        rows->SetActive(_profileButton->ActiveSelf() || _transferButton->ActiveSelf() ||
                        _gameNetworkButton->ActiveSelf());
    }
}

DESCRIBE(SettingsView) {
    FIELD(_soundToggle);
    FIELD(_musicToggle);
    FIELD(_hintsToggle);
    FIELD(_chatFilterToggle);
    FIELD(_hapticsToggle);
    FIELD(_profileButton);
    FIELD(_transferButton);
    FIELD(_gameNetworkButton);
    HANDLER(SetSoundEffects);
    HANDLER(SetMusicSound);
    HANDLER(SetHints);
    HANDLER(SetChatBadWordFilter);
    HANDLER(SetHapticsEffects);
    HANDLER(OpenProfile);
    HANDLER(ChooseLanguage);
    HANDLER(TransferAccount);
    HANDLER(OpenSocialGameNetwork);
}

} // namespace velmora
