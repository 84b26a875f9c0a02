/*
 * Feeds schedule rows to the scheduler and checks which feature's event list each one lands in and
 * with what values. The lists belong to the features' managers and are shared, and a new schedule
 * replaces their contents instead of adding to them. Row builds a typical row, Populate hands rows
 * over directly, and Lists sums up where events ended up; one test goes through the context's
 * rebuild instead. The piggy banks and the fake events tab are checked apart, since they add
 * events that no row asked for. A last test covers the order of the events tab.
 */
#include "events/scheduler/EventSchedulerManager.h"
#include "events/EventManager.h"
#include "events/booststreak/BoostStreakManager.h"
#include "events/chest/ChestManager.h"
#include "events/chest/ChestRewards.h"
#include "events/firstwin/FirstWinCoinBonusManager.h"
#include "events/streakchest/StreakChestManager.h"
#include "events/survivalstreak/SurvivalStreakManager.h"
#include "leaderboards/LeaderboardManager.h"
#include "lte/LTEUnlockEvents.h"
#include "messages/content/ContextMessages.h"
#include "messages/events/BoostStreakMessages.h"
#include "messages/events/ChestMessages.h"
#include "messages/events/RewardMessages.h"
#include "messages/events/ScheduleMessages.h"
#include "messages/events/StreakChestMessages.h"
#include "messages/events/SurvivalStreakMessages.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/lte/LTEMessages.h"
#include "messages/piggybank/PiggyBankMessages.h"
#include "piggybank/PiggyBankManager.h"
#include "support/PlayerFixture.h"
#include "teams/teamchest/TeamChestManager.h"

#include "engine/core/Time.h"

namespace velmora::test {
namespace {

// The defaults describe three days from 1 March 2027. The id and the experiment are fixed, so
// tests can recognise them in the event made from the row.
Ptr<EventSchedulerMessage> Row(std::string type, std::string date = "LD:2027-03-01", int days = 3) {
    auto row = New<EventSchedulerMessage>();
    row->id = 7;
    row->eventType = std::move(type);
    row->localStartDate = std::move(date);
    row->localDays = days;
    row->experiment = "exp_reward2";
    return row;
}

class EventSchedulerManagerTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // Rows carry local dates; in UTC their midnight is the constant the tests compare with.
        Clock::SetTimeZone("UTC");
    }

    static void Populate(std::vector<Ptr<EventSchedulerMessage>> rows) {
        EventSchedulerManager::Instance().Populate(std::move(rows));
    }

    /// The features' lists that hold events, but the piggy banks, and how many each holds.
    static std::map<std::string, size_t> Lists() {
        // Reads the size of each list at the time of the call, so the result reflects the latest
        // Populate and has to be fetched again after another.
        const std::map<std::string, size_t> all{
            {"chest", ChestManager::ChestEvents().size()},
            {"boost", BoostStreakManager::BoostStreakEvents().size()},
            {"board", LeaderboardManager::LeaderboardEvents().size()},
            {"team", TeamChestManager::TeamChestEvents().size()},
            {"streak", StreakChestManager::StreakChestEvents().size()},
            {"bonus", FirstWinCoinBonusManager::FirstWinCoinBonusEvents().size()},
            {"unlock", LTEUnlockEvents().size()},
            {"survival", SurvivalStreakManager::SurvivalStreakEvents().size()},
        };
        // Empty lists are dropped, so comparing with a map of one entry also proves that no other
        // listed feature received an event.
        std::map<std::string, size_t> filled;
        for (const auto& [list, size] : all) {
            if (size > 0) {
                filled[list] = size;
            }
        }
        return filled;
    }
};

