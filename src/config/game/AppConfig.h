#pragma once

#include "config/game/DeveloperSettings.h"
#include "config/game/ItemIds.h"
#include "core/routines/Schedule.h"
#include "messages/content/BundleSuffix.h"
#include "messages/puzzle/LevelEnums.h"

namespace velmora {

class BundlePackMessage;
class DailyGemPackMessage;
class Experiment;
class LevelRewardMessage;
class LocalNotificationMessage;
class RewardItemMessage;
class UserStateMessage;
struct StoreProductMessage;

/// The compiled-in configuration: the game's own gates, the product catalogue, reward tables and the server's
/// overrides. Gates are worked out afresh on every call. Tables are built on first use and shared by all their readers;
/// those that exist for both puzzle engines answer for the player's.
class AppConfig : public ItemIds, public DeveloperSettings {
public:
    using PortraitMode = velmora::PortraitMode;
    using RewardList = std::vector<Ptr<RewardItemMessage>>;
    using LevelRewards = std::vector<Ptr<LevelRewardMessage>>;
    /// A reward of the gem drip, and the level or position of the row that it joins.
    using GemDripAddition = std::pair<int, Ptr<RewardItemMessage>>;

    static constexpr std::array<Ruleset, 2> ValidRulesets{Ruleset::Candy, Ruleset::Arctic};
    static constexpr Vec2 TargetAspectRatio{186, 100};
    static constexpr float TargetAspect = TargetAspectRatio.x / TargetAspectRatio.y;
    static constexpr Vec2 EnforceAspectRatioReferenceResolution{1136, 640};
    static constexpr const char* AssetBundleSuffix = BundleSuffix::kCurrent;
    static constexpr const char* AssetBundleSuffix2021 = BundleSuffix::k2021;
    static constexpr const char* AssetBundleSuffix63 = BundleSuffix::k63;

    static AppConfig& Instance();
    AppConfig();
    ~AppConfig();

    static void Init();
    /// The application's version; empty before Init.
    static const std::string& VERSION();
    /// The experiments that are running. A login removes those that the server has disabled.
    static std::vector<Experiment*>& Experiments();
    /// What the backend compares to tell which of two copies of a player has come further.
    static std::string GetTrackerDataVersion(const UserStateMessage& user);
    static std::string EmojiAssetBundle();
    static std::string BaseCharacterAssetBundleName();
    static int TutorialRoomID();
    /// The puzzle schedules whose players move on to another.
    static const OrderedMap<int, int>& PuzzleScheduleTransitionMap();

    // The server's overrides.
    const OrderedMap<std::string, std::string>& OverrideValueMap();
    std::optional<int> GetIntOverrideValue(const std::string& key);
    /// Forgets the overrides, for when the user configuration has been replaced.
    void Reset();

    // Gates that the build fixes.
    bool IsEpisodeBonus() const { return true; }
    bool IsRemoteUpdateEnabled() const { return true; }
    bool PausePuzzleOnMultiTask() const { return true; }
    bool IsSunsetEnabled() const { return false; }
    bool IsRoomsBuild() const { return false; }
    bool IsSocialMediaLinksEnabled() const { return false; }
    bool IsContextOverridingBuild() const { return false; }
    bool IsArtTestingBuild() const { return false; }
    /// The rooms build's debug controls at home, which are the room artists' (the shadow values of a cell's option, and
    /// a rebuilt room opening its cell again): a rooms build's, and in any build those of the debug tools.
    bool HasRoomDebugControls() const;

    /// The layout, by which the features' gates go (config/game/Gates.h).
    PortraitMode GetPortraitMode() const;

    // Gates that the server can close.
    bool IsIAPEnabled() const;
    bool IsSocialEnabled() const;
    /// Needs the settings SUPPORT_DOMAIN and SUPPORT_PLATFORM_ID.
    bool IsSupportDeskEnabled() const;
    bool IsRewardedVideoEnabled() const;
    bool IsInterstitialConfigured() const;
    bool IsInterstitialEnabled() const;

