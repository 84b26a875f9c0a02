/*
 * Fills the hook tables of the services, the renderer and the localization with functions that
 * look up the app's player, configuration, content and home. Installing them reads none of that
 * data: a hook asks for it when it is called, so its answer follows a player or content that
 * arrives or is replaced later. Because a hook can be called before those exist, many check for
 * them first and answer with false, zero, null or an empty optional. InstallAppHooks joins the
 * groups; AppInit calls it from Awake, after AppConfig::Init and before its Start begins the
 * services and the loading.
 */
#include "app/startup/AppHooks.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/bridges/AttributionManager.h"
#include "app/content/AppContext.h"
#include "app/control/AppController.h"
#include "app/control/ApplicationController.h"
#include "app/localization/LocalizationManager.h"
#include "app/state/AppDevice.h"
#include "app/state/GameState.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLives.h"
#include "config/player/PlayerSettings.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "home/HomeController.h"
#include "home/RoomDownloads.h"
#include "messages/app/AppStateMessage.h"
#include "messages/content/PuzzleItemMessage.h"
#include "messages/store/StoreProductMessage.h"
#include "messages/user/SessionMessage.h"
#include "messages/user/UserStateMessage.h"
#include "puzzle/control/PuzzleConfig.h"
#include "render/pipeline/CoreRenderer.h"
#include "render/pipeline/RenderCamera.h"
#include "render/pipeline/RenderHooks.h"
#include "rewards/TooltipManager.h"
#include "services/Hooks.h"
#include "store/offers/NoForcedAdsManager.h"
#include "teams/TeamGates.h"
#include "ui/dialogs/ProcessingViewController.h"
#include "ui/images/NGEAssetRegistry.h"

