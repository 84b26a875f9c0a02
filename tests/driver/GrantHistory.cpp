/*
 * Reduces a grant to values that compare directly: RecordOf builds on the sums from AmountsOf,
 * while GrantKey spells out the items, so rewards other than coins and gems show only there.
 */
#include "driver/GrantHistory.h"

#include "engine/core/Strings.h"
#include "messages/events/RewardMessages.h"

#include <vector>

namespace velmora {

GrantedAmounts AmountsOf(const UserRewardEventMessage& grant) {
    GrantedAmounts amounts;
    for (const Ptr<RewardItemMessage>& item : grant.rewards) {
        if (!item) {
            continue;
        }
        amounts.coins += item->IsCoins() ? item->quantity : 0;
        amounts.gems += item->IsGems() ? item->quantity : 0;
    }
    return amounts;
}

GrantRecord RecordOf(const UserRewardEventMessage& grant) {
    const GrantedAmounts amounts = AmountsOf(grant);
    // Coins and gems are both int, so swapping them would still compile.
    return {grant.lastKnownServerTime, grant.category, amounts.coins, amounts.gems};
}

std::string GrantKey(const UserRewardEventMessage& grant) {
    std::vector<std::string> items;
    for (const Ptr<RewardItemMessage>& item : grant.rewards) {
        if (item) {
            // Quantity 2 of item 7 with diyItemId 40 reads "7x2 piece 40"; items keep their stored
            // order, so reordering them changes the key.
            items.push_back(Concat(item->id, "x", item->quantity,
                                   item->diyItemId ? Concat(" piece ", item->diyItemId) : std::string()));
        }
    }
    return Concat(grant.category, ": ", Join(items, ", "));
}

} // namespace velmora
