/*
 * Answers other features by forwarding each call to the quest code that owns the answer, keeping
 * no state of its own.
 */
#include "quests/QuestsService.h"

#include "quests/PlayerQuests.h"
#include "quests/QuestManager.h"
#include "quests/UpdateQuestProgress.h"
#include "quests/views/QuestToastView.h"

namespace velmora::QuestsService {

std::vector<Ptr<QuestMessage>> QuestsOf(const std::string& category) {
    return QuestManager::GetQuestList(category, {});
}

int DailyQuestsLevel() {
    return DailyQuestManager::MinLevel();
}

// Hands on a reference, not a copy, so a change made through it changes the player's own list.
std::vector<Ptr<UserQuestProgressMessage>>& ActiveStandardQuests() {
    return PlayerQuests::ActiveStandardQuests();
}

bool ToastsShowing() {
    return QuestToastView::ToastSequenceActive();
}

RoomCounts CompletedRoomCounts() {
    return UpdateQuestProgress::CompletedRoomCounts();
}

} // namespace velmora::QuestsService
