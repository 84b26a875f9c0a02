/*
 * Feeds reward rows with odd values to the season pass manager and checks which steps it makes of
 * them. Each case is a JSON list that Steps reads into the content in place of the old rows. It
 * then resets the manager and flattens the resulting schedule into points and quantities, which
 * the test compares with the expected ones.
 */
#include "messages/base/Json.h"
#include "seasonpass/SeasonPassFixture.h"
#include "support/BackendReplies.h"

namespace velmora::test {
namespace {

using Track = std::vector<Ptr<LevelRewardMessage>>;

/// The season pass's reward schedules, as the served content gives their rows.
class SeasonPassHostileReplyTest : public SeasonPassFixture {
protected:
    /// Schedule 5's steps, each as its points and its items' quantities, once the rows have been read.
    static std::vector<std::pair<int, std::vector<int>>> Steps(std::string_view rows) {
        // This is a reference to the content's own list, so clearing it removes the rows of the
        // case before.
        auto& items = App::Context()->autoRegisteredMessages->seasonPassRewardScheduleItems;
        items.clear();
        const Json listed = Json::Parse(rows);
        for (const Json& row : listed.Elements()) {
            if (row.IsNull()) {
                // A null row is kept as a null pointer, so that the manager itself has to step
                // over it.
                items.push_back(nullptr);
                continue;
            }
            auto item = New<SeasonPassRewardScheduleItemMessage>();
            row.ReadInto(*item);
            // Set after the row has been read, so that every row lands in the schedule looked up
            // below.
            item->id = 5;
            items.push_back(item);
        }
        // The manager must forget the schedules built from the earlier rows before they are asked
        // for again.
        SeasonPassManager::Instance().Reset();
        std::vector<std::pair<int, std::vector<int>>> steps;
        const auto& schedules = SeasonPassManager::Instance().SeasonPassRewardSchedules();
        if (const auto found = schedules.find(5); found != schedules.end()) {
            for (const Ptr<LevelRewardMessage>& step : found->second) {
                std::vector<int> quantities;
                for (const Ptr<RewardItemMessage>& item : step->items) {
                    quantities.push_back(item->quantity);
                }
                steps.emplace_back(step->level, quantities);
            }
        }
        return steps;
    }
};

TEST_F(SeasonPassHostileReplyTest, AStepIsMadeOnlyOfRowsThatAreReachedByPlayAndPay) {
    using Shown = std::vector<std::pair<int, std::vector<int>>>;
    // A bad row is dropped alone: a negative quantity at 30 points leaves the other item of that
    // step. Points too large for an integer are read as 0, so that row makes a step at 0.
    const BodyCase<Shown> kCases[] = {
        {"two fair steps",
         R"([{"points":0,"rewardItemId":1301,"rewardQuantity":100},)"
         R"({"points":30,"rewardItemId":1301,"rewardQuantity":200}])",
         {{0, {100}}, {30, {200}}}},
        {"points below the first",
         R"([{"points":-30,"rewardItemId":1301,"rewardQuantity":100},)"
         R"({"points":30,"rewardItemId":1301,"rewardQuantity":200}])",
         {{30, {200}}}},
        {"a reward below nothing",
         R"([{"points":30,"rewardItemId":1301,"rewardQuantity":-100},)"
         R"({"points":30,"rewardItemId":1300,"rewardQuantity":5}])",
         {{30, {5}}}},
        {"points beyond every integer", R"([{"points":1e300,"rewardItemId":1301,"rewardQuantity":100}])", {{0, {100}}}},
        {"rows that are none", R"([null,{"points":30,"rewardItemId":1301,"rewardQuantity":200},null])", {{30, {200}}}},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(Steps(c.body), c.expected) << c.what;
    }
}

} // namespace
} // namespace velmora::test
