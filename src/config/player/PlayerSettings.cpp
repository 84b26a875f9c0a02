/*
 * Maps each of the player's choices onto the saved user state, through the read, write and flag
 * helpers of the base class. The four switches are stored inverted, as "disabled" flags, so a
 * cleared flag means on: SetSoundEnabled(false) sets SoundDisabled, and SoundEnabled() then
 * returns false. The language is a plain field.
 */
#include "config/player/PlayerSettings.h"

#include "config/player/AppUserFields.h"

namespace velmora {

std::string PlayerSettings::LanguageCode() const {
    return Read(&UserStateMessage::languageCode);
}

void PlayerSettings::SetLanguageCode(const std::string& code) {
    Write(&UserStateMessage::languageCode, code);
}

bool PlayerSettings::SoundEnabled() const {
    return !HasFlag(UserFlags::SoundDisabled);
}

void PlayerSettings::SetSoundEnabled(bool enabled) {
    SetFlag(UserFlags::SoundDisabled, !enabled);
}

bool PlayerSettings::MusicEnabled() const {
    return !HasFlag(UserFlags::MusicDisabled);
}

void PlayerSettings::SetMusicEnabled(bool enabled) {
    SetFlag(UserFlags::MusicDisabled, !enabled);
}

bool PlayerSettings::HintsEnabled() const {
    return !HasFlag(UserFlags::HintsDisabled);
}

void PlayerSettings::SetHintsEnabled(bool enabled) {
    SetFlag(UserFlags::HintsDisabled, !enabled);
}

bool PlayerSettings::HapticsEnabled() const {
    return !HasFlag(UserFlags::HapticsDisabled);
}

void PlayerSettings::SetHapticsEnabled(bool enabled) {
    SetFlag(UserFlags::HapticsDisabled, !enabled);
}

// Stored directly, unlike the switches above: a set flag means that the notice has been shown.
bool PlayerSettings::IsGemConversionNoticeShown() const {
    return HasFlag(UserFlags::GemConversionNotice);
}

void PlayerSettings::SetIsGemConversionNoticeShown(bool shown) {
    SetFlag(UserFlags::GemConversionNotice, shown);
}

} // namespace velmora
