/*
 * Feeds the dealing of daily quests with definitions as served content might hold them, broken
 * ones included, and checks which become active quests. Define fills the pool of easy quests,
 * AddNewQuests deals from it, and the saved active list shows the outcome. A definition that is
 * turned down leaves the list empty, while the dealing itself still reports success.
 */
#include "app/startup/AppHooks.h"
#include "messages/base/Json.h"
#include "messages/quests/QuestMessages.h"
#include "messages/user/SavedFields.h"
#include "quests/PlayerQuests.h"
#include "quests/QuestManager.h"
#include "quests/QuestRecords.h"
#include "services/time/TimeUtils.h"
#include "support/BackendReplies.h"
#include "support/PlayerFixture.h"

namespace velmora::test {
namespace {

using namespace std::chrono;

/// A level-90 player on 2027-03-10 whose served content defines the day's easy quests.
class QuestHostileReplyTest : public PlayerFixture {
protected:
    // The simulated clock, a skew of 0 and the last known server time all agree on 12:00 UTC,
    // twelve hours from midnight on either side. The day that is dealt therefore does not depend
    // on the machine's clock or time zone.
    void SetUp() override {
        PlayerFixture::SetUp();
        InstallAppHooks();
        Clock::SetTimeZone("UTC");
        const int64_t noon = TimeUtils::GetUnixTimeFromDate(sys_days(year(2027) / March / 10)) + 12 * TimeUtils::Hour;
        Clock::Simulate(noon);
        state->timeSkew = 0;
        state->lastKnownServerTime = noon;
        SetSavedLevel(90);
    }

    /// The easy quests of the content, each read from JSON as the content's definitions are.
    void Define(const std::vector<std::string>& definitions) {
        // Clearing the pool makes a call replace the definitions of the call before, so cases do
        // not add up.
        auto& easy = context->quests["daily_easy"];
        easy.clear();
        for (const std::string& definition : definitions) {
            // The text "null" becomes a null pointer in the pool, not an empty quest, to stand for
            // an entry with no definition.
            if (definition == "null") {
                easy.push_back(nullptr);
                continue;
            }
            auto quest = New<QuestMessage>();
            Json::Parse(definition).ReadInto(*quest);
            quest->category = "daily_easy";
            easy.push_back(quest);
        }
    }
};

TEST_F(QuestHostileReplyTest, OnlyAQuestThatPlayCanCompleteAndThatPaysIsDealt) {
    // A number written as text, "10", is read as a number and accepted. The level quest passes
    // with a target of 0 because its amount is the secondaryTarget of 25; a WinCount without a
    // target does not.
    const BodyCase<bool> kCases[] = {
        {"a quest of ten wins for 300 coins",
         R"({"id":1,"type":"WinCount","target":10,"rewardType":1301,"rewardQuantity":300})", true},
        {"a level quest",
         R"({"id":1,"type":"LevelCollectColor1","target":0,"secondaryTarget":25,"rewardType":1301,)"
         R"("rewardQuantity":400})",
         true},
        {"a target as text", R"({"id":1,"type":"WinCount","target":"10","rewardType":1301,"rewardQuantity":300})",
         true},
        {"no target", R"({"id":1,"type":"WinCount","rewardType":1301,"rewardQuantity":300})", false},
        {"a target below zero", R"({"id":1,"type":"WinCount","target":-10,"rewardType":1301,"rewardQuantity":300})",
         false},
        {"a target beyond every integer",
         R"({"id":1,"type":"WinCount","target":1e300,"rewardType":1301,"rewardQuantity":300})", false},
        {"a level quest whose level target is below zero",
         R"({"id":1,"type":"LevelCollectColor1","target":0,"secondaryTarget":-25,"rewardType":1301,"rewardQuantity":400})",
         false},
        {"a reward below zero", R"({"id":1,"type":"WinCount","target":10,"rewardType":1301,"rewardQuantity":-300})",
         false},
    };
    for (const auto& c : kCases) {
        // Both are emptied so that every case starts with nothing dealt yet, although the
        // simulated day stays the same.
        kSavedActiveQuests.Of(saved).clear();
        kSavedCurrentDailyQuestDate.Of(saved).clear();
        Define({c.body});
        ASSERT_TRUE(DailyQuestManager::AddNewQuests()) << c.what;
        ASSERT_EQ(kSavedActiveQuests.Of(saved).size(), c.expected ? 1u : 0u) << c.what;
        if (c.expected) {
            const Ptr<UserQuestProgressMessage> quest = kSavedActiveQuests.Of(saved)[0];
            // A dealt quest that began complete could be claimed without any play.
            EXPECT_FALSE(quest->Complete()) << c.what << ": nothing was played yet";
            EXPECT_GT(RewardQuantity(*quest), 0) << c.what;
        }
    }
}

// The nulls stand on both sides of the good definition, so one must be passed over before it and
// one after it.
TEST_F(QuestHostileReplyTest, ADefinitionThatIsNoneIsPassedOverForTheReadableOnes) {
    Define({"null", R"({"id":1,"type":"WinCount","target":10,"rewardType":1301,"rewardQuantity":300})", "null"});
    ASSERT_TRUE(DailyQuestManager::AddNewQuests());
    ASSERT_EQ(kSavedActiveQuests.Of(saved).size(), 1u);
    EXPECT_EQ(kSavedActiveQuests.Of(saved)[0]->Type, "WinCount");
}

} // namespace
} // namespace velmora::test
