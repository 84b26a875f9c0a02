/*
 * Runs the settings dialog: the controller reads and writes the settings through static methods,
 * and the view fills its widgets from them and sends each press back. Present queues the dialog,
 * Configure sets up the view, pauses the core renderer and announces the opening, and OnDismissed
 * undoes the pause. The static methods hold no state of their own; the values live in the player's
 * settings, the chat and the other services. The view's Configure can run again on an open dialog,
 * which is how it refreshes after a social link is used.
 */
#include "app/dialogs/SettingsViewController.h"

#include "app/backend/Tracker.h"
#include "app/bridges/SocialGameNetworkManager.h"
#include "app/dialogs/ChooseLanguageView.h"
#include "app/social/SocialMediaManager.h"
#include "app/social/SocialMediaView.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerSettings.h"
#include "core/events/Listeners.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/widgets/Toggle.h"
#include "hud/transfer/TransferAccountDialog.h"
#include "leaderboards/LeaderboardGates.h"
#include "messages/profile/ProfileMessages.h"
#include "profile/LocalProfileViewData.h"
#include "profile/ProfileManager.h"
#include "profile/UpdateProfileView.h"
#include "profile/dialog/ProfileView.h"
#include "render/pipeline/CoreRenderer.h"
#include "services/audio/AudioController.h"
#include "services/device/DeviceUtils.h"
#include "teams/TeamsService.h"
#include "teams/chat/PlayerChat.h"

