#include "quests/QuestQueries.h"

#include "quests/PlayerQuests.h"

namespace velmora {

bool Eligible(const UserQuestProgressMessage&) {
    return true;
}

bool Visible(const UserQuestProgressMessage&) {
    return false;
}

int64_t ExpirationTime(const UserQuestProgressMessage& quest) {
    return quest._expirationTime;
}

bool Expired(const UserQuestProgressMessage&) {
    return false;
}

Ptr<UserQuestProgressMessage> ActiveParent(const UserQuestProgressMessage&) {
    return nullptr;
}

void TrackCompletionEvent(const UserQuestProgressMessage&) {}

void RollBackLevelProgress() {
    for (const Ptr<UserQuestProgressMessage>& quest : PlayerQuests::ActiveStandardQuests()) {
        quest->Progress = quest->LevelStartProgress;
    }
}

// TODO(quests): hear of a level's finish and win with its outcome, hardness, attempts and moves left
// (UpdateQuestProgress::LevelFinished and LevelWon), and of the new level.
// TODO(quests): QuestManager::Initialize after each login (AppSteps), and before it when there is a session already.

} // namespace velmora
