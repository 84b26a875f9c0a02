#include "quests/QuestQueries.h"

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

// TODO(quests): when a level is left before its first move, set each active standard quest's progress back to where the
// level began.

// TODO(quests): hear of a level's start, finish and win, and of the new level (LevelHooks).
// TODO(quests): QuestManager::Initialize after each login (AppSteps), and before it when there is a session already.

} // namespace velmora
