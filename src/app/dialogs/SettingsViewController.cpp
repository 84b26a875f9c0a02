#include "app/dialogs/SettingsViewController.h"

#include "app/App.h"
#include "app/dialogs/ChooseLanguageView.h"
#include "config/player/AppUser.h"
#include "engine/canvas/widgets/Toggle.h"
#include "services/audio/AudioController.h"

namespace velmora {

void SettingsViewController::Present() {
    Log::Info("SettingsViewController.Present()");
    ViewPresentationManager::Instance().Push(ShowStep());
}

void SettingsViewController::Configure(const Ref<GameObject>& root) {
    root->GetComponent<SettingsView>()->Configure();
    WireBackButton(root, nullptr);
}

void SettingsView::Configure() {
    _soundToggle->SetIsOnWithoutNotify(App::User().SoundEnabled());
    _musicToggle->SetIsOnWithoutNotify(App::User().MusicEnabled());
    _hintsToggle->SetIsOnWithoutNotify(App::User().HintsEnabled());
}

void SettingsView::SetSoundEffects(bool on) {
    App::User().SetSoundEnabled(on);
    AudioController::Instance().SetMasterVolumeSFX(on ? 1 : 0);
}

void SettingsView::SetMusicSound(bool on) {
    App::User().SetMusicEnabled(on);
    AudioController::Instance().SetMasterVolumeMusic(on ? 1 : 0);
}

void SettingsView::SetHints(bool on) {
    App::User().SetHintsEnabled(on);
}

void SettingsView::ChooseLanguage() {
    ChooseLanguageView::Present();
}

DESCRIBE(SettingsView) {
    FIELD(_soundToggle);
    FIELD(_musicToggle);
    FIELD(_hintsToggle);
    HANDLER(SetSoundEffects);
    HANDLER(SetMusicSound);
    HANDLER(SetHints);
    HANDLER(ChooseLanguage);
}

} // namespace velmora
