#pragma once

#include "engine/core/Ptr.h"

#include <string>
#include <vector>

namespace velmora {

class QuestMessage;
class UserQuestProgressMessage;

// What other features ask of the quests. The masteries are quests of a category of their own, kept among the player's
// quests and built on the quests' kinds (quests/QuestWrapper.h, the slot `QuestWrapperKinds`) and records
// (quests/QuestRecords.h); the rest of the folder is the quests' own.
namespace QuestsService {

/// The content's quests of a category, in their order.
std::vector<Ptr<QuestMessage>> QuestsOf(const std::string& category);
/// The level from which the day's quests are dealt.
int DailyQuestsLevel();
/// The player's active quests other than the day's, the masteries among them.
std::vector<Ptr<UserQuestProgressMessage>>& ActiveStandardQuests();
/// While the quests' toasts show, one after another; a feature's own toast waits for them.
bool ToastsShowing();

/// The rooms that the player has finished, by kind.
struct RoomCounts {
    int normal = 0;
    int limitedTime = 0;
    int diy = 0;
};
RoomCounts CompletedRoomCounts();

} // namespace QuestsService

} // namespace velmora
