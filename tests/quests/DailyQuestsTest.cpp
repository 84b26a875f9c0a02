/*
 * Checks how daily quests are dealt, claimed and retired, and how the hidden tuning quest gathers
 * a day's play. The tests fill the content's quest pools or put quests straight into the save,
 * then call the managers and read the saved list, the history, the wallet and the reported events.
 * The saved date of the last deal links the calls: a deal stamps it, and no further deal follows
 * until the player's own calendar has passed it. A refresh moves finished days into the history,
 * which in turn keeps their types out of the next deal.
 */
#include "app/startup/AppHooks.h"
#include "config/player/PlayerWallet.h"
#include "messages/quests/QuestMessages.h"
#include "messages/user/SavedFields.h"
#include "messages/user/UserFlags.h"
#include "quests/PlayerQuests.h"
#include "quests/QuestManager.h"
#include "quests/QuestQueries.h"
#include "quests/QuestRecords.h"
#include "quests/UpdateQuestProgress.h"
#include "services/time/TimeUtils.h"
#include "support/PlayerFixture.h"

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

using Quest = UserQuestProgressMessage;
using testing::UnorderedElementsAre;
using namespace std::chrono;

/// 2027-03-10, a Wednesday, before any change of clocks in spring.
const int64_t kDayOne = TimeUtils::GetUnixTimeFromDate(sys_days(year(2027) / March / 10));

class DailyQuestsTest : public PlayerFixture {
protected:
    // The base set-up comes first, as the steps after it work on the player and state it prepares.
    // Noon keeps the tests away from midnight unless they move the clock, and level 90 is the
    // lowest at which the new engine deals daily quests.
    void SetUp() override {
        PlayerFixture::SetUp();
        InstallAppHooks();
        Clock::SetTimeZone("UTC");
        At(kDayOne + 12 * TimeUtils::Hour);
        SetSavedLevel(90);
    }

    /// The device's clock and the server's last word agree on the time.
    void At(int64_t time) {
        Clock::Simulate(time);
        state->timeSkew = 0;
        state->lastKnownServerTime = time;
    }

    // Appends to the category's pool, so several calls build up one list in the order of the
    // calls. Ids run on from 101 across all categories and stay unique within a test.
    void Define(const std::string& category, const std::vector<std::string>& types, int coins = 200) {
        for (const std::string& type : types) {
            const auto quest = New<QuestMessage>();
            quest->id = ++_lastId;
            quest->category = category;
            quest->type = type;
            quest->target = 10;
            quest->rewardType = RewardItemMessage::CoinItemId;
            quest->rewardQuantity = coins;
            context->quests[category].push_back(quest);
        }
    }

    // Keeps the order of the list, which the tests rely on to tell easy quests from the medium and
    // the hard one.
    std::vector<std::string> Types(const PlayerQuests::QuestList& quests) const {
        std::vector<std::string> types;
        for (const Ptr<Quest>& quest : quests) {
            types.push_back(quest->Type);
        }
        return types;
    }

    std::vector<std::string> VisibleTypes() const { return Types(PlayerQuests::VisibleActiveQuests()); }

    // Puts a quest into the save without a deal, so neither the level nor the date of the last
    // deal matters. The target is 10, so a progress of 10 makes it ready to claim. The pointer
    // returned is the one saved, and changes made through it reach the save.
    Ptr<Quest> Give(const std::string& type, int progress, bool visible = true) {
        QuestMessage definition;
        definition.id = 900;
        definition.type = type;
        definition.target = 10;
        definition.rewardType = RewardItemMessage::CoinItemId;
        definition.rewardQuantity = 300;
        const Ptr<Quest> quest = CreateQuest(definition, TodayStartDate(), 1, visible);
        quest->Progress = progress;
        kSavedActiveQuests.Of(saved).push_back(quest);
        return quest;
    }

private:
    int _lastId = 100;
};

// WinCount stands in all three pools and in the history, so it may not be dealt from any. That
// leaves four easy types for three places, and exactly one type each for medium and hard.
TEST_F(DailyQuestsTest, ADayDealsThreeEasyOneMediumAndOneHardQuestOfTypesNotHadLately) {
    Define("daily_easy", {"CollectColor1", "CollectColor2", "WinCount", "CollectColor3", "CollectColor4"});
    Define("daily_medium", {"WinCount", "CreateRocketTile"});
    Define("daily_hard", {"WinCount", "HardWinCount"});
    const auto lastWeek = New<Quest>();
    lastWeek->Type = "WinCount";
    state->questHistory.push_back(lastWeek);

    ASSERT_TRUE(DailyQuestManager::AddNewQuests());
    std::vector<std::string> types = VisibleTypes();
    ASSERT_EQ(types.size(), 5u);
    // The list runs from easy to hard, so the last two places are fixed. Which three of the four
    // easy types come before them is left open.
    EXPECT_THAT(std::vector(types.end() - 2, types.end()), testing::ElementsAre("CreateRocketTile", "HardWinCount"));
    EXPECT_THAT(std::vector(types.begin(), types.end() - 2),
                testing::Each(testing::AnyOf("CollectColor1", "CollectColor2", "CollectColor3", "CollectColor4")));
    for (const Ptr<Quest>& quest : kSavedActiveQuests.Of(saved)) {
        EXPECT_EQ(quest->StartDate, "2027-03-10");
        EXPECT_EQ(quest->DaysDuration, 1);
    }
    EXPECT_EQ(kSavedCurrentDailyQuestDate.Of(saved), "2027-03-10");
    EXPECT_FALSE(DailyQuestManager::AddNewQuests()) << "one deal a day";
}