    // Gates by device.
    bool IsReallyWidePhone() const;
    bool IsLowEndDevice() const;
    bool UseBundleManagement() const;
    bool UseTestAssetBundles() const;

    // Boosts and extra moves.
    static int DefaultInGameBoostCount();
    static const OrderedMap<int, int>& OldPuzzleEngineToNewBoostMap();
    /// `feature` only says who asks.
    static int GetOldPuzzleEngineToNewItemId(int itemId, std::string_view feature = {});
    static const std::vector<int>& ExtraMovesPaidEndGameItemIds();
    static const std::vector<int>& MoreExtraMovesPaidEndGamePriceLevelItemIds();
    static const std::vector<int>& AllExtraMovesPaidEndGameItemIds();
    /// These two go by the purchases made in this play, plus one.
    static const Schedule<int, int>& EndGameExtraMovesItemIdMap_NewPuzzleEngine();
    static const Schedule<int, RewardList>& EndGameExtraMovesBonusBoostItemMap_NewPuzzleEngine();
    /// These three go by the attempts at this level, plus one; the inner schedules by purchases.
    static const Schedule<int, int>& EndGameMoreExtraMovesItemIdMap();
    static const Schedule<int, Schedule<int, int>>& EndGameMoreExtraMovesPaidItemIdMaps();
    /// The item of the plain offer from the first attempt, then that of each larger offer from its attempt on;
    /// `itemIdOfOffer` has one for the plain offer and each larger one.
    static Schedule<int, int> EndGameOffersByAttempt(const std::vector<int>& itemIdOfOffer);

    // Products. An id is that of the web store's variant, where there is one, while the web store is shown.
    static const std::vector<StoreProductMessage>& androidServerProducts();
    /// The row of a platform product, or of the product that a web id ("_web" at its end) stands for; null for an
    /// unknown id. It needs no store to have loaded anything.
    static const StoreProductMessage* FindServerProduct(const std::string& productId);
    static std::string DailyGemPackProductId();
    static std::string SmallDailyGemPackProductId();
    static std::string SmallDailyGemPackProductIdWSInf();

    // Packs.
    const std::vector<Ptr<BundlePackMessage>>& BundlePacks() const;
    /// An id that ends in "_web" gives a copy that includes the web store's bonus.
    Ptr<BundlePackMessage> GetBundlePack(const std::string& productID) const;
    Ptr<BundlePackMessage> GetBundlePack(int bundleID) const;
    /// Replaces the boosts that the collapse beta ruleset lacks.
    void FixBundlePacks();
    const std::vector<Ptr<DailyGemPackMessage>>& DailyGemPacks_NGE();
    Ptr<DailyGemPackMessage> GetDailyGemPack(int packId);

    // Rewards. An empty list means no reward.
    static const RewardList& InitialBoostBundleRewards();
    const RewardList& EpisodeBonusRewards() const;
    /// The same, with the gem drip's addition.
    const RewardList& GetEpisodeBonusRewards();
    static const RewardList& EpisodeBonusRewardsGemDripAddition();
    static std::vector<RewardList>& DailyBonusRewardsByDay();
    static GemDripAddition DailyBonusGemDripAddition();

    std::vector<Ptr<BundlePackMessage>> BundlePacks_Candy;
    std::vector<Ptr<BundlePackMessage>> BundlePacks_Arctic;
    std::vector<Ptr<DailyGemPackMessage>> DailyGemPacks;
    std::vector<Ptr<LocalNotificationMessage>> LocalNotifications;

private:
    void CreatePacks();

    std::vector<Ptr<DailyGemPackMessage>> _dailyGemPacks_NGE;
    RewardList _episodeBonusRewards;
    std::optional<OrderedMap<std::string, std::string>> _overrideValueMap;
};

} // namespace velmora
