#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "platform/store/SandboxListing.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class AppStateMessage;
class Camera;
class GameObject;
class RenderTexture;

/// What the services need to know of the configuration.
struct ServiceConfig {
    std::string version;
    std::string baseCharacterAssetBundleName;
    bool isLowEndDevice = false;
    bool isArtTestingBuild = false;
    bool isReallyWidePhone = false;
    bool useBundleManagement = false;
    bool useTestAssetBundles = false;
    bool forcePortraitPrefabs = false;
};

/// What the video ads need to know of the configuration.
struct AdConfig {
    bool isRewardedVideoEnabled = false;
    bool isInterstitialConfigured = false;
    bool isInterstitialEnabled = false;
    bool debugEnableRewardedVideo = false;
    bool debugForceRewardedVideoShowError = false;
};

/// Where the player stands, for analytics events.
struct PlayerProgress {
    int level = 0;
    /// The stored attempts at that level.
    int attempts = 0;
    int energy = 0;
};

/// The only way in which `core`, `services` and the views of `ui` reach the layers above them. Every hook starts out
/// inert, so both work alone; the app installs the real ones at start-up.
struct ServiceHooks {
    /// The saved state, or null while there is none.
    std::function<AppStateMessage*()> state = [] { return nullptr; };
    std::function<ServiceConfig()> config = [] { return ServiceConfig(); };
    /// The portrait mode is one of the portrait variants. Apart from `config`, which makes all of its texts, since
    /// the board asks for it several times a frame.
    std::function<bool()> portraitLayoutsEnabled = [] { return false; };
    /// The number of rooms that the player owns, and the current one.
    std::function<int()> expansionCount = [] { return 0; };
    std::function<int64_t()> latestExpansionID = [] { return 0; };

    /// Records an analytics event. `data` holds d1, d2 and so on; empty values are left out.
    std::function<void(const std::string& category, const std::vector<std::string>& data)> addClientEvent =
        [](auto&&...) {};

    /// The localised text of a key that takes one argument.
    std::function<std::string(std::string_view key, const std::string& argument)> stringForKey =
        [](std::string_view key, const std::string& argument) { return std::string(key) + "(" + argument + ")"; };
    std::function<std::string(int number)> stringForNumber = [](int number) { return std::to_string(number); };
    /// Whether a noun after `count` takes its singular form in the player's language.
    std::function<bool(int64_t count)> takesSingular = [](int64_t count) { return count == 1; };

    /// The content network answered a request for this bundle with an error status.
    std::function<void(const std::string& bundleName)> bundleMissing = [](auto&&...) {};
    /// A template was copied; this is where the copy gets its image replacer.
    std::function<void(GameObject& copy)> prefabInstantiated = [](auto&&...) {};
    /// A touch began at this screen position; this is where a tooltip is cleared.
    std::function<void(Vec2 position)> touchBegan = [](auto&&...) {};

    /// Absent while no player is loaded.
    std::function<std::optional<PlayerProgress>()> playerProgress = [] { return std::nullopt; };
    std::function<std::string()> lastSentReferralCode = [] { return std::string(); };
    /// May be called from any thread.
    std::function<void(const std::string& pushToken, const std::string& messagingToken)> setPushTokens = [](auto&&...) {
    };

    /// The player's own switch, and the experiments that allow haptics and choose the richer patterns.
    std::function<bool()> hapticsEnabled = [] { return true; };
    std::function<bool()> hapticsExperimentEnabled = [] { return false; };
    std::function<bool()> richHapticsExperimentEnabled = [] { return false; };

    /// The title and price of a product of the catalogue, from which the sandbox store stocks itself.
    std::function<std::optional<SandboxListing>(const std::string& productId)> storeListing = [](auto&&...) {
        return std::nullopt;
    };

    std::function<AdConfig()> adConfig = [] { return AdConfig(); };
    std::function<bool()> newGemEconomyEnabled = [] { return false; };
    std::function<bool()> analyticsInitialized = [] { return false; };
    std::function<bool()> attributionStarted = [] { return false; };
    /// The puzzle is playing itself, which it does in silence.
    std::function<bool()> isAutoPlay = [] { return false; };
    /// Counts towards the no-forced-ads offer.
    std::function<void()> interstitialShown = [] {};
    /// Presents the busy dialog made from this template, and dismisses it.
    std::function<void(const std::string& templatePath)> presentProcessingDialog = [](auto&&...) {};
    std::function<void()> dismissProcessingDialog = [] {};
    /// Pauses the render system, with its shadow and lighting updates, for a video; or resumes it.
    std::function<void(bool paused)> setRenderingPaused = [](auto&&...) {};
    std::function<void()> shutDownRendering = [] {};

    /// The saved player and the content are loaded, which the splash screen waits for.
    std::function<bool()> gameStateLoaded = [] { return false; };
    /// Whether the player's layout wants the screen upright rather than free to turn; absent while it has no say,
    /// before the player is loaded or in the layout of the experiment.
    std::function<std::optional<bool>()> wantsPortraitScreen = [] { return std::nullopt; };
    /// The bundle of the emoji's pictures while the game shows emoji; absent otherwise.
    std::function<std::optional<std::string>()> emojiAssetBundle = [] { return std::nullopt; };

    /// The home's camera while the home is on screen, which views that follow the world use; null elsewhere.
    std::function<Ref<Camera>()> homeCamera = [] { return Ref<Camera>(); };
    /// The room's last picture, in the screen's shape, which the home holds while the renderer is paused, as while a
    /// level comes in; null when it holds none.
    std::function<Ptr<RenderTexture>()> leftRoomPicture = [] { return Ptr<RenderTexture>(); };
    /// The home is laid out for a tablet.
    std::function<bool()> tabletLayout = [] { return false; };
    /// The icon of a puzzle item of the content, such as a boost; absent when the content has no such item.
    std::function<std::optional<std::string>(int itemId)> puzzleItemIcon = [](int) { return std::nullopt; };
};

ServiceHooks& Hooks();

} // namespace velmora
