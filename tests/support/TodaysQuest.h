#pragma once

#include "app/App.h"
#include "messages/app/AppStateMessage.h"
#include "messages/events/RewardMessages.h"
#include "messages/quests/QuestMessages.h"
#include "messages/user/SavedFields.h"
#include "quests/QuestRecords.h"

#include <string>

namespace velmora::test {

/// Puts a quest of today among the saved player's active ones, shown, paying 300 coins once claimed, with `progress`
/// made of it before the next level.
inline Ptr<UserQuestProgressMessage> GiveTodaysQuest(const std::string& type, int target, int progress = 0,
                                                     int secondaryTarget = 0) {
    QuestMessage definition;
    definition.type = type;
    definition.target = target;
    definition.secondaryTarget = secondaryTarget;
    definition.rewardType = RewardItemMessage::CoinItemId;
    definition.rewardQuantity = 300;
    const Ptr<UserQuestProgressMessage> quest = CreateQuest(definition, TodayStartDate(), 1, true);
    quest->Progress = quest->LevelStartProgress = progress;
    kSavedActiveQuests.Of(App::State()->user).push_back(quest);
    return quest;
}

} // namespace velmora::test
