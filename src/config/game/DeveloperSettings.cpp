/*
 * Reads and writes development settings by key. Writes turn values into text in one map, and reads
 * look there before asking Settings, so a written value hides the launch's one. Typed reads parse
 * that text, and the setting objects of the header go through these same functions.
 */
#include "config/game/DeveloperSettings.h"

#include "app/control/ApplicationController.h"
#include "engine/app/Application.h"
#include "engine/core/Strings.h"

namespace velmora {

namespace {

constexpr std::string_view kTutorialGroupKeyPrefix = "DEBUG_TUTORIAL_GROUP_DISABLED_";
constexpr int kMinSeasonResetTrophies = 1500;

/// What was written in this run. It goes before the launch's settings.
Global<std::map<std::string, std::string, std::less<>>> written;

} // namespace

bool DeveloperSettings::GetEditorBool(std::string_view key, bool defaultValue) {
    // A written flag is stored as the text 1 or 0, so it is read back as a number. A flag that was
    // not written is left to Settings::Flag.
    return written->contains(key) ? GetEditorInt(key, 0) != 0 : Settings::Flag(key, defaultValue);
}

int DeveloperSettings::GetEditorInt(std::string_view key, int defaultValue) {
    // Absent text and text that is no number both give the default.
    return ParseInt(GetEditorString(key, {})).value_or(defaultValue);
}

float DeveloperSettings::GetEditorFloat(std::string_view key, float defaultValue) {
    return ParseFloat(GetEditorString(key, {})).value_or(defaultValue);
}

std::string DeveloperSettings::GetEditorString(std::string_view key, std::string_view defaultValue) {
    const auto found = written->find(key);
    return found != written->end() ? found->second : Settings::Text(key, defaultValue);
}

void DeveloperSettings::SetEditorBool(std::string_view key, bool value) {
    SetEditorInt(key, value);
}

void DeveloperSettings::SetEditorInt(std::string_view key, int value) {
    SetEditorString(key, Concat(value));
}

void DeveloperSettings::SetEditorFloat(std::string_view key, float value) {
    SetEditorString(key, Concat(value));
}

void DeveloperSettings::SetEditorString(std::string_view key, std::string_view value) {
    (*written)[std::string(key)] = value;
}

bool DeveloperSettings::GetDebugTutorialGroupDisabled(std::string_view tutorialGroup) {
    return GetEditorBool(Concat(kTutorialGroupKeyPrefix, tutorialGroup), false);
}

void DeveloperSettings::SetDebugTutorialGroupDisabled(std::string_view tutorialGroup, bool value) {
    SetEditorBool(Concat(kTutorialGroupKeyPrefix, tutorialGroup), value);
}

void DeveloperSettings::MaxFps::Set(int value) const {
    SetEditorInt(key, value);
    // The cap is already stored here, so an update that reads it gets the new one.
    if (ApplicationController::IsInstantiated()) {
        ApplicationController::Instance().UpdateTargetFrameRate();
    }
}

void DeveloperSettings::SeasonResetTrophies::Set(int value) const {
    // Set(200) stores 1500 and Set(2000) stores 2000.
    SetEditorInt(key, std::max(value, kMinSeasonResetTrophies));
}

} // namespace velmora
