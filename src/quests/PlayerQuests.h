#pragma once

#include "messages/quests/QuestMessages.h"

#include <vector>

namespace velmora {

/// The player's saved quests. The three lists are the saved ones, and are changed in place; before the player has
/// loaded they read as empty, and a change to them is forgotten.
namespace PlayerQuests {

using QuestList = std::vector<Ptr<UserQuestProgressMessage>>;

QuestList& ActiveStandardQuests();
QuestList& PendingQuests();
QuestList& StandardQuestHistory();
QuestList VisibleActiveQuests();
/// When the next visible quest expires; 0 when none will.
int64_t NextQuestUpdateTime();
Ptr<UserQuestProgressMessage> GetQuestById(const std::string& id, bool activeOnly);
int MaxQuestId();
void SetMaxQuestId(int id);
/// These two answer whether any quest moved.
bool RemoveEndedQuests();
bool ActivatePendingQuests();

} // namespace PlayerQuests

} // namespace velmora
