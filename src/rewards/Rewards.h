#pragma once

#include "core/routines/Schedule.h"
#include "messages/events/RewardMessages.h"

namespace velmora {

/// A reward's picture.
struct RewardIcon {
    std::string path;
    bool nativeSize = false;
};

/// Pictures by item id and then by quantity, for rewards that do not show the usual ones.
class RewardIconSchedules : public Object {
public:
    OrderedMap<int, Schedule<int, RewardIcon>> byItemId;
};

/// How the features' own items reach the player, each found by its item id.
struct RewardGrants {
    struct Entry {
        int itemId = 0;
        /// Credits the quantity; answers how many of it a grant's record counts as tickets.
        int (*credit)(int quantity) = nullptr;
    };
};

/// How a piece of furniture that a reward names reaches the player, from the folder of the furniture the player earns.
struct FurnitureGrants {
    struct Entry {
        /// Gives the piece unless the player has it already; answers whether it did.
        bool (*give)(int64_t diyItemId) = nullptr;
    };
};

/// These amounts are in the units of the player's gem economy. The first two are 0 for any other item.
int Gems(const RewardItemMessage& item);
int Coins(const RewardItemMessage& item);
int Quantity(const RewardItemMessage& item);
int Gems(const LevelRewardMessage& reward);
int Coins(const LevelRewardMessage& reward);

/// Empty for an unknown item.
std::string Icon(const RewardItemMessage& item);
bool IconSetNativeSize(const RewardItemMessage& item);
/// The maximum of lives that the item grants for a while; 0 for any other item.
int LimitedTimeMaxEnergy(const RewardItemMessage& item);
/// The amount that a reward meter's tier writes under a reward's picture, which already says what it is: unlimited
/// lives and boosts as a long duration, a raised maximum of lives as "Max", anything else as a bare number.
std::string MeterQuantityText(const RewardItemMessage& item);

/// The one way in which a reward reaches the player. `category` names its source. With `reloadExpansion`, the room is
/// built again when furniture was granted.
void AwardUser(const std::vector<Ptr<RewardItemMessage>>& items, const std::string& category,
               bool reloadExpansion = false);
void AwardUser(const Ptr<RewardItemMessage>& item, const std::string& category, bool reloadExpansion = false);

/// Merges the items of one id, in the order of first appearance. Furniture is left out, with an error.
std::vector<Ptr<RewardItemMessage>> GroupRewards(const std::vector<Ptr<RewardItemMessage>>& items);

} // namespace velmora
