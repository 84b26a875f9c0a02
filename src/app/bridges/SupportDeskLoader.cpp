/*
 * Opens the support SDK's FAQs with a description of the player, and pauses the game around the
 * session. Initialize creates the SDK; OpenSupportDesk then logs the player in if needed and hands
 * over breadcrumbs, language and a configuration built from GatherFacts. The SDK reports back by
 * event name through OnDeskEvent, and the two session events are carried to the game thread, where
 * time and music are stopped or resumed. The SDK and the last logged-in player are shared through
 * one global.
 */
#include "app/bridges/SupportDeskLoader.h"

#include "app/App.h"
#include "app/bridges/SupportDeskFacts.h"
#include "app/localization/LocalizationManager.h"
#include "app/state/AppDevice.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerPurchases.h"
#include "core/collections/Contributions.h"
#include "core/threading/GameThreadRunner.h"
#include "engine/app/Application.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "home/rooms/RoomQueries.h"
#include "messages/app/AppStateMessage.h"
#include "messages/base/Json.h"
#include "messages/user/UserStateMessage.h"
#include "platform/SupportDeskSdk.h"
#include "services/audio/AudioController.h"
#include "services/device/DeviceUtils.h"
#include "services/telemetry/Breadcrumbs.h"

namespace velmora {

namespace {

constexpr float kMusicFadeDelay = 0.2f;

struct Desk {
    // Empty until the first successful Initialize, which is what Initialized() tests.
    std::optional<SupportDeskSdk> sdk;
    // The player of the last successful login. When it differs from the current id, opening the
    // desk logs in again.
    std::string loggedInUserId;
};

Global<Desk> desk;

/// One fact about the player, which goes into both the ticket's metadata and its issue fields.
struct Fact {
    // The key in the metadata, while `field` is the key among the issue fields.
    const char* label;
    const char* field;
    // Sent along with the issue field; "checkbox" also has the value put in lower case.
    const char* type;
    std::string value;
};

std::string PlatformName() {
    // Any system name other than Android's is reported as iOS.
    return EqualsIgnoreCase(DeviceUtils::Instance().OSName(), "android") ? "Android" : "iOS";
}

// Gives an empty text both when no feature contributes the field and when its entry has no
// function.
std::string FeatureFact(const char* field) {
    const SupportDeskFacts::Entry* fact = Contributions<SupportDeskFacts>::Find(field);
    return fact && fact->value ? fact->value() : "";
}

// Needs an app state with a user in it, as both are dereferenced unchecked.
std::vector<Fact> GatherFacts() {
    const AppStateMessage& state = *App::State();
    const UserStateMessage& user = *state.user;
    DeviceUtils& device = DeviceUtils::Instance();
    // The country is what follows the first underscore: en_US gives US. Without an underscore,
    // npos + 1 wraps to 0 and the whole code is sent.
    const std::string locale = device.LocaleCode();
    const Ptr<ExpansionMessage> room = UserRooms().Expansion();
    // Levels count from 1 and the attempts from index 0: level 3 reads attempts[2] and needs at
    // least three entries. Outside that range 0 is reported.
    const bool hasAttempts = user.level > 0 && user.level <= std::ssize(user.attempts);
    return {
        {"User ID", "user_id", "number", Concat(state.NumericUserID())},
        {"Support ID", "support_id", "singleline", state.supportID},
        {"Payer", "payer", "checkbox", Concat(UserPurchases().IsPayer())},
        {"Current Version", "current_version", "singleline", AppConfig::VERSION()},
        {"Status", "status", "singleline", UserAccount().IsUserBanned() ? "BANNED" : "ACTIVE"},
        {"Level", "level", "number", Concat(user.level)},
        {"Puzzle Level", "puzzle_level", "number", Concat(user.lastPuzzleID)},
        {"Puzzle Variant", "puzzle_variant", "number", Concat(user.lastPuzzleScheduleId)},
        {"Level Attempts", "level_attempts", "number", Concat(hasAttempts ? user.attempts[user.level - 1] : 0)},
        {"Current Room", "current_room", "singleline", room ? Localize(GetKey(*room, "NAME")) : ""},
        {"LTE", "lte", "singleline", FeatureFact("lte")},
        {"Platform", "platform", "singleline", PlatformName()},
        {"OS Version", "os_version", "singleline", device.OSVersion()},
        {"Country Code", "country_code", "singleline", locale.substr(locale.find('_') + 1)},
        {"Network Type", "network_type", "singleline", Network::IsReachable() ? "Wifi" : "Not connected"},
        {"vip_status", "vip_status", "singleline", FeatureFact("vip_status")},
        {"support_ref", "support_ref", "singleline",
         Format("[{0},{1},{2},{3},{4},{5},{6}]", state.supportID, state.NumericUserID(), user.level, user.lastPuzzleID,
                user.lastPuzzleScheduleId, AppConfig::VERSION(), device.UserFriendlyModel())},
    };
}

Json HelpCentreConfiguration() {
    Json metadata;
    Json fields;
    for (const Fact& fact : GatherFacts()) {
        // The issue field gets a checkbox value in lower case, whatever case Concat gives a bool,
        // while the metadata keeps the text as gathered.
        const bool isCheckbox = std::string_view(fact.type) == "checkbox";
        metadata.Set(fact.label, fact.value);
        fields.Set(fact.field,
                   Json::Object({{"type", fact.type}, {"value", isCheckbox ? ToLower(fact.value) : fact.value}}));
    }
    const Json::Array tags{UserPurchases().IsPayer() ? "payer" : "non-payer", ToLower(PlatformName())};
    return Json::Object({{"customMetadata", metadata}, {"cifs", fields}, {"tags", tags}});
}

// Events other than the start and end of a session are only logged.
void OnDeskEvent(std::string name) {
    Log::Info("Support desk event: " + name);
    if (name == SupportDeskSdk::kSessionStarted) {
        SupportDeskLoader::HandleSessionStarted();
    } else if (name == SupportDeskSdk::kSessionEnded) {
        SupportDeskLoader::HandleSessionEnded();
    }
}

// Needs an initialized SDK. The id is remembered only after a successful login, so a failed one is
// tried again the next time the desk is opened.
bool LogIn(const std::string& userId) {
    if (!desk->sdk->Login(userId)) {
        Log::Warning("Support desk login failed");
        return false;
    }
    desk->loggedInUserId = userId;
    if (const std::string token = App::Device().PushToken(); !token.empty()) {
        desk->sdk->RegisterPushToken(token);
    }
    return true;
}

} // namespace

void SupportDeskLoader::Initialize(Action<bool> onComplete) {
    // An id below 1 means that there is no player to attach yet.
    if (App::State()->NumericUserID() < 1) {
        Log::Warning("The support desk was not initialized: the user id is not set");
        return onComplete.InvokeIfSet(false);
    }
    // A repeated call keeps the existing SDK and its login, and still reports success.
    if (!Initialized()) {
        desk->sdk.emplace(Settings::Text("SUPPORT_PLATFORM_ID"), Settings::Text("SUPPORT_DOMAIN"), &OnDeskEvent);
    }
    onComplete.InvokeIfSet(true);
}

bool SupportDeskLoader::Initialized() {
    return desk->sdk.has_value();
}

void SupportDeskLoader::OpenSupportDesk() {
    const std::string userId = Concat(App::State()->NumericUserID());
    // The order matters: LogIn uses the SDK, so its presence is tested first. A player who is
    // already logged in skips the login, and a failed login leaves the help centre closed.
    if (!Initialized() || (userId != desk->loggedInUserId && !LogIn(userId))) {
        return;
    }
    desk->sdk->SetBreadcrumbs(Breadcrumbs::BreadcrumbMessages());
    // A code containing "hant" is sent with "hans" in its place, so zh-hant becomes zh-hans; other
    // codes go unchanged.
    desk->sdk->SetLanguage(ReplaceAll(LocalizationManager::Instance().LanguageCode(), "hant", "hans"));
    desk->sdk->ShowFAQs(HelpCentreConfiguration().ToString());
}

void SupportDeskLoader::HandleSessionStarted() {
    Log::Info("Support session started: pausing the game");
    // The caller may be on another thread, so the time scale and the music are changed in a task
    // for the game thread.
    GameThreadRunner::RunOnGameThread([] {
        Time::SetTimeScale(0);
        AudioController::Instance().SetMasterVolumeMusic(0, false);
    });
}

void SupportDeskLoader::HandleSessionEnded() {
    Log::Info("Support session ended: resuming the game");
    GameThreadRunner::RunOnGameThread([] {
        Time::SetTimeScale(1);
        AudioController::Instance().FadeInMusic(kMusicFadeDelay);
    });
}

} // namespace velmora
