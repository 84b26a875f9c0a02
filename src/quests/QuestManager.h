#pragma once

#include "core/events/Singleton.h"
#include "engine/core/Signal.h"

#include <string>
#include <vector>

namespace velmora {

class QuestMessage;

/// Keeps the player's quest lists current: once a second it takes away ended quests, adds the day's tuning quest and
/// daily quests, and lets waiting chain quests in, and it tells its listeners when anything changed.
class QuestManager : public Singleton<QuestManager> {
    DESCRIBED(QuestManager, Component)

public:
    /// The quest list shows no countdown on its rows.
    static constexpr bool ShowQuestRowTimer = false;

    /// At every login, whether or not it succeeds.
    static void Initialize();
    static void RefreshQuests();
    /// Raised once for each refresh that changed a list.
    static Signal<>& QuestsUpdated();

    /// The content's quests of a category, in their order, without those of the excluded types.
    static std::vector<Ptr<QuestMessage>> GetQuestList(const std::string& category,
                                                       const std::vector<std::string>& excludedTypes);
    static Ptr<QuestMessage> GetQuest(int questId);

    /// Rewrites dates that an older client wrote in the device's calendar, once.
    static void MigrateTimeToInvariantCulture();

protected:
    void Awake() override;
    /// A quest done during play shows its banner in the same frame.
    void Update() override;

private:
    Routine RefreshEverySecond();
};

/// The day's quests, dealt from the three daily pools on the first refresh of each local day.
namespace DailyQuestManager {

int MinLevel();
/// True when it dealt, even if the pools gave nothing, which uses up the day.
bool AddNewQuests();
/// A random definition of the list that the player could be given; shuffles the list.
Ptr<QuestMessage> GetRandomEligible(std::vector<Ptr<QuestMessage>>& quests, const std::string& start, int duration,
                                    bool visible);

} // namespace DailyQuestManager

} // namespace velmora