// The new engine opens at level 90 and the classic one at 150; each is tried one level below and
// at the limit.
TEST_F(DailyQuestsTest, DailyQuestsOpenAtTheirLevelOnEachEngine) {
    struct Case {
        bool newEngine;
        int level;
        bool deals;
    };
    for (const Case c : {Case{true, 89, false}, {true, 90, true}, {false, 149, false}, {false, 150, true}}) {
        SCOPED_TRACE(Concat(c.newEngine ? "new engine, level " : "classic, level ", c.level));
        SetSavedFlag(UserFlags::IsNewPuzzleEngineAndEconomy, c.newEngine);
        SetSavedLevel(c.level);
        // An empty date means that nothing was dealt today. Without this, a case that deals would
        // use up the day for the cases after it.
        kSavedCurrentDailyQuestDate.Of(saved).clear();

        EXPECT_EQ(DailyQuestManager::AddNewQuests(), c.deals);
        // A player below the level keeps the day open, to be dealt as soon as they reach it.
        EXPECT_EQ(kSavedCurrentDailyQuestDate.Of(saved).empty(), !c.deals);
    }
}

// A deal that finds no quests still counts as done: it returns true and stamps the date, so later
// calls that day do not try again.
TEST_F(DailyQuestsTest, EmptyPoolsUseUpTheDay) {
    EXPECT_TRUE(DailyQuestManager::AddNewQuests());
    EXPECT_TRUE(kSavedActiveQuests.Of(saved).empty());
    EXPECT_EQ(kSavedCurrentDailyQuestDate.Of(saved), "2027-03-10");
    EXPECT_FALSE(DailyQuestManager::AddNewQuests());
}

// The stored day, 12 March, lies two days ahead of the clock. A check for a mere difference of
// dates would deal here; the date has to be later than the stored one, which 13 March is.
TEST_F(DailyQuestsTest, AClockSetBackDealsNothingUntilTheStoredDayHasPassed) {
    Define("daily_easy", {"CollectColor1"});
    kSavedCurrentDailyQuestDate.Of(saved) = "2027-03-12";

    EXPECT_FALSE(DailyQuestManager::AddNewQuests());
    At(kDayOne + 3 * TimeUtils::Day);
    EXPECT_TRUE(DailyQuestManager::AddNewQuests());
    EXPECT_EQ(VisibleTypes(), std::vector<std::string>{"CollectColor1"});
}

// A claim on a hidden quest marks it claimed and adds to the number completed, but pays nothing.
// The second claim on the shown quest changes neither the coins nor that number, so two quests
// give 2 and 300 coins.
TEST_F(DailyQuestsTest, AClaimPaysOnceAndOnlyForAQuestThePlayerCanSee) {
    const Ptr<Quest> shown = Give("CollectColor1", 10);
    const Ptr<Quest> hidden = Give("CollectColor2", 10, false);
    const int coins = UserWallet().Coins();

    Claim(shown);
    Claim(shown);
    EXPECT_EQ(UserWallet().Coins(), coins + 300);
    Claim(hidden);
    EXPECT_EQ(UserWallet().Coins(), coins + 300);
    EXPECT_TRUE(hidden->Claimed);
    EXPECT_EQ(kSavedQuestsCompleted.Of(saved), 2);

    // The claim's own refresh has taken both into the history, and reported them.
    EXPECT_THAT(state->questHistory, testing::ElementsAre(shown, hidden));
    const std::vector<std::string> reported = Events("quest");
    ASSERT_EQ(reported.size(), 2u);
    // Only the beginning is compared, so fields after d10 are not pinned down. The quest's own id
    // is read from the object because it is made when the quest is created, unlike the
    // definition's 900 in d2.
    EXPECT_THAT(reported[0], testing::StartsWith(Concat("d1=", shown->Id,
                                                        " d2=900 d3=CollectColor1 d4=2027-03-10 d5=1 "
                                                        "d6=10 d7=10 d8=1 d9=1301 d10=300")));
}

