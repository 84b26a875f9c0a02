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

} // namespace velmora
