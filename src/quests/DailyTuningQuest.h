#pragma once

#include <memory>

namespace velmora {

class DailyTuningQuestDataMessage;
class QuestWrapper;
class UserQuestProgressMessage;

/// The hidden quest of each local day on the new engine, which counts the day's play for tuning the daily quests and
/// reports it once the day is over. It is never shown and never completes.
namespace DailyTuningQuest {

inline constexpr const char* kType = "DailyTuning";

bool Enabled();
/// The day's counts; absent before the first day's quest.
DailyTuningQuestDataMessage* Data();
/// Adds the day's quest when there is none; answers whether it did.
bool Refresh();
/// Reports the day's counts.
void Track();

} // namespace DailyTuningQuest

/// The wrapper of a "DailyTuning" record, or null for any other type.
std::shared_ptr<QuestWrapper> CreateDailyTuningQuestWrapper(UserQuestProgressMessage& quest);

} // namespace velmora