// The amount of coins decides the swap: 1000 becomes two pre-game boosts, 500 one in-game boost
// and 250 one pre-game boost, while 300 stays as coins.
TEST_F(DailyQuestsTest, TheNewEngineDealsBoostsForSomeOfTheDailyCoins) {
    Define("daily_easy", {"A"}, 1000);
    Define("daily_easy", {"B"}, 500);
    Define("daily_easy", {"C"}, 250);
    Define("daily_easy", {"D"}, 300);
    // Which boost of a group is given is not fixed, so the checks accept any id of the right
    // group.
    const std::vector<int> preGame{AppConfig::PreGameBoostAItemId(), AppConfig::PreGameBoostBItemId(),
                                   AppConfig::PreGameBoostCItemId()};
    const std::vector<int> inGame{AppConfig::InGameBoostAItemId(), AppConfig::InGameBoostBItemId(),
                                  AppConfig::InGameBoostCItemId(), AppConfig::InGameBoostDItemId()};

    const auto quests = QuestManager::GetQuestList("daily_easy", {});
    ASSERT_EQ(quests.size(), 4u);
    EXPECT_THAT(preGame, testing::Contains(quests[0]->rewardType));
    EXPECT_EQ(quests[0]->rewardQuantity, 2);
    EXPECT_THAT(inGame, testing::Contains(quests[1]->rewardType));
    EXPECT_EQ(quests[1]->rewardQuantity, 1);
    EXPECT_THAT(preGame, testing::Contains(quests[2]->rewardType));
    EXPECT_EQ(quests[2]->rewardQuantity, 1);
    EXPECT_EQ(quests[3]->rewardType, RewardItemMessage::CoinItemId);
    EXPECT_EQ(quests[3]->rewardQuantity, 300);
}

// Text that cannot be read as a date is cleared, which leaves the day open for a deal. A proper
// date, even one from 1999, is kept.
TEST_F(DailyQuestsTest, OnlyAnOldCalendarsDateIsRewritten) {
    struct Case {
        std::string stored;
        std::string after;
    };
    // The device's calendar here is the Gregorian one, so a date that does not start with the decade stays as it is.
    for (const Case& c : {Case{"", ""}, {"2026-12-31", "2026-12-31"}, {"1999-02-03", "1999-02-03"}, {"soon", ""}}) {
        kSavedCurrentDailyQuestDate.Of(saved) = c.stored;
        QuestManager::MigrateTimeToInvariantCulture();
        EXPECT_EQ(kSavedCurrentDailyQuestDate.Of(saved), c.after) << c.stored;
    }
}

TEST_F(DailyQuestsTest, TheTuningQuestCountsADaysPlayAndReportsItOnceTheDayIsOver) {
    // Level 12 is too low for daily quests, so the tuning quest is the only one in the list. It is
    // active but never shown to the player.
    SetSavedLevel(12);
    QuestManager::RefreshQuests();
    ASSERT_EQ(Types(kSavedActiveQuests.Of(saved)), std::vector<std::string>{"DailyTuning"});
    EXPECT_TRUE(VisibleTypes().empty());
    // The start of a level separates the two counts. The day's total is 40 + 25 = 65, reported in
    // d4, while the best single level stays at 40 in d18.
    for (int red : {40, 25}) {
        UpdateQuestProgress::LevelStarted();
        UpdateQuestProgress::ColoredTilesCollected(TileColor::Color1, red);
    }
    // Column and row blasters share one count, hence the 2 in d11 and d16. All specials fall in
    // the second level, so d24 to d31 repeat d10 to d17.
    UpdateQuestProgress::SpecialTileCreated(SpecialTileType::ColumnBlaster);
    UpdateQuestProgress::SpecialTileCreated(SpecialTileType::RowBlaster);
    UpdateQuestProgress::RainbowCharged();
    UpdateQuestProgress::LevelWon(true, 0, 7);
    UpdateQuestProgress::BoostUsed(true);

    // One second into the next day the first refresh reports the old day and starts an empty one.
    // The second must find nothing left to report.
    At(kDayOne + TimeUtils::Day + 1);
    QuestManager::RefreshQuests();
    QuestManager::RefreshQuests();

    const std::vector<std::string> reported = Events("dailyTuningQuest");
    ASSERT_EQ(reported.size(), 1u);
    // Colours 1 to 6, then the specials by kind 5, 2, 3, 7, 17 and 5, 2, 3 again, for the day and the best level.
    EXPECT_EQ(reported[0], "d1=2027-03-10 d2=12 d4=65 d5=0 d6=0 d7=0 d8=0 d9=0 d10=1 d11=2 d12=0 d13=0 d14=0 d15=1 "
                           "d16=2 d17=0 d18=40 d19=0 d20=0 d21=0 d22=0 d23=0 d24=1 d25=2 d26=0 d27=0 d28=0 d29=1 "
                           "d30=2 d31=0 d32=1 d33=1 d34=1 d35=7 d36=1 d37=0 d38=0");
    EXPECT_EQ(Types(kSavedActiveQuests.Of(saved)), std::vector<std::string>{"DailyTuning"});
    EXPECT_EQ(state->dailyTuningQuestData->Date, "2027-03-11");
    EXPECT_TRUE(state->dailyTuningQuestData->ColorCounts.empty());
}

