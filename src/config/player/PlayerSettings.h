#pragma once

#include "config/player/PlayerPart.h"

#include <string>

namespace velmora {

/// The player's saved choices: the language, sound, music, hints and haptics. Before the player has loaded, each
/// reads as its default.
class PlayerSettings : public PlayerPart {
public:
    explicit PlayerSettings(AppUser& owner) : PlayerPart(owner) {}

    /// Empty for the device's language.
    std::string LanguageCode() const;
    void SetLanguageCode(const std::string& code);
    bool SoundEnabled() const;
    void SetSoundEnabled(bool enabled);
    bool MusicEnabled() const;
    void SetMusicEnabled(bool enabled);
    bool HintsEnabled() const;
    void SetHintsEnabled(bool enabled);
    bool HapticsEnabled() const;
    void SetHapticsEnabled(bool enabled);
    bool IsGemConversionNoticeShown() const;
    void SetIsGemConversionNoticeShown(bool shown);
};

/// The player's settings, which the player's facade owns; reaching them needs this header alone.
PlayerSettings& UserSettings();

} // namespace velmora
