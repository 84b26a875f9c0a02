#pragma once

#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

class Toggle;

// TODO(settings): the profile, the account transfer, the game network, haptics and the chat filter.
class SettingsViewController : public PresentedViewController {
public:
    SettingsViewController() : PresentedViewController("app/Dialogs/SettingsDialog") {}

    void Present();

private:
    void Configure(const Ref<GameObject>& root) override;
    void OnFailed() override { detail::ReportMissingView(false, _prefabName); }
};

class SettingsView : public Component {
    DESCRIBED(SettingsView, Component)
public:
    void Configure();
    void SetSoundEffects(bool on);
    void SetMusicSound(bool on);
    void SetHints(bool on);
    void ChooseLanguage();

private:
    Ref<Toggle> _soundToggle;
    Ref<Toggle> _musicToggle;
    Ref<Toggle> _hintsToggle;
};

} // namespace velmora