TEST_F(EventSchedulerManagerTest, EachTypeMakesItsOwnEventAndOnlyTheKnownVersionsMakeAny) {
    // An empty second value means that the type is skipped. Near misses stand beside the accepted
    // names: version 2 of the streak chest is known and 3 is not, and a leaderboard colour of 3 is
    // accepted while 7 or no digit is refused.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"chest_3stages_v2", "chest"},    {"chest_3stages_v1", ""},           {"boost_3stages_v1", "boost"},
        {"boost_2stages_v1", ""},         {"streak_chest_v1", "streak"},      {"streak_chest_v2", "streak"},
        {"streak_chest_v3", ""},          {"firstwin_coinbonus_v1", "bonus"}, {"firstwin_coinbonus_v2", "bonus"},
        {"firstwin_coinbonus_v3", ""},    {"team_chest_v2", "team"},          {"leaderboard_tickets_v1", "board"},
        {"leaderboard_drop_v1", "board"}, {"leaderboard_color3_v2", "board"}, {"leaderboard_color_v2", ""},
        {"leaderboard_color7_v2", ""},    {"leaderboard_mystery_v1", ""},     {"lte_unlock_v2", "unlock"},
        {"diy_unlock_v1", "unlock"},      {"survival_streak_v1", "survival"}, {"furniture_pack_v1", ""},
    };
    for (const auto& [type, list] : cases) {
        const std::map<std::string, size_t> expected =
            list.empty() ? std::map<std::string, size_t>{} : std::map<std::string, size_t>{{list, 1}};
        // Each pass starts from the lists the previous one filled, so the exact match also shows
        // that Populate clears old events: the chest made first must be gone when the next type
        // makes none.
        Populate({Row(type)});
        EXPECT_EQ(Lists(), expected) << type;
    }
}

