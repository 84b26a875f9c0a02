/*
 * Joins the scheduled chest with the player's saved record. UserEvent picks the record, and the
 * dates, level and stage are read from it, with the schedule or a starting value in its place when
 * there is none. Rewards builds the stage list once and keeps it in the event, which is why the
 * functions that go through it take the event as non-const.
 */
#include "events/chest/ChestEvent.h"

#include "app/App.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "events/EventsService.h"
#include "events/chest/ChestRewards.h"
#include "messages/events/ChestMessages.h"
#include "messages/events/RewardMessages.h"
#include "messages/user/SavedFields.h"

namespace velmora::ChestEvent {

Ptr<UserChestEventMessage> UserEvent(const ChestEventMessage& event) {
    const Ptr<UserStateMessage> user = App::User().User();
    // The ids must match, so a record saved for another chest counts as none.
    return user && kSavedChest.Of(user) && kSavedChest.Of(user)->id == event.id ? kSavedChest.Of(user) : nullptr;
}

int64_t StartTime(const ChestEventMessage& event) {
    const Ptr<UserChestEventMessage> record = UserEvent(event);
    return record ? record->startTime : EventsService::GetStartDate(event.localStartDate);
}

int64_t EndTime(const ChestEventMessage& event) {
    const Ptr<UserChestEventMessage> record = UserEvent(event);
    return record ? record->endTime : EventsService::GetEndDate(event.localStartDate, event.localDays);
}

bool IsActive(const ChestEventMessage& event) {
    return EventsService::IsActive(StartTime(event), EndTime(event));
}

int Level(const ChestEventMessage& event) {
    const Ptr<UserChestEventMessage> record = UserEvent(event);
    return record ? record->level : 0;
}

const std::vector<Ptr<LevelRewardMessage>>& Rewards(ChestEventMessage& event) {
    // A filled cache is returned as it is; an event without rewards gives the empty list.
    if (!event._rewards.empty() || event.rewards.empty()) {
        return event._rewards;
    }
    for (const Ptr<LevelRewardMessage>& stage : event.rewards) {
        event._rewards.push_back(New<LevelRewardMessage>(*stage));
    }
    // The experiment is read only while the list is built, so a later change does not alter it.
    // The item goes in front of the stage's other items.
    if (Experiment792_ArcticGemDrip::Enabled()) {
        const auto [level, item] = ChestRewards::GemDripAddition();
        for (const Ptr<LevelRewardMessage>& stage : event._rewards) {
            if (stage->level == level && item) {
                stage->items.insert(stage->items.begin(), item);
                break;
            }
        }
    }
    return event._rewards;
}

int StageCount(ChestEventMessage& event) {
    return static_cast<int>(Rewards(event).size());
}

int StageForLevel(ChestEventMessage& event, int level) {
    const std::vector<Ptr<LevelRewardMessage>>& stages = Rewards(event);
    for (size_t i = 0; i < stages.size(); ++i) {
        // The stages must be in rising order of level. With goals of 5, 10 and 20, 7 wins give
        // stage 2, exactly 10 give stage 3 and 20 give 4.
        if (stages[i]->level > level) {
            return static_cast<int>(i) + 1;
        }
    }
    return static_cast<int>(stages.size()) + 1;
}

int Stage(ChestEventMessage& event) {
    const Ptr<UserChestEventMessage> record = UserEvent(event);
    return record ? StageForLevel(event, record->level) : 1;
}

} // namespace velmora::ChestEvent
