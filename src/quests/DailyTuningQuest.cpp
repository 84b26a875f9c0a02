/*
 * Counts a day of play in a data message kept on the app state, and turns it into one client
 * event. Refresh puts the quest's record among the active quests and a fresh message on the state,
 * the wrapper's handlers add to that message as play is reported to them, and Track reads it out.
 * They reach it through Data, so nothing is counted or reported while there is none. A fresh
 * message drops the old counts, so Track has to run before the Refresh that replaces them.
 */
#include "quests/DailyTuningQuest.h"

#include "app/App.h"
#include "app/backend/ClientEventData.h"
#include "app/backend/Tracker.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerLevel.h"
#include "core/collections/ServiceLocator.h"
#include "messages/app/AppStateMessage.h"
#include "quests/PlayerQuests.h"
#include "quests/QuestRecords.h"
#include "quests/QuestWrapper.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

using Counts = OrderedMap<int, int>;

constexpr std::string_view kEventCategory = "dailyTuningQuest";
// The order fixes each colour's place in the event, for the day's counts and again for the best of
// a level.
constexpr int kColors[] = {1, 2, 3, 4, 5, 6};
/// The kinds of special reported, in the order of the event's values; slots and tiles share the numbers, and the
/// first three come twice.
constexpr int kReportedSpecials[] = {5, 2, 3, 7, 17, 5, 2, 3};
/// A charged rainbow counts as the rainbow piece that it makes.
constexpr int kRainbowKey = int(SpecialTileType::TypeDestroyer);

void Add(Counts& counts, int key, int amount) {
    counts[key] += amount;
}

/// Adds to the day's and the level's count, and keeps the level's best.
void AddToDayAndLevel(Counts& day, Counts& level, Counts& best, int key, int amount) {
    Add(day, key, amount);
    Add(level, key, amount);
    // The level's count is read after the addition. With 4 on the level and a best of 9, adding 6
    // reaches 10 and the best becomes 10.
    if (const int reached = level[key]; reached > best[key]) {
        best[key] = reached;
    }
}

int CountOf(const Counts& counts, int key) {
    // A lookup that adds no key: a kind that was never counted reads as 0 and the map stays as it
    // was.
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

class DailyTuningQuestWrapper : public QuestWrapper {
public:
    using QuestWrapper::QuestWrapper;

    std::string IconPath() const override { return "feature/Quest/quest_currency_icon"; }
    std::string Title() const override { return "Daily Tuning Quest"; }
    std::string Description() const override { return "Daily Tuning Quest"; }
    bool IsDailyTuning() const override { return true; }

    void HandleColoredTilesCollected(TileColor color, int count) override {
        if (DailyTuningQuestDataMessage* data = DailyTuningQuest::Data()) {
            AddToDayAndLevel(data->ColorCounts, data->LevelColorCounts, data->MaxLevelColorCounts, int(color), count);
        }
    }

    void HandleSpecialSlotCreated(SpecialSlotType slotType) override {
        if (slotType == SpecialSlotType::None) {
            return;
        }
        // Columns are counted under the row's number, so two row slots and three column slots make
        // 5 under one key.
        CountSpecial(int(slotType == SpecialSlotType::Column ? SpecialSlotType::Row : slotType));
    }

    void HandleSpecialTileCreated(SpecialTileType tileType) override {
        if (tileType == SpecialTileType::None) {
            return;
        }
        CountSpecial(int(tileType == SpecialTileType::ColumnBlaster ? SpecialTileType::RowBlaster : tileType));
    }

    void HandleRainbowCharged() override { CountSpecial(kRainbowKey); }

    void HandleLevelStarted() override {
        if (DailyTuningQuestDataMessage* data = DailyTuningQuest::Data()) {
            // Only the level's counts restart. The day's totals and the bests carry on from level
            // to level.
            data->LevelColorCounts.clear();
            data->LevelSpecialCounts.clear();
        }
    }

    void HandleLevelWon(bool hard, int attemptNumber, int movesRemaining) override {
        DailyTuningQuestDataMessage* data = DailyTuningQuest::Data();
        if (!data) {
            return;
        }
        ++data->WinCount;
        data->HardWinCount += hard ? 1 : 0;
        // Attempts are numbered from zero, so 0 is a win at the first try.
        data->FirstTryWinCount += attemptNumber == 0 ? 1 : 0;
        data->MaxMovesRemainingCount = std::max(data->MaxMovesRemainingCount, movesRemaining);
    }

    void HandleBoostUsed(bool preGame) override {
        if (DailyTuningQuestDataMessage* data = DailyTuningQuest::Data()) {
            // The choice yields the field itself and not a copy, so the increment lands in the
            // message.
            ++(preGame ? data->PreGameBoostCount : data->InGameBoostCount);
        }
    }

    void HandleCellCompleted() override {
        if (DailyTuningQuestDataMessage* data = DailyTuningQuest::Data()) {
            ++data->CompleteCellCount;
        }
    }

private:
    static void CountSpecial(int kind) {
        if (DailyTuningQuestDataMessage* data = DailyTuningQuest::Data()) {
            AddToDayAndLevel(data->SpecialCounts, data->LevelSpecialCounts, data->MaxLevelSpecialCounts, kind, 1);
        }
    }
};

} // namespace

