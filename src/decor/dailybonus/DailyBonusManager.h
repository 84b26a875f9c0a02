#pragma once

#include "engine/core/Ptr.h"

#include <vector>

namespace velmora {

class RewardItemMessage;

/// Decides once a local day whether the daily bonus is due, and which of the week's seven tiles it pays.
class DailyBonusManager {
public:
    static constexpr int kMinLevel = 15;
    static constexpr int kDaysInWeek = 7;
    static constexpr int64_t kSecondsInDay = 86400;

    static DailyBonusManager& Instance();

    bool IsEnabled() const;
    /// Presents the dialog when it is due; answers whether it did.
    bool ShowPopupIfNeeded();
    static const std::vector<std::vector<Ptr<RewardItemMessage>>>& DailyBonusRewardsByDay();

    /// 0 for Monday to 6 for Sunday, of a local time in Unix seconds.
    static int CalculateDayOfTheWeek(int64_t localTime);
    /// The tile of today's collection: the week's count so far, which starts again on Monday.
    int CalculateCollectionDay(int dayOfTheWeek, int previousCollectionDayOfTheWeek) const;
    /// Records that the bonus of that tile was collected now.
    static void RecordCollected(int day);
    /// The tile that is due at the given server time, or -1 while the bonus of that local day is collected.
    int DueTile(int64_t serverNow) const;
};

} // namespace velmora
