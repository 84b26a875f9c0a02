#include "config/player/AppUser.h"

#include "config/player/AppUserFields.h"

#include "app/App.h"
#include "app/control/AppController.h"
#include "app/state/GameState.h"
#include "config/experiments/Experiments.h"
#include "config/player/PlayerEvents.h"
#include "core/extensions/DictionaryExtensions.h"
#include "messages/app/AppStateMessage.h"

namespace velmora {

AppUser::AppUser() = default;

AppUser::~AppUser() = default;

Ptr<UserStateMessage> AppUser::User() const {
    const Ptr<AppStateMessage> state = State();
    return state ? state->user : nullptr;
}

Record& AppUser::SavedRecord() const {
    return *User();
}

Ptr<AppStateMessage> AppUser::State() const {
    return App::State();
}

void AppUser::DropCachesOfReplacedUser() {
    if (const Ptr<UserStateMessage> user = User(); _cachedUser != user) {
        _cachedUser = user;
        _phase = 0;
    }
}

bool AppUser::HasFlag(UserFlags flag) const {
    const Ptr<UserStateMessage> user = User();
    return user && user->HasFlag(flag);
}

void AppUser::SetFlag(UserFlags flag, bool set) {
    if (const Ptr<UserStateMessage> user = User()) {
        user->SetFlag(flag, set);
    }
}

int AppUser::Level() const {
    return Read(&UserStateMessage::level);
}

int AppUser::TotalGamesPlayed() const {
    return Read(&UserStateMessage::totalGamesPlayed);
}

int AppUser::PuzzleScheduleId() const {
    return Read(&UserStateMessage::puzzleScheduleId);
}

int AppUser::PuzzleSetId() const {
    return Read(&UserStateMessage::puzzleSetId);
}

int AppUser::IndexInPuzzleSet() const {
    return Read(&UserStateMessage::indexInPuzzleSet);
}

std::string AppUser::LanguageCode() const {
    return Read(&UserStateMessage::languageCode);
}

void AppUser::SetLanguageCode(const std::string& code) {
    Write(&UserStateMessage::languageCode, code);
}

int AppUser::UAFlags() const {
    return Read(&UserStateMessage::UAFlags);
}

void AppUser::SetUAFlags(int flags) {
    Write(&UserStateMessage::UAFlags, flags);
}

int AppUser::WorldwideAppInstallState() const {
    return Read(&UserStateMessage::worldwideAppInstallState);
}

void AppUser::SetWorldwideAppInstallState(int state) {
    Write(&UserStateMessage::worldwideAppInstallState, state);
}

int AppUser::LevelsSinceInterstitial() const {
    return Read(&UserStateMessage::levelsSinceInterstitial);
}

void AppUser::SetLevelsSinceInterstitial(int levels) {
    Write(&UserStateMessage::levelsSinceInterstitial, levels);
}

std::string AppUser::LastNarrativeIdentifier() const {
    return Read(&UserStateMessage::lastNarrativeIdentifier);
}

void AppUser::SetLastNarrativeIdentifier(const std::string& identifier) {
    Write(&UserStateMessage::lastNarrativeIdentifier, identifier);
}

bool AppUser::SoundEnabled() const {
    return !HasFlag(UserFlags::SoundDisabled);
}

void AppUser::SetSoundEnabled(bool enabled) {
    SetFlag(UserFlags::SoundDisabled, !enabled);
}

bool AppUser::MusicEnabled() const {
    return !HasFlag(UserFlags::MusicDisabled);
}

void AppUser::SetMusicEnabled(bool enabled) {
    SetFlag(UserFlags::MusicDisabled, !enabled);
}

bool AppUser::HintsEnabled() const {
    return !HasFlag(UserFlags::HintsDisabled);
}

void AppUser::SetHintsEnabled(bool enabled) {
    SetFlag(UserFlags::HintsDisabled, !enabled);
}

bool AppUser::HapticsEnabled() const {
    return !HasFlag(UserFlags::HapticsDisabled);
}

void AppUser::SetHapticsEnabled(bool enabled) {
    SetFlag(UserFlags::HapticsDisabled, !enabled);
}

bool AppUser::IsGemConversionNoticeShown() const {
    return HasFlag(UserFlags::GemConversionNotice);
}

void AppUser::SetIsGemConversionNoticeShown(bool shown) {
    SetFlag(UserFlags::GemConversionNotice, shown);
}

bool AppUser::DebugUser() const {
    return HasFlag(UserFlags::Debug);
}

void AppUser::SetDebugUser(bool debug) {
    if (debug) {
        SetFlag(UserFlags::Debug, true);
    }
}

bool AppUser::IsNewPuzzleEngineAndEconomy() const {
    using NewEngine = Experiment648_NewPuzzleEngineAndEconomy;
    return HasFlag(UserFlags::IsNewPuzzleEngineAndEconomy) ||
           NewEngine::Instance().Variant() == NewEngine::kNewEngineVariant;
}

bool AppUser::TutorialCompleted() const {
    return Read(&UserStateMessage::tutorialCompleted);
}

void AppUser::SetTutorialCompleted(bool completed) {
    if (const Ptr<UserStateMessage> user = User()) {
        user->tutorialCompleted = completed;
        ++user->revision;
    }
}

bool AppUser::IsTutorialCompleted(Tutorials tutorialId) const {
    const Ptr<UserStateMessage> user = User();
    return user && GetValueOrDefault(user->tutorials, int(tutorialId));
}

void AppUser::CompleteTutorial(Tutorials tutorialId) {
    if (User() && !IsTutorialCompleted(tutorialId)) {
        User()->tutorials[int(tutorialId)] = true;
        Log::Info("Tutorial completed: {0}", tutorialId);
        Raise(velmora::TutorialCompleted{tutorialId});
    }
}

int AppUser::TempBanSecondsRemaining() const {
    const Ptr<UserConfigMessage> config = App::UserConfig();
    return config ? config->tempBanSecondsRemaining : 0;
}

bool AppUser::IsUserTempBanned() const {
    return TempBanSecondsRemaining() > 0;
}

bool AppUser::IsUserBanned() const {
    return Read(&UserStateMessage::userBanned) || IsUserTempBanned();
}

void AppUser::SaveSoon() {
    if (AppController::IsInstantiated() && GameState::IsInitialized()) {
        GameState::Instance().SaveAsync();
    }
}

} // namespace velmora
