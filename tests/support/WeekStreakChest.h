#pragma once

#include "events/streakchest/StreakChestManager.h"
#include "messages/events/RewardMessages.h"
#include "messages/events/StreakChestMessages.h"

namespace velmora::test {

/// Makes the schedule's only streak chest: a week from `start`, in Unix seconds, of 12 levels that pay 100 of item
/// 1301 each, with 10 losses allowed and a price of 500 gems.
inline Ptr<StreakChestEventMessage> ScheduleWeekStreakChest(int id, int64_t start) {
    constexpr int64_t kWeek = 7 * 86'400;
    auto chest = New<StreakChestEventMessage>();
    chest->id = id;
    chest->globalStartTime = static_cast<int>(start);
    chest->globalEndTime = static_cast<int>(start + kWeek);
    chest->gemCost = 500;
    chest->maxLosses = 10;
    for (int level = 1; level <= 12; ++level) {
        chest->rewards.push_back(
            New<LevelRewardMessage>(level, std::vector<Ptr<RewardItemMessage>>{New<RewardItemMessage>(1301, 100)}));
    }
    StreakChestManager::StreakChestEvents() = {chest};
    return chest;
}

} // namespace velmora::test
