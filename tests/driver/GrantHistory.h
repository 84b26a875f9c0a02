#pragma once

#include <string>
#include <tuple>

namespace velmora {

class UserRewardEventMessage;

/// What a grant in the player's history gave in coins and gems, as it was credited. The history keeps each amount
/// already in the new gem economy's units where the player is in it, and the mark that says so is not saved, so the
/// amounts are read as they stand: the items' own reading would convert them a second time.
struct GrantedAmounts {
    int coins = 0;
    int gems = 0;
};
GrantedAmounts AmountsOf(const UserRewardEventMessage& grant);

/// A grant as its time, source, coins and gems, which a relaunch reads back from the save.
using GrantRecord = std::tuple<int, std::string, int, int>;
GrantRecord RecordOf(const UserRewardEventMessage& grant);

/// A grant as its source and what it gave, without its time: the same grant paid again reads the same.
std::string GrantKey(const UserRewardEventMessage& grant);

} // namespace velmora