// Level 90 is also below the classic engine's limit for daily quests, so the list of active quests
// must be wholly empty. The tiles collected before midnight leave no report either.
TEST_F(DailyQuestsTest, TheClassicEngineHasNoTuningQuest) {
    SetSavedFlag(UserFlags::IsNewPuzzleEngineAndEconomy, false);
    QuestManager::RefreshQuests();
    UpdateQuestProgress::ColoredTilesCollected(TileColor::Color1, 5);
    At(kDayOne + TimeUtils::Day + 1);
    QuestManager::RefreshQuests();

    EXPECT_TRUE(kSavedActiveQuests.Of(saved).empty());
    EXPECT_TRUE(Events("dailyTuningQuest").empty());
}

/// A zone and the hours it lies east of UTC on the first day.
struct Zone {
    // A name from the time zone database, as the clock expects it.
    const char* name;
    // Negative to the west, so that subtracting it from UTC midnight gives the local one.
    int offsetHours;
};

class DailyQuestsAtMidnight : public DailyQuestsTest, public testing::WithParamInterface<Zone> {};

// Each zone catches code that reads the date in UTC. In Tokyo the new day begins while UTC still
// has 10 March; in Los Angeles UTC already has 11 March while the old day lasts.
TEST_P(DailyQuestsAtMidnight, MidnightInThePlayersZoneEndsTheDayAndDealsAnew) {
    Clock::SetTimeZone(GetParam().name);
    // The end of 10 March in the zone: 24 - 9 = 15 hours after the start of that day in UTC for
    // Tokyo, and 24 + 8 = 32 for Los Angeles.
    const int64_t localMidnight = kDayOne + TimeUtils::Day - GetParam().offsetHours * TimeUtils::Hour;
    At(localMidnight - TimeUtils::Hour);
    // Two days without a repeated type need six easy, two medium and two hard ones, so each pool
    // has at least one to spare.
    Define("daily_easy", {"CollectColor1", "CollectColor2", "CollectColor3", "CollectColor4", "CollectColor5",
                          "CollectColor6", "CreateBlasterTile", "CompleteCell"});
    Define("daily_medium", {"CreateRocketTile", "UseInGameBoost", "ChargeRainbow"});
    Define("daily_hard", {"HardWinCount", "FirstAttemptWinCount", "MovesRemainingWinCount"});

    QuestManager::RefreshQuests();
    const std::vector<std::string> firstDay = VisibleTypes();
    ASSERT_EQ(firstDay.size(), 5u);
    EXPECT_EQ(kSavedCurrentDailyQuestDate.Of(saved), "2027-03-10");
    const Ptr<Quest> claimed = PlayerQuests::VisibleActiveQuests().front();
    claimed->Progress = claimed->Target;
    Claim(claimed);
    // A claimed quest leaves the visible list and its place stays empty until the next day.
    EXPECT_EQ(VisibleTypes().size(), 4u);

    At(localMidnight - 1);
    QuestManager::RefreshQuests();
    EXPECT_EQ(VisibleTypes().size(), 4u) << "the day is not over yet";

    At(localMidnight + 1);
    QuestManager::RefreshQuests();
    EXPECT_EQ(kSavedCurrentDailyQuestDate.Of(saved), "2027-03-11");
    const std::vector<std::string> secondDay = VisibleTypes();
    ASSERT_EQ(secondDay.size(), 5u);
    for (const std::string& type : secondDay) {
        EXPECT_THAT(firstDay, testing::Not(testing::Contains(type)));
    }
    // The four unclaimed quests go into the history as well as the claimed one. Other entries are
    // allowed beside them.
    EXPECT_THAT(Types(state->questHistory), testing::IsSupersetOf(firstDay));
}

// The suffix comes from the sign of the offset, and test names must be unique within a suite. A
// second zone on the same side would need another naming rule.
INSTANTIATE_TEST_SUITE_P(Zones, DailyQuestsAtMidnight,
                         testing::Values(Zone{"Asia/Tokyo", 9}, Zone{"America/Los_Angeles", -8}),
                         [](const auto& info) { return info.param.offsetHours > 0 ? "East" : "West"; });

} // namespace
} // namespace velmora::test