namespace velmora {

namespace {

// Stands first in the conditions below, so that with no player the && stops there and neither the
// portrait mode nor an experiment is consulted.
bool HasPlayer() {
    return static_cast<bool>(App::User().User());
}

// Modes are compared by rank: V1 and whatever ranks above it use the portrait layouts.
bool PortraitLayoutsEnabled() {
    return HasPlayer() && App::Config().GetPortraitMode() >= PortraitMode::V1;
}

// Has three answers: true from V2 upward, false for a decided mode below V2, and no value while
// the choice is still open. Before the game state has loaded, the mode is taken to be Experiment
// without asking the configuration, so an early caller gets "undecided" and not a false that could
// change later. A mode from V1 up to, but not including, V2 gets portrait layouts from the
// function above and still false here.
std::optional<bool> WantsPortraitScreen() {
    const PortraitMode mode = GameState::IsInitialized() ? App::Config().GetPortraitMode() : PortraitMode::Experiment;
    return mode == PortraitMode::Experiment ? std::nullopt : std::optional(mode >= PortraitMode::V2);
}

// Built anew at each call, so a caller that keeps the result holds the values of that moment. A
// new field of ServiceConfig has to be filled here too, or it keeps its default.
ServiceConfig CurrentServiceConfig() {
    const AppConfig& config = App::Config();
    return {.version = AppConfig::VERSION(),
            .baseCharacterAssetBundleName = AppConfig::BaseCharacterAssetBundleName(),
            .isLowEndDevice = config.IsLowEndDevice(),
            .isArtTestingBuild = config.IsArtTestingBuild(),
            .isReallyWidePhone = config.IsReallyWidePhone(),
            .useBundleManagement = config.UseBundleManagement(),
            .useTestAssetBundles = config.UseTestAssetBundles(),
            .forcePortraitPrefabs = AppConfig::DEBUG_FORCE_PORTRAIT_PREFABS()};
}

AdConfig CurrentAdConfig() {
    const AppConfig& config = App::Config();
    return {.isRewardedVideoEnabled = config.IsRewardedVideoEnabled(),
            .isInterstitialConfigured = config.IsInterstitialConfigured(),
            .isInterstitialEnabled = config.IsInterstitialEnabled(),
            .debugEnableRewardedVideo = AppConfig::DEBUG_ENABLE_REWARDED_VIDEO(),
            .debugForceRewardedVideoShowError = AppConfig::DEBUG_FORCE_REWARDED_VIDEO_SHOW_ERROR()};
}

// Without a player there is no progress at all, which a caller can tell apart from a player at
// level 1 with no attempts.
std::optional<PlayerProgress> CurrentProgress() {
    const Ptr<UserStateMessage> user = App::User().User();
    if (!user) {
        return std::nullopt;
    }
    // Levels count from 1 and the list from 0: at level 3 the attempts are attempts[2], which
    // needs a list of at least three. Level 0 would give index -1, and a level beyond the list has
    // no entry yet; both count as zero attempts.
    const bool hasAttempts = user->level > 0 && user->level <= std::ssize(user->attempts);
    return PlayerProgress{user->level, hasAttempts ? user->attempts[user->level - 1] : 0, UserLives().Energy()};
}

// Searches the configured products by their id, and gives no listing for an id that is not among
// them, so the iterator is read only when it points at a product.
std::optional<SandboxListing> StoreListing(const std::string& productId) {
    const std::vector<StoreProductMessage>& products = AppConfig::androidServerProducts();
    const auto product = std::ranges::find(products, productId, &StoreProductMessage::productId);
    if (product == products.end()) {
        return std::nullopt;
    }
    return SandboxListing{product->displayName, product->priceTier};
}

/// While a level comes in, the renderer is paused and the home's camera holds the room's last picture; a room drawn
/// anew here would keep its textures on the GPU through the level.
Ptr<RenderTexture> LeftRoomPicture() {
    // Each step passes on an empty reference when the one before it found nothing. A missing home,
    // a home that has not loaded, a missing camera and a camera without a RenderCamera therefore
    // all end in null, and the caller needs a single check.
    const Ref<HomeController> home = HomeController::Instance();
    const Ref<Camera> camera = home && home->Loaded() ? home->GetHomeCamera() : Ref<Camera>();
    const Ref<RenderCamera> renderer = camera ? camera->GetGameObject()->GetComponent<RenderCamera>() : nullptr;
    return renderer ? renderer->PauseTexture() : nullptr;
}

void InstallPlayerHooks(ServiceHooks& hooks) {
    hooks.state = [] { return App::State().Get(); };
    hooks.expansionCount = [] { return HasPlayer() ? static_cast<int>(UserRooms().Expansions().size()) : 0; };
    // Guarded by the content and not by the player, unlike the count above; 0 stands for no room
    // until the content is there.
    hooks.latestExpansionID = [] { return App::Context() ? UserRooms().LatestExpansionID() : 0; };
    hooks.playerProgress = CurrentProgress;
    hooks.hapticsEnabled = [] { return UserSettings().HapticsEnabled(); };
    // AppDevice moves the work to the game thread itself, so this hook can be called straight from
    // whichever thread receives the tokens.
    hooks.setPushTokens = [](const std::string& push, const std::string& messaging) {
        App::Device().SetPushTokens(push, messaging);
    };
    hooks.addClientEvent = [](const std::string& category, const std::vector<std::string>& data) {
        Tracker::Instance().AddClientEvent(category, ClientEventData::FromList(data));
    };
    hooks.interstitialShown = [] { NoForcedAdsManager::Instance().OnInterstitialShown(); };
}

void InstallConfigHooks(ServiceHooks& hooks) {
    hooks.config = CurrentServiceConfig;
    hooks.portraitLayoutsEnabled = PortraitLayoutsEnabled;
    hooks.adConfig = CurrentAdConfig;
    hooks.storeListing = StoreListing;
    hooks.hapticsExperimentEnabled = [] { return HasPlayer() && Experiment781_EnableHaptics::Enabled(); };
    hooks.richHapticsExperimentEnabled = [] { return HasPlayer() && Experiment780_RichHaptics::Enabled(); };
    hooks.newGemEconomyEnabled = [] { return HasPlayer() && Experiment809_NewGemEconomy::Enabled(); };
    hooks.analyticsInitialized = AppController::PushMessagingInitialized;
    // The manager is checked for existence before Instance() is reached, so a question that comes
    // early is simply answered with false.
    hooks.attributionStarted = [] {
        return AttributionManager::IsInstantiated() && AttributionManager::Instance().IsStarted();
    };
    hooks.isAutoPlay = PuzzleConfig::IsAutoPlay;
    hooks.gameStateLoaded = GameState::IsInitialized;
    hooks.wantsPortraitScreen = WantsPortraitScreen;
    // No value means that emoji are switched off for teams, and the caller then has no bundle to
    // ask for.
    hooks.emojiAssetBundle = []() -> std::optional<std::string> {
        return TeamGates::IsEmoji() ? std::optional(AppConfig::EmojiAssetBundle()) : std::nullopt;
    };
}

void InstallScreenHooks(ServiceHooks& hooks) {
    hooks.stringForKey = [](std::string_view key, const std::string& argument) { return Localize(key, argument); };
    hooks.stringForNumber = [](int number) { return LocalizationManager::Instance().GetStringForNumber(number); };
    hooks.takesSingular = [](int64_t count) { return LocalizationManager::Instance().TakesSingular(count); };
    hooks.prefabInstantiated = [](GameObject& copy) { NGEImageReplacer::AttachIfEnabled(&copy); };
    hooks.presentProcessingDialog = ProcessingViewController::Present;
    hooks.dismissProcessingDialog = ProcessingViewController::Dismiss;
    hooks.setRenderingPaused = CoreRenderer::SetPaused;
    hooks.shutDownRendering = CoreRenderer::Shutdown;
    hooks.touchBegan = [](Vec2 position) { TooltipManager::Instance().ClearTooltip(position); };
    // The home keeps the rooms that the content network refused, so that its start-up stops waiting for them.
    hooks.bundleMissing = [](const std::string& bundleName) {
        // Without a home there is no list to add to, and the name is dropped.
        if (const Ref<HomeController> home = HomeController::Instance()) {
            home->Downloads().AddExpansion404(bundleName);
        }
    };
    // Stricter than the room picture below: the home must exist and the application must also be
    // in its Home state. During a level the home object may still be there, but this gives an
    // empty reference, and callers must expect that.
    hooks.homeCamera = [] {
        const Ref<HomeController> home = HomeController::Instance();
        const bool atHome = home && ApplicationController::IsInstantiated() &&
                            ApplicationController::Instance().State() == ApplicationControllerState::Home;
        return atHome ? home->GetHomeCamera() : Ref<Camera>();
    };
    hooks.leftRoomPicture = LeftRoomPicture;
    hooks.tabletLayout = [] {
        const Ref<HomeController> home = HomeController::Instance();
        return home && home->IsIPad();
    };
    hooks.puzzleItemIcon = [](int itemId) -> std::optional<std::string> {
        const auto& items = App::Context()->puzzleItems;
        // An id without an entry and an id whose entry is null are treated alike. The test for the
        // key comes first because at() needs the key to be present.
        if (!items.contains(itemId) || !items.at(itemId)) {
            return std::nullopt;
        }
        return items.at(itemId)->icon;
    };
}

void InstallRenderHooks(RenderHooks& hooks) {
    hooks.effectQuality = [] { return App::Device().GetEffectQuality(); };
    hooks.portraitLayoutBeforeV2 = [] { return App::Config().GetPortraitMode() < PortraitMode::V2; };
    hooks.fpsPerformanceModes = [] { return Experiment771_FpsPerformanceModes::Enabled(); };
    hooks.fpsPerformanceModesVariant = [] { return Experiment771_FpsPerformanceModes::Instance().Variant(); };
    hooks.depthRenderingObjects = [] { return Experiment754_DepthRenderingObjects::Enabled(); };
    // Reports 0 while there is no session, so 0 must not be read as the id of a real one.
    hooks.sessionId = [] {
        const Ptr<SessionMessage> session = App::Session();
        return session ? session->id : 0;
    };
    // A cap that arrives before the controller exists is not remembered; it has to be set again
    // later to take effect.
    hooks.setHomeFrameRate = [](int fpsCap) {
        if (ApplicationController::IsInstantiated()) {
            ApplicationController::Instance().SetHomeFrameRate(fpsCap);
        }
    };
}

void InstallLocalizationSources(LocalizationSources& sources) {
    sources.chosenLanguageCode = [] { return UserSettings().LanguageCode(); };
    // Until the content has loaded, texts come from the table packaged with the game, so the
    // screens of the start-up can already be localized. The pointer is borrowed: the local Ptr is
    // gone on return, and the table lives only as long as something else holds that context. Ask
    // again after the content is replaced instead of keeping it.
    sources.strings = []() -> const StringTable* {
        const Ptr<AppContext> context = App::Context();
        return context ? &context->strings : StringFile::Packaged();
    };
    // Gives null before the content is there.
    sources.room = [](int64_t id) { return App::Context() ? App::Context()->GetRoom(id) : nullptr; };
    sources.isNGEEnabled = &NGEAssetRegistry::IsNGEEnabled;
}

} // namespace

// Has to run before anything calls a hook. The tables belong to the lower layers and are only
// filled here, so calling this again just assigns the same functions once more.
void InstallAppHooks() {
    InstallPlayerHooks(Hooks());
    InstallConfigHooks(Hooks());
    InstallScreenHooks(Hooks());
    InstallRenderHooks(InstalledRenderHooks());
    InstallLocalizationSources(LocalizationManager::Instance().sources);
}

} // namespace velmora
