#include "profile/ProfileManager.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "app/state/GameState.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/text/Unicode.h"
#include "hud/HomePopups.h"
#include "hud/menu/BottomMenuHudView.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/user/UserStateMessage.h"
#include "platform/ProfanityFilter.h"
#include "profile/Avatar.h"
#include "profile/AvatarManager.h"
#include "profile/PassSeasons.h"
#include "profile/ProfileParts.h"
#include "profile/ProfileTab.h"
#include "profile/UpdateProfileView.h"
#include "services/device/DeviceUtils.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"

#include <chrono>

namespace velmora {

namespace {

Global<ProfileManager> instance;

constexpr int kBadgePlaces = 3;
/// The number after "Player" while the account's id is unknown.
constexpr int kUnknownIdNumber = 1010;
constexpr int kIdDigits = 10000;

int MyNumericUserID() {
    const Ptr<AppStateMessage> state = App::State();
    return state ? state->NumericUserID() : 0;
}

Ptr<ProfileMessage> TemporaryProfile() {
    auto profile = New<ProfileMessage>();
    profile->name = "Player";
    profile->avatar = DefaultAvatar::kKey;
    profile->displayedMasteryBadges.assign(kBadgePlaces, 0);
    return profile;
}

Ptr<ProfileMessage> CreateProfile() {
    auto profile = New<ProfileMessage>();
    profile->name = ProfileManager::DefaultName(Tracker::LoggedIn() ? MyNumericUserID() : 0);
    profile->avatar = AvatarManager::Instance().GetRandomUnlockedAvatar();
    Log::Warning(Concat("Created new profile message ", profile->name, " with avatar ", profile->avatar));
    return profile;
}

/// A profile made before the first login carries a stand-by name; once the account is known, a name that the player
/// has not chosen becomes the account's.
void NameAfterAccount(ProfileMessage& profile) {
    if (profile.isNameSet || !Tracker::LoggedIn() || profile.name != ProfileManager::DefaultName(0)) {
        return;
    }
    if (const int id = MyNumericUserID(); id > 0) {
        profile.name = ProfileManager::DefaultName(id);
    }
}

bool ContainsBadWord(const std::string& text) {
    std::string joined = ReplaceAll(text, " ", "");
    return ProfanityFilter::Shared().ContainsProfanity(joined);
}

} // namespace

ProfileManager& ProfileManager::Instance() {
    return *instance;
}

std::string ProfileManager::DefaultName(int numericUserID) {
    return Concat("Player", numericUserID > 0 ? numericUserID % kIdDigits : kUnknownIdNumber);
}

Ptr<ProfileMessage> ProfileManager::Profile() {
    const Ptr<UserStateMessage> user = GameState::IsInitialized() ? App::User().User() : nullptr;
    if (!user) {
        return TemporaryProfile();
    }
    if (!user->profile) {
        user->profile = CreateProfile();
    }
    NameAfterAccount(*user->profile);
    if (user->profile->displayedMasteryBadges.empty()) {
        user->profile->displayedMasteryBadges.assign(kBadgePlaces, 0);
    }
    return user->profile;
}

// The text shaper lays out right-to-left letters itself, so the name is shown as typed.
std::string ProfileManager::Name() {
    return Profile()->name;
}

void ProfileManager::SetName(const std::string& name) {
    if (name != Name()) {
        Profile()->name = name;
    }
}

Ptr<Avatar> ProfileManager::GetAvatar() {
    return AvatarManager::Instance().GetAvatar(Profile()->avatar, PassSeasons::Purchased());
}

void ProfileManager::SetAvatar(const Ptr<Avatar>& avatar) {
    if (const Ptr<AvatarOption> option = avatar.As<AvatarOption>()) {
        Profile()->avatar = option->name;
    }
}

bool ProfileManager::IsNameSet() {
    return Profile()->isNameSet;
}

bool ProfileManager::IsNameReady() {
    return IsNameSet() || !UpdateProfileView::IsAvailable();
}

void ProfileManager::CalculateYearsPlayed() {
    if (!GameState::IsInitialized()) {
        return;
    }
    const Ptr<UserConfigMessage> config = App::UserConfig();
    const int64_t created = config ? config->userCreatedTime : 0;
    const Ptr<AppStateMessage> state = App::State();
    const int64_t now = state ? state->lastKnownServerTime : 0;
    if (created < 1 || now < 1) {
        return;
    }
    using namespace std::chrono;
    const year_month_day from{floor<days>(sys_seconds(seconds(created)))};
    const year_month_day to{floor<days>(sys_seconds(seconds(now)))};
    int years = static_cast<int>(to.year()) - static_cast<int>(from.year());
    if (to.month() < from.month() || (to.month() == from.month() && to.day() < from.day())) {
        --years;
    }
    Profile()->yearsPlayed = years;
}

bool ProfileManager::CanShowProfile() {
    return ProfileTabs::AnyReady();
}

bool ProfileManager::HasProfileScreen() {
    return App::Config().GetPortraitMode() > PortraitMode::V2_7;
}

bool ProfileManager::ListShowsProfile() {
    return !HasProfileScreen() && CanShowProfile();
}

std::optional<std::string> ProfileManager::CheckName(const std::string& newName) const {
    const int length = Unicode::Utf16Length(newName);
    if (length < kMinNameLength || length > kMaxNameLength) {
        return Localize("PROFILE:NAME_ERROR:INCORRECT_LENGTH");
    }
    if (ContainsBadWord(newName)) {
        return Localize("PROFILE:NAME_ERROR:GENERIC");
    }
    return std::nullopt;
}

std::optional<std::string> ProfileManager::CheckDescription(const std::string& newDescription) const {
    if (newDescription.empty() || !ContainsBadWord(newDescription)) {
        return std::nullopt;
    }
    return Localize("TEAM_CREATE_TAB:DESCRIPTION_ERROR:GENERIC");
}

// A player who may see the profile and has not had its walk-through is introduced to it, after choosing a name if they
// have none. The first upright layout has no room for the name prompt among the home's popups.
bool ProfileManager::ShowPopupsIfNeeded() {
    if (HasCompletedTutorial(Tutorials::ProfileMastery) || !CanShowProfile()) {
        return false;
    }
    if (IsNameSet()) {
        StartFTUE();
        return true;
    }
    if (DeviceUtils::IsGamePortraitOrientation() && App::Config().GetPortraitMode() == PortraitMode::V1) {
        return false;
    }
    UpdateProfileView::Present(Action<>([] { ProfileManager::Instance().StartFTUE(); }));
    return true;
}

// The introduction says what the profile holds now; its close lights the menu's profile tab, whose tap opens the
// profile with the walk-through.
void ProfileManager::StartFTUE() {
    BasicDialogViewController<Dialog>::Present(kIntroductionPath, {}, Action<Ref<Dialog>>([](Ref<Dialog>) {
                                                   if (const Ref<BottomMenuHudView> menu =
                                                           BottomMenuHudView::AtHome()) {
                                                       menu->ShowFeatureTabFTUE(kProfileTab);
                                                   }
                                               }));
}

namespace {

void ResetAvatars() {
    AvatarManager::Instance().ResetCache();
}

bool ShowPopups() {
    return ProfileManager::Instance().ShowPopupsIfNeeded();
}

} // namespace

CONTRIBUTE(ContextSteps, 600, "profile avatars", {.cacheReset = &ResetAvatars});
// After the masteries' own celebrations, which wait for this introduction when it is due. The name's dialog, the
// introduction, and the walk through the profile and its masteries that its tab opens.
CONTRIBUTE(HomePopups, 1560, "profile", {.stage = HomePopups::Stage::High, .show = &ShowPopups, .dialogs = 4});

} // namespace velmora
