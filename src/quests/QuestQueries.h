#pragma once

#include "messages/quests/QuestMessages.h"

namespace velmora {

// What a quest's record means for this player, now.
// TODO(quests): where there is a network, each eligible "socialAchievement" quest that the player lacks is activated
// (SocialGameNetworkManager::InitializeAchievementQuests, empty until then).

/// Whether the player can still make progress.
bool Eligible(const UserQuestProgressMessage& quest);
bool Visible(const UserQuestProgressMessage& quest);
/// 0 when it never expires.
int64_t ExpirationTime(const UserQuestProgressMessage& quest);
bool Expired(const UserQuestProgressMessage& quest);
/// The active quest before it in its chain.
Ptr<UserQuestProgressMessage> ActiveParent(const UserQuestProgressMessage& quest);
void TrackCompletionEvent(const UserQuestProgressMessage& quest);
/// A level left before its first move counts for nothing: the active quests go back to where it began.
void RollBackLevelProgress();

} // namespace velmora