namespace DailyTuningQuest {

bool Enabled() {
    return UserAccount().IsNewPuzzleEngineAndEconomy();
}

DailyTuningQuestDataMessage* Data() {
    // The state keeps the message and the caller gets a bare pointer. Refresh puts another message
    // in its place, so fetch the pointer anew for each use.
    const Ptr<AppStateMessage> state = App::User().State();
    return state ? state->dailyTuningQuestData.Get() : nullptr;
}

bool Refresh() {
    if (!Enabled() || !App::User().State()) {
        return false;
    }
    PlayerQuests::QuestList& active = PlayerQuests::ActiveStandardQuests();
    // While a record of this type is active the counts go on in the same message, so repeated
    // calls within a day change nothing.
    if (std::ranges::any_of(active, [](const auto& quest) { return quest->Type == kType; })) {
        return false;
    }
    QuestMessage definition;
    definition.type = kType;
    // None of the wrapper's handlers advances the record, so a target of 1 leaves it incomplete
    // until it expires.
    definition.target = 1;
    active.push_back(CreateQuest(definition, TimeUtils::LocalPreviousServerMidnightTime() + TimeUtils::Day, false));

    const auto data = New<DailyTuningQuestDataMessage>();
    data->Date = TodayStartDate();
    data->InitialLevel = PlayerLevel();
    App::User().State()->dailyTuningQuestData = data;
    return true;
}

void Track() {
    const DailyTuningQuestDataMessage* data = Data();
    if (!data) {
        return;
    }
    // The values have no names, only places: 3 here, 6 and 8 for the day, 6 and 8 for the best
    // level, then 7 single figures, 38 in all. A value put in between moves those after it.
    std::vector<std::string> values = {data->Date, std::to_string(data->InitialLevel), AppConfig::VERSION()};
    const auto addCounts = [&](const Counts& counts, std::span<const int> keys) {
        for (int key : keys) {
            values.push_back(std::to_string(CountOf(counts, key)));
        }
    };
    addCounts(data->ColorCounts, kColors);
    addCounts(data->SpecialCounts, kReportedSpecials);
    addCounts(data->MaxLevelColorCounts, kColors);
    addCounts(data->MaxLevelSpecialCounts, kReportedSpecials);
    for (int count : {data->WinCount, data->HardWinCount, data->FirstTryWinCount, data->MaxMovesRemainingCount,
                      data->PreGameBoostCount, data->InGameBoostCount, data->CompleteCellCount}) {
        values.push_back(std::to_string(count));
    }
    Locate<Tracker>().AddClientEvent(std::string(kEventCategory), ClientEventData::FromList(std::move(values)));
}

} // namespace DailyTuningQuest

std::shared_ptr<QuestWrapper> CreateDailyTuningQuestWrapper(UserQuestProgressMessage& quest) {
    return quest.Type == DailyTuningQuest::kType ? std::make_shared<DailyTuningQuestWrapper>(quest) : nullptr;
}

} // namespace velmora