namespace velmora {

namespace {

bool IsProfileNameSet() {
    // A profile that is not there counts as one without a name.
    const Ptr<ProfileMessage> profile = ProfileManager::Instance().Profile();
    return profile && profile->isNameSet;
}

} // namespace

void SettingsViewController::Present() {
    Log::Info("SettingsViewController.Present()");
    ViewPresentationManager::Instance().Push(ShowStep());
}

void SettingsViewController::Configure(const Ref<GameObject>& root) {
    const Ref<SettingsView> view = root->GetComponent<SettingsView>();
    view->Configure(Ptr<SettingsViewController>(this));
    WireBackButton(root, view);
    // Paired with the SetPaused(false) in OnDismissed; a way of closing that skipped that method
    // would leave the renderer paused.
    CoreRenderer::SetPaused(true);
    // Raised last, so that a listener finds switches that show the saved values and a back key
    // that works.
    Raise(SettingsOpened{view});
}

void SettingsViewController::OnDismissed() {
    // The renderer resumes before the callback runs, so whatever the callback starts does not
    // begin under this dialog's pause. The callback is kept, not cleared, and would run again if
    // the same controller were dismissed again.
    CoreRenderer::SetPaused(false);
    if (_onClosed) {
        _onClosed();
    }
}

bool SettingsViewController::IsSoundEffectsOn() {
    return UserSettings().SoundEnabled();
}

bool SettingsViewController::IsMusicSoundOn() {
    return UserSettings().MusicEnabled();
}

bool SettingsViewController::IsHintsOn() {
    return UserSettings().HintsEnabled();
}

bool SettingsViewController::IsChatBadWordFilterOn() {
    // This switch is kept by the chat, not by the user settings that hold the other four.
    return PlayerChat::ChatBadWordFilterEnabled();
}

bool SettingsViewController::IsHapticsOn() {
    return UserSettings().HapticsEnabled();
}

bool SettingsViewController::CanShowSocialGameNetwork() {
    return SocialGameNetworkManager::IsAuthenticated();
}

// The checks run from strongest to weakest, and the first that applies decides. With no profile
// screen, no profile in the list and no leaderboard, the button appears only for a player who has
// already set a name.
bool SettingsViewController::CanShowProfileButton() {
    if (!UpdateProfileView::IsAvailable()) {
        return false;
    }
    if (ProfileManager::HasProfileScreen()) {
        return true;
    }
    // The list of rooms' tab is the way to the profile there.
    if (ProfileManager::Instance().ListShowsProfile()) {
        return false;
    }
    return LeaderboardGates::IsLeaderboard() || IsProfileNameSet();
}

// The switch is offered wherever the device can vibrate; what plays then is the haptics experiments' business.
bool SettingsViewController::CanShowHaptics() {
    return DeviceUtils::Instance().SupportsHaptics();
}

bool SettingsViewController::CanShowChatFilter() {
    // Team ids start at 1; zero or less means the player is in no team.
    return PlayerTeam::TeamId() >= 1;
}

void SettingsViewController::SetSoundEffects(bool on) {
    UserSettings().SetSoundEnabled(on);
    // Saving the setting does not by itself touch the audio, so the master volume is set too,
    // fully on or fully off. SetMusicSound does the same for music.
    AudioController::Instance().SetMasterVolumeSFX(on ? 1 : 0);
}

void SettingsViewController::SetMusicSound(bool on) {
    UserSettings().SetMusicEnabled(on);
    AudioController::Instance().SetMasterVolumeMusic(on ? 1 : 0);
}

void SettingsViewController::SetHints(bool on) {
    UserSettings().SetHintsEnabled(on);
}

void SettingsViewController::SetChatBadWordFilter(bool on) {
    PlayerChat::SetChatBadWordFilterEnabled(on);
}

void SettingsViewController::SetHapticsEffects(bool on) {
    UserSettings().SetHapticsEnabled(on);
    DeviceUtils& device = DeviceUtils::Instance();
    // Sent after the setting is saved. The new value goes as "1" or "0", followed by what the
    // device supports and whether the experiment is on; the values are positional, so their order
    // is part of the event.
    Tracker::Instance().AddClientEvent("haptics_toggled", AppConfig::VERSION(), on ? "1" : "0",
                                       device.SupportsHaptics(), device.SupportsHapticsAmplitudeControl(),
                                       Experiment780_RichHaptics::Enabled());
}

void SettingsViewController::OpenProfile() {
    // Both conditions are needed: a player without a name goes to the update view even where a
    // profile screen exists.
    if (ProfileManager::HasProfileScreen() && IsProfileNameSet()) {
        ProfileView::Present(LocalProfileViewData().UserId(), ProfileView::Focus::General);
        return;
    }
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

// Runs on opening and again from OnButtonPressed, so each line sets a widget outright from current
// values and nothing here may depend on being run once.
void SettingsView::Configure(const Ptr<SettingsViewController>& inputController) {
    _controller = inputController;
    SetActiveIfNotNull(_socialGameNetworkButton, SettingsViewController::CanShowSocialGameNetwork());
    // The toggles are set without notifying. Otherwise filling them in would call the toggle
    // handlers, and merely opening the dialog could send a haptics_toggled event.
    _soundsToggle->SetIsOnWithoutNotify(SettingsViewController::IsSoundEffectsOn());
    _hapticsToggle->SetIsOnWithoutNotify(SettingsViewController::IsHapticsOn());
    _musicToggle->SetIsOnWithoutNotify(SettingsViewController::IsMusicSoundOn());
    _hintsToggle->SetIsOnWithoutNotify(SettingsViewController::IsHintsOn());
    _bwfToggle->SetIsOnWithoutNotify(SettingsViewController::IsChatBadWordFilterOn());
    SetActiveIfNotNull(_hapticsContainer, SettingsViewController::CanShowHaptics());
    SetActiveIfNotNull(_chatFilterContainer, SettingsViewController::CanShowChatFilter());
    SetActiveIfNotNull(_profileButton, SettingsViewController::CanShowProfileButton());
    SetActiveIfNotNull(_languageButton, true);
    SocialMediaManager& social = SocialMediaManager::Instance();
    const Ptr<SocialMediaLinkMessage> facebook = social.GetLink(SocialMediaManager::SocialMediaType::Facebook);
    const Ptr<SocialMediaLinkMessage> instagram = social.GetLink(SocialMediaManager::SocialMediaType::Instagram);
    // Each button is optional and is skipped when the layout lacks it. The links are still used
    // below, whether or not their buttons exist.
    for (const auto& [button, link] : {std::pair{_facebookButton, facebook}, {_instagramButton, instagram}}) {
        if (button) {
            button->Configure(link, Bind(this, &SettingsView::OnButtonPressed));
        }
    }
    // The panel goes only when both links have been used: with Facebook clicked and Instagram not,
    // it stays.
    SetActiveIfNotNull(_socialMediaContainers, !(IsClicked(facebook) && IsClicked(instagram)));
}

void SettingsView::OnButtonPressed() {
    // The whole view is configured again, which updates the buttons and the panel around them
    // together.
    Configure(_controller);
}

void SettingsView::CloseButtonPressed() {
    DialogUtil::FadeOutAndHide(this);
}

void SettingsView::SetInteractable(bool interactable) {
    if (_contentCanvasGroup) {
        _contentCanvasGroup->SetInteractable(interactable);
    }
}

// The optional fields are those the code above checks before use. The five toggles are
// dereferenced directly, so they are plain fields and the layout must supply them.
DESCRIBE(SettingsView) {
    OPTIONAL_FIELD(_socialGameNetworkButton);
    OPTIONAL_FIELD(_profileButton);
    OPTIONAL_FIELD(_languageButton);
    OPTIONAL_FIELD(_contentCanvasGroup);
    FIELD(_soundsToggle);
    FIELD(_hapticsToggle);
    FIELD(_musicToggle);
    FIELD(_hintsToggle);
    FIELD(_bwfToggle);
    OPTIONAL_FIELD(_hapticsContainer);
    OPTIONAL_FIELD(_chatFilterContainer);
    OPTIONAL_FIELD(_socialMediaContainers);
    OPTIONAL_FIELD(_facebookButton);
    OPTIONAL_FIELD(_instagramButton);
    HANDLER(SoundsToggled);
    HANDLER(HapticsToggled);
    HANDLER(MusicToggled);
    HANDLER(HintsToggled);
    HANDLER(BwfToggled);
    HANDLER(ProfileButtonPressed);
    HANDLER(LanguageButtonPressed);
    HANDLER(TransferButtonPressed);
    HANDLER(SocialGameNetworkButtonPressed);
    HANDLER(CloseButtonPressed);
}

} // namespace velmora
