#pragma once

#include "messages/base/ContributedFields.h"
#include "messages/base/ProtobufMessage.h"
#include "messages/content/RoomContextAutoRegister.h"
#include "messages/events/RewardMessages.h"

namespace velmora {

/// The settings of the season that the schedule row with this id runs.
class SeasonPassEventInfoMessage : public RoomContextAutoRegisterMessage {
    RECORD(SeasonPassEventInfoMessage);

    static constexpr const char* kThemeBundleFolderPrefix = "seasonpass_theme_";
    static constexpr const char* kThemeInfoAppStringKeyFormat = "SEASON_PASS:THEME_INFO:{0}:{1}";
    static constexpr const char* kAssetBundleNameFormat = "seasonpass_theme_{0}_{1}_v{2}{3}";
    static constexpr const char* kResourcesFolderPath = "featureArt/seasonpass/";
    static constexpr const char* kAssetResourcesFolderPathFormat = "featureArt/seasonpass/seasonpass_themed_{0}";
    static constexpr const char* kAtlasNameFormat = "seasonpass_themed_{0}_atlas{1}";
    static constexpr const char* kAtlasFileExtension = ".png";
    static constexpr const char* kNameThemeInfoKey = "name";
    static constexpr const char* kAssetThemeInfoKey = "themedAssetKey";

    const std::string& ThemeId() const { return themeId; }
    static std::string GetThemedAtlasFileName(const std::string& themedAssetKey, bool withExtension);

    int id = 0;
    int rewardScheduleId = 0;
    int premiumRewardScheduleId = 0;
    /// Negative when there is no special reward.
    int specialPremiumRewardPoints = 0;
    int specialPremiumRewardQuantity = 0;
    int specialPremiumRewardItemId = 0;
    int specialPremiumRewardDiyItemId = 0;
    std::string themeId;
    /// The season's number, as players see it.
    int seasonId = 0;
    /// 0 or less for a season without a deluxe track.
    int deluxeRewardScheduleId = 0;
};

/// One item of a step on a reward track.
class SeasonPassRewardScheduleItemMessage : public RoomContextAutoRegisterMessage {
    RECORD(SeasonPassRewardScheduleItemMessage);

    int id = 0;
    int points = 0;
    int rewardItemId = 0;
    int rewardQuantity = 0;
    int rewardDiyItemId = 0;
};

/// A scheduled season. A step's level is the points that it needs.
class SeasonPassEventMessage : public ProtobufMessage {
    RECORD(SeasonPassEventMessage);

    int id = 0;
    std::string localStartDate;
    int localDays = 0;
    int version = 0;
    std::string premiumProductId;
    std::vector<Ptr<LevelRewardMessage>> rewards;
    std::vector<Ptr<LevelRewardMessage>> premiumRewards;
    std::vector<Ptr<LevelRewardMessage>> deluxeRewards;
    std::string deluxeProductId;
    std::string deluxeUpgradeProductId;

    /// Not saved.
    Ptr<SeasonPassEventInfoMessage> _eventInfo;
    /// Not saved: whether each track has been built from the schedules since the last reset.
    bool _rewardsBuilt = false;
    bool _premiumRewardsBuilt = false;
    bool _deluxeRewardsBuilt = false;
};

/// The player's progress in a season. Collected rewards are keyed by the step's index on its track.
class UserSeasonPassEventMessage : public ExtensibleProtobufMessage {
    RECORD(UserSeasonPassEventMessage);

    int id = 0;
    int startTime = 0;
    int endTime = 0;
    int points = 0;
    bool premiumPurchased = false;
    OrderedMap<int, bool> rewardsCollected;
    OrderedMap<int, bool> premiumRewardsCollected;
    bool eventEndDialogSeen = false;
    int64_t lastUpcomingEventNotifyTime = 0;
    int previousSeasonPassId = 0;
    int lastSeenPoints = 0;
    OrderedMap<int, int> teamGiftsClaimed;
    int lifetimePremiumPurchases = 0;
    int lifetimePremiumPurchasesServer = 0;
    bool deluxePurchased = false;
    OrderedMap<int, bool> deluxeRewardsCollected;
    int lifetimeDeluxePurchases = 0;
};

/// The player's season pass: absent until a season is first joined.
extern const ContributedField<Ptr<UserSeasonPassEventMessage>> kSavedSeasonPass;

} // namespace velmora