TEST_F(EventSchedulerManagerTest, AnEventTakesItsRowsDatesAndTheVersionOfItsType) {
    // One schedule with several types, two of them for the same feature, so the order of rows
    // within a list can be checked as well.
    Populate({Row("streak_chest_v1"), Row("streak_chest_v2"), Row("firstwin_coinbonus_v2"), Row("chest_3stages_v2"),
              Row("leaderboard_color3_weekend"), Row("diy_unlock_v1")});
    const int start = 1'803'859'200; // midnight of 1 March 2027, UTC
    ASSERT_EQ(StreakChestManager::StreakChestEvents().size(), 2u);
    // The number after the v in the type becomes the version, and the events keep the order of
    // their rows.
    EXPECT_EQ(StreakChestManager::StreakChestEvents()[0]->version, 1);
    EXPECT_EQ(StreakChestManager::StreakChestEvents()[1]->version, 2);
    const StreakChestEventMessage& streak = *StreakChestManager::StreakChestEvents()[1];
    EXPECT_EQ(streak.globalStartTime, start);
    // Three local days are turned into an end time 259,200 seconds after the start, that is
    // 1,804,118,400.
    EXPECT_EQ(streak.globalEndTime, start + 3 * 86'400);
    // The row sets neither the price nor the allowed losses, so both come from the conversion.
    EXPECT_EQ(streak.gemCost, 500);
    EXPECT_EQ(streak.maxLosses, 10);
    EXPECT_EQ(streak.experiment, "exp_reward2");
    const FirstWinCoinBonusEventMessage& bonus = *FirstWinCoinBonusManager::FirstWinCoinBonusEvents().at(0);
    EXPECT_EQ(bonus.id, 7);
    EXPECT_EQ(bonus.version, 2);
    EXPECT_EQ(bonus.globalStartTime, start);
    EXPECT_EQ(bonus.globalEndTime, start + 3 * 86'400);
    // The chest keeps the date as text with its number of days, where the streak chest above holds
    // computed times.
    EXPECT_EQ(ChestManager::ChestEvents().at(0)->localStartDate, "LD:2027-03-01");
    EXPECT_EQ(ChestManager::ChestEvents().at(0)->localDays, 3);
    // The colour is taken from the digit inside the type, and the full type is kept next to it, so
    // a suffix such as weekend is not lost.
    EXPECT_EQ(LeaderboardManager::LeaderboardEvents().at(0)->collectColor, 3);
    EXPECT_EQ(LeaderboardManager::LeaderboardEvents().at(0)->scheduledEventType, "leaderboard_color3_weekend");
    EXPECT_EQ(LTEUnlockEvents().at(0)->eventType, "DIY");
}

TEST_F(EventSchedulerManagerTest, ALeaderboardWithoutALocalDateKeepsItsGlobalTimes) {
    // Spaces and tabs alone count as no date. The row still says three local days, but they must
    // not be applied: the end stays 86,400 seconds after the start, as given.
    Ptr<EventSchedulerMessage> blank = Row("leaderboard_tickets_v1", " \t");
    blank->globalStartTime = 1'800'000'000;
    blank->globalEndTime = 1'800'086'400;
    blank->lteID = 42;
    Populate({blank});
    const LeaderboardEventMessage& board = *LeaderboardManager::LeaderboardEvents().at(0);
    EXPECT_EQ(board.globalStartTime, 1'800'000'000);
    EXPECT_EQ(board.globalEndTime, 1'800'086'400);
    EXPECT_EQ(board.lteID, 42);
    EXPECT_TRUE(board.qualification);
}

TEST_F(EventSchedulerManagerTest, ARowForALaterAppIsSkippedAndTheRestStillCount) {
    Ptr<EventSchedulerMessage> later = Row("chest_3stages_v2");
    // An extra component makes the required version higher than the running one; an app at 2.5
    // would face a row that asks for 2.5.1.
    later->minVersion = AppConfig::VERSION() + ".1";
    Ptr<EventSchedulerMessage> any = Row("chest_3stages_v2");
    any->id = 8;
    // An empty minimum sets no requirement, so this row is accepted.
    any->minVersion = "";
    // The good row comes last on purpose: a row that is too new, a null and an unknown type must
    // be passed over one by one without ending the loop. Its id of 8 tells it from the first row,
    // which has 7.
    Populate({later, nullptr, Row("no_such_event"), any});
    ASSERT_EQ(ChestManager::ChestEvents().size(), 1u);
    EXPECT_EQ(ChestManager::ChestEvents()[0]->id, 8);
}

// The stages are copied for each event. If events held the configured objects themselves, changing
// one chest would change the configuration and the chests made from it.
TEST_F(EventSchedulerManagerTest, EveryChestHasStagesOfItsOwn) {
    Populate({Row("chest_3stages_v2"), Row("chest_3stages_v2")});
    ASSERT_EQ(ChestManager::ChestEvents().size(), 2u);
    const auto& first = ChestManager::ChestEvents()[0]->rewards;
    const auto& configured = ChestRewards::Steps();
    ASSERT_EQ(first.size(), configured.size());
    // Guards the element access below; this has to stop the test, because indexing an empty list
    // is undefined.
    ASSERT_FALSE(first.empty());
    // These compare pointers, not contents: the stage must be a different object from the
    // configured one and from the other chest's.
    EXPECT_NE(first[0], configured[0]);
    EXPECT_NE(first[0], ChestManager::ChestEvents()[1]->rewards[0]);
    const int level = configured[0]->level;
    // Writes through the event's copy, then reads the configured stage again to show that the
    // change did not travel.
    first[0]->level = level + 5;
    EXPECT_EQ(configured[0]->level, level);
}

TEST_F(EventSchedulerManagerTest, TheThreePersistentPiggyBanksComeWithEverySchedule) {
    // An empty schedule still yields the banks, so they do not come from rows.
    Populate({});
    ASSERT_EQ(PiggyBankManager::PiggyBankEvents().size(), 3u);
    // Id, smallest and largest number of gems, and multiplier. The values scale with the id: bank
    // 2 has 2 x 400 = 800, 2 x 600 = 1,200 and 2.
    const std::vector<std::tuple<int, int, int, float>> expected{
        {1, 400, 600, 1.0f}, {2, 800, 1200, 2.0f}, {3, 1200, 1800, 3.0f}};
    for (size_t i = 0; i < expected.size(); ++i) {
        const PiggyBankEventMessage& bank = *PiggyBankManager::PiggyBankEvents()[i];
        EXPECT_EQ(std::tuple(bank.id, bank.minGems, bank.maxGems, bank.rewardsMultiplier), expected[i]);
        EXPECT_EQ(bank.type, PiggyBankType::Persistent);
        EXPECT_FALSE(bank.productId.empty());
    }
}

TEST_F(EventSchedulerManagerTest, TheFakeEventsTabAddsItsEventsAroundTodayAndNoPiggyBanks) {
    // Late morning of that day, 40,800 seconds after midnight. It is set before Populate because
    // the fake events take their dates from the current day.
    Clock::Simulate(1'803'900'000); // 1 March 2027
    // The flag is global, so it is on just for the one call and switched off before the checks,
    // lest later schedules be filled with fakes too. The lists keep what was added.
    AppConfig::DEBUG_FAKE_EVENTS_TAB.Set(true);
    Populate({});
    AppConfig::DEBUG_FAKE_EVENTS_TAB.Set(false);
    EXPECT_TRUE(PiggyBankManager::PiggyBankEvents().empty());
    EXPECT_EQ(StreakChestManager::StreakChestEvents().size(), 2u);
    EXPECT_EQ(BoostStreakManager::BoostStreakEvents().size(), 2u);
    EXPECT_EQ(LeaderboardManager::LeaderboardEvents().size(), 2u);
    EXPECT_EQ(FirstWinCoinBonusManager::FirstWinCoinBonusEvents().size(), 1u);
    EXPECT_EQ(LTEUnlockEvents().size(), 2u);
    // One event began yesterday and the other begins tomorrow, so the tab has both a running and
    // an upcoming entry to show.
    EXPECT_EQ(BoostStreakManager::BoostStreakEvents()[0]->localStartDate, "LD:2027-02-28");
    EXPECT_EQ(BoostStreakManager::BoostStreakEvents()[1]->localStartDate, "LD:2027-03-02");
    EXPECT_EQ(BoostStreakManager::BoostStreakEvents()[1]->localDays, 2);
}

// Parts are not merged: the later schedule replaces the earlier one whole, so the two chests of
// the first part vanish. The third part has no rows and therefore does not override the second.
TEST_F(EventSchedulerManagerTest, TheRebuildTakesTheScheduleOfTheLastPartThatHasOne) {
    const auto first = New<RemoteContextMessage>();
    first->eventSchedulers = {Row("chest_3stages_v2"), Row("chest_3stages_v2")};
    const auto second = New<RemoteContextMessage>();
    second->eventSchedulers = {Row("boost_3stages_v1")};
    const auto third = New<RemoteContextMessage>();
    context->Rebuild({first, second, third});
    EXPECT_TRUE(ChestManager::ChestEvents().empty());
    EXPECT_EQ(BoostStreakManager::BoostStreakEvents().size(), 1u);
    EXPECT_EQ(PiggyBankManager::PiggyBankEvents().size(), 3u);
    // When no part brings a schedule, the lists are emptied and do not keep the events of the
    // previous rebuild.
    context->Rebuild({third});
    EXPECT_TRUE(BoostStreakManager::BoostStreakEvents().empty());
}

TEST_F(EventSchedulerManagerTest, TheTabIsOrderedByStartAndHoldsNoGaps) {
    // A minimal event whose members are constants apart from the start time, the one value the
    // order is checked on here.
    struct At : IEventsTabEvent {
        explicit At(int64_t start) : start(start) {}
        int64_t SortableStartTime() const override { return start; }
        bool IsActive() const override { return true; }
        std::string TemplatePath() const override { return {}; }
        std::string UpcomingTemplatePath() const override { return {}; }
        int BadgeCount() const override { return 0; }
        EventTabEventType EventTabType() const override { return EventTabEventType::Chest; }
        int64_t start;
    };
    // Start times are 64-bit, and a difference cut to 32 bits would lie: 1 - 2^40 leaves 1 in its
    // low 32 bits, a positive result where a negative one is due. The swapped pair checks the
    // opposite sign.
    EXPECT_LT(EventsTabComparer::Compare(At(1), At(int64_t{1} << 40)), 0);
    EXPECT_GT(EventsTabComparer::Compare(At(int64_t{1} << 40), At(1)), 0);
    EXPECT_EQ(EventsTabComparer::Compare(At(5), At(5)), 0);
    for (const Ptr<IEventsTabEvent>& event : EventSchedulerManager::Instance().GetActiveEvents()) {
        EXPECT_TRUE(event);
    }
}

} // namespace
} // namespace velmora::test
