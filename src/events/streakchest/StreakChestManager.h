#pragma once

#include "engine/core/Ptr.h"

#include <vector>

namespace velmora {

class EntryJson;
class IEventsTabEvent;
class StreakChestEventMessage;
class UserStreakChestMessage;

/// Runs the chest that fills with a streak of won levels and can be bought for gems once the streak is over. The
/// player keeps the record of the last chest joined; a chest is joined at the first ask inside its window.
class StreakChestManager {
public:
    static constexpr int MinLevel = 30;
    static constexpr int timeToBuyChest = 86'400;

    static StreakChestManager& Instance();
    /// The streak chests of the schedule, as the scheduler last read it.
    static std::vector<Ptr<StreakChestEventMessage>>& StreakChestEvents();

    Ptr<StreakChestEventMessage> GetStreakChestEvent(int eventId) const;
    /// The chest in force for the player, joining the one whose window is open when the last is over. It writes the
    /// player's record, so it is asked afresh each time.
    Ptr<StreakChestEventMessage> GetActiveStreakChestEvent();
    static bool ValidateExperiment(const Ptr<StreakChestEventMessage>& event);
    void StartStreakChestEvent(const StreakChestEventMessage& event);
    /// The reminder of a chest to buy: every 12 hours, and every 4 in its last day.
    bool ShowStreakChestDialogIfNeeded();
    Ptr<UserStreakChestMessage> UserStreakChest(int streakChestId) const;
    std::vector<Ptr<EntryJson>> EncodeEntries() const;
    /// The chest as the events tab lists it.
    static Ptr<IEventsTabEvent> AsTabEvent(const Ptr<StreakChestEventMessage>& event);
};

} // namespace velmora
