#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

class DIYItemMessage;
class Image;
class LevelRewardMessage;
class RewardItemMessage;
class SeasonPassEventMessage;
class Sprite;
class UserSeasonPassEventMessage;

/// What a season of the season pass is for this player: its dates, its three tracks of rewards, the points earned on
/// won levels, the steps collected and the passes bought. Every per-player answer reads the player's record when it
/// belongs to this season, and answers as if nothing was earned or bought otherwise.
namespace SeasonPassEvent {

/// The tracks of a season, as the record's maps and the views number them.
enum class RewardType { None = 0, Regular = 1, Premium = 2, Deluxe = 3 };
enum class PurchaseType { None = 0, Premium = 1, Deluxe = 2, Upgrade = 3 };

using Track = std::vector<Ptr<LevelRewardMessage>>;
using Items = std::vector<Ptr<RewardItemMessage>>;

/// One piece of furniture among a season's rewards.
struct DIYRewardInfo {
    RewardType rewardType = RewardType::None;
    int rewardIndex = 0;
    int pointsRequired = 0;
    Ptr<DIYItemMessage> diyItem;
};

constexpr int kLevelWinPoints = 5;
constexpr int kHardLevelWinPoints = 10;
constexpr int kNewPuzzleEngineExperimentVersion = 21;
constexpr int kNewPuzzleEngineGemDripMinSeasonId = 56;
constexpr int kNewPuzzleEngineGemDripExperimentRewardScheduleId = 28;
constexpr int kDeluxeExperimentId = 646;
constexpr int kDeluxeExperimentVariant = 2;
constexpr int kDeluxeExperimentMinSeasonId = 45;
constexpr int kDeluxeMinSeasonId = 48;
constexpr const char* kGemRewardIconPath = "art/icon_gem_bundle.png";
/// The multiplier of a won level's points by the attempt that won it; the last holds for every later attempt.
constexpr std::pair<int, int> WinMultipliers[] = {{1, 3}, {2, 2}, {3, 1}};

Ptr<UserSeasonPassEventMessage> UserEvent(const SeasonPassEventMessage& event);
int Points(const SeasonPassEventMessage& event);
void SetPoints(const SeasonPassEventMessage& event, int points);
int LastSeenPoints(const SeasonPassEventMessage& event);
void SetLastSeenPoints(const SeasonPassEventMessage& event, int points);
/// True without a record, so that no end dialog is due for a season the player never took part in.
bool EventEndDialogSeen(const SeasonPassEventMessage& event);
void SetEventEndDialogSeen(const SeasonPassEventMessage& event, bool seen);
bool PremiumPurchased(const SeasonPassEventMessage& event);
bool DeluxePurchased(const SeasonPassEventMessage& event);
bool Purchased(const SeasonPassEventMessage& event);
int SeasonId(const SeasonPassEventMessage& event);
std::string Name(const SeasonPassEventMessage& event);
int RewardScheduleId(const SeasonPassEventMessage& event);
int PremiumRewardScheduleId(const SeasonPassEventMessage& event);
int DeluxeRewardScheduleId(const SeasonPassEventMessage& event);
/// The record's dates once the season started for the player, else the schedule's.
int64_t StartTime(const SeasonPassEventMessage& event);
int64_t EndTime(const SeasonPassEventMessage& event);
bool IsActive(const SeasonPassEventMessage& event);
bool IsExpired(const SeasonPassEventMessage& event);
/// Whether the schedule brings the season's id round again after the player's record of it ended: that round is a new
/// season, whose dates are the schedule's, while the record still answers for what the ended one owes.
bool ReturnsAfterItsRecord(const SeasonPassEventMessage& event);
/// The dates that starting the season for the player takes: the schedule's for a season that returns after its
/// record, else `StartTime` and `EndTime`.
int64_t StartingTime(const SeasonPassEventMessage& event);
int64_t EndingTime(const SeasonPassEventMessage& event);
bool IsDeluxe(const SeasonPassEventMessage& event);
/// Whether other players see the deluxe season on the player's profile.
bool HasDeluxeSocialRewards(const SeasonPassEventMessage& event);

/// The tracks, built from the schedules on first use and kept until `Reset`; steps in ascending order of points.
const Track& Rewards(SeasonPassEventMessage& event);
const Track& PremiumRewards(SeasonPassEventMessage& event);
/// Null when the season is not deluxe.
const Track* DeluxeRewards(SeasonPassEventMessage& event);
/// Null for a type without a track.
const Track* GetRewards(SeasonPassEventMessage& event, RewardType type);
void Reset(SeasonPassEventMessage& event);

/// The points that a win of the level gives now; `levelWon` false previews the next attempt's win.
int GetPointsForLevel(SeasonPassEventMessage& event, int level, bool hardLevel, bool levelWon);
/// Adds the points of a won level; there is no cap on the win that crosses the maximum.
void LevelWon(SeasonPassEventMessage& event, int level, bool hardLevel);
int GetMaxPoints(SeasonPassEventMessage& event);
bool HasEarnedMaxPoints(SeasonPassEventMessage& event);
/// The 0-based index of the highest milestone of the regular and premium tracks reached, -1 for none, 0 without a
/// record; a level that both tracks hold counts once.
int GetHighestCompletedMilestone(SeasonPassEventMessage& event);
/// -1 without a record or when every milestone is reached.
int GetPointsToNextMilestone(SeasonPassEventMessage& event);

/// The items of the track's level-0 step, or none.
const Items* GetInitialReward(SeasonPassEventMessage& event, RewardType type);
Ptr<RewardItemMessage> GetInitialMaxEnergyReward(SeasonPassEventMessage& event, RewardType type);
int GetInitialMaxEnergyAmount(SeasonPassEventMessage& event, RewardType type);
Ptr<LevelRewardMessage> GetFinalReward(SeasonPassEventMessage& event, RewardType type);
int GetFinalPremiumInfiniteEnergyAmount(SeasonPassEventMessage& event);
bool HasGemReward(SeasonPassEventMessage& event, RewardType type);
/// Only the premium and deluxe tracks' gem steps have one.
std::optional<std::string> GetSpecialRewardImage(SeasonPassEventMessage& event, int index, RewardType type);
Ptr<RewardItemMessage> GetNonDiySpecialPremiumReward(const SeasonPassEventMessage& event);

/// The furniture of the regular, then the premium track, step by step; the deluxe track's is not listed.
std::vector<Ptr<DIYItemMessage>> GetDIYRewards(SeasonPassEventMessage& event);
std::vector<DIYRewardInfo> GetAllDIYRewardInfo(SeasonPassEventMessage& event, bool reverse, bool unownedOnly);
std::optional<DIYRewardInfo> GetDIYRewardInfo(SeasonPassEventMessage& event, int64_t diyItemId);
/// The furniture of the highest step that has one.
std::optional<DIYRewardInfo> GetFeaturedDIYRewardInfo(SeasonPassEventMessage& event, bool requireSingleDIYReward);
std::string Description(SeasonPassEventMessage& event);

bool HasCollectedReward(SeasonPassEventMessage& event, int index, RewardType type);
bool CanCollectReward(SeasonPassEventMessage& event, int index, RewardType type);
/// Whether some reached step of an open track waits to be collected.
bool HasRewardToCollect(SeasonPassEventMessage& event);
/// The steps waiting at `pointAmount`, the record's points when it is negative; the free level-0 step is not counted.
int GetRewardsToCollectCount(SeasonPassEventMessage& event, int pointAmount = -1);
bool HasInitialRewardToCollect(SeasonPassEventMessage& event, RewardType type);
std::optional<Items> CollectInitialReward(SeasonPassEventMessage& event, RewardType type);
/// Collects the first steps of the tracks that the pass opens and returns them, with only the largest raise of the
/// lives among them.
Items CollectPurchaseInitialRewards(SeasonPassEventMessage& season, PurchaseType type);
/// Marks the step collected, grants it and saves, once; none when it cannot be collected.
std::optional<Items> CollectReward(SeasonPassEventMessage& event, int index, RewardType type);
void AwardItems(SeasonPassEventMessage& event, const Items& rewardItems, RewardType type);
/// Collects every reached step of the open tracks, also after the season's end, and saves once.
Items CollectAllUnclaimedRewards(SeasonPassEventMessage& event, Items& basicRewards, Items& diyRewards);

std::string GetProductIdForPurchaseType(const SeasonPassEventMessage& event, PurchaseType purchaseType);
PurchaseType GetPurchaseTypeForProductId(const SeasonPassEventMessage& event, const std::string& productId);
/// The pass that a bought product stands for. The season names the products of the store as it was shown when the
/// season was read; an order of the other set (one left pending from before the web store came) is the same pass.
PurchaseType GetPurchaseTypeForBoughtProduct(const SeasonPassEventMessage& event, const std::string& productId);
bool PremiumCanBePurchased(const SeasonPassEventMessage& event);
bool DeluxeCanBePurchased(const SeasonPassEventMessage& event);
bool DeluxeUpgradeCanBePurchased(const SeasonPassEventMessage& event);
/// Why the pass of that type cannot be bought now, or none when it can.
std::optional<std::string> PurchaseRefusal(SeasonPassEventMessage& event, PurchaseType purchaseType);
/// Starts a purchase through the store; each callback is told the type that was recorded, or else the one asked for.
void Purchase(const Ptr<SeasonPassEventMessage>& event, PurchaseType purchaseType, bool directWeb,
              const std::string& origin, Action<PurchaseType> successCallback, Action<PurchaseType> errorCallback,
              Action<PurchaseType> cancelCallback);
/// Records a bought pass in the player's record; false, with nothing changed, when it records nothing.
bool HandlePurchase(SeasonPassEventMessage& event, PurchaseType purchaseType, const std::string& origin);

/// Whether the season's art and every piece of its furniture are on the device; asks for the missing at most once
/// in five seconds, and only once the home is ready for downloads.
bool AssetsReady(SeasonPassEventMessage& event, bool downloadIfNecessary);
/// The themed picture that the format names with the season's asset key, possibly later; never for a missing one.
void LoadThemedAsset(const SeasonPassEventMessage& event, const std::string& assetNameFormat,
                     Action<Ptr<Sprite>> loadCompleteCallback);
void LoadThemedAssetIntoImage(const SeasonPassEventMessage& event, const std::string& assetNameFormat,
                              const Ref<Image>& image);
std::vector<std::string> GetAssetBundleNamesToExcludeFromUnloading(SeasonPassEventMessage& event);
/// Forgets when the season's bundles were last asked for, so that a test starts clean.
void ResetAssetRequests();

} // namespace SeasonPassEvent

} // namespace velmora
