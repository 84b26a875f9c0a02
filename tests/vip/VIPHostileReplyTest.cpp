#include "engine/scene/GameObject.h"
#include "messages/base/Json.h"
#include "messages/vip/VIPMessages.h"
#include "support/BackendReplies.h"
#include "vip/VIPFixture.h"
#include "vip/WheelView.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

/// The VIP rows of the served content, as the backend gives them, read from JSON.
class VIPHostileReplyTest : public VIPFixture {
protected:
    template <class T>
    static Ptr<T> Row(std::string_view json) {
        auto row = New<T>();
        Json::Parse(json).ReadInto(*row);
        return row;
    }

    Ref<WheelView> Show(int wheelID) {
        const Ref<GameObject> dialog = driver.Show("features/VIP/VIPWheelView");
        const Ref<WheelView> wheel = dialog->GetComponentInChildren<WheelView>();
        wheel->Initialize(wheelID, 0, true, true);
        driver.Step();
        return wheel;
    }
};

TEST_F(VIPHostileReplyTest, AWheelShowsOnlyTheWedgesThatItCanAndNoneWeighsOrPaysBelowNothing) {
    struct Expected {
        int weight;
        /// The wedges that the rolls land on, in the order of their first.
        std::vector<int> winners;
    };
    const BodyCase<Expected> kCases[] = {
        {"three fair wedges",
         R"([{"wedgeId":0,"weight":10,"amount":1},{"wedgeId":1,"weight":5,"amount":2},)"
         R"({"wedgeId":2,"weight":0,"amount":3}])",
         {15, {0, 1}}},
        {"a wedge that weighs less than nothing",
         R"([{"wedgeId":0,"weight":10,"amount":1},)"
         R"({"wedgeId":1,"weight":-50,"amount":2}])",
         {10, {0}}},
        {"a wedge that pays less than nothing",
         R"([{"wedgeId":0,"weight":10,"amount":1},)"
         R"({"wedgeId":1,"weight":10,"amount":-5}])",
         {10, {0}}},
        {"wedges that weigh beyond a roll",
         R"([{"wedgeId":0,"weight":2147483647,"amount":1},)"
         R"({"wedgeId":1,"weight":2147483647,"amount":2}])",
         {2147483647, {0}}},
        {"wedges outside the wheel or on one place",
         R"([{"wedgeId":-1,"weight":10,"amount":1},)"
         R"({"wedgeId":0,"weight":10,"amount":1},)"
         R"({"wedgeId":0,"weight":10,"amount":2},)"
         R"({"wedgeId":2147483647,"weight":10,"amount":1}])",
         {10, {0}}},
        {"a wedge that is none", R"([null,{"wedgeId":0,"weight":10,"amount":1}])", {10, {0}}},
    };
    int wheelID = 20;
    for (const auto& c : kCases) {
        ++wheelID;
        const Json listed = Json::Parse(c.body);
        for (const Json& wedge : listed.Elements()) {
            if (wedge.IsNull()) {
                rows->wheelWedgeInfo.push_back(nullptr);
                continue;
            }
            auto row = New<WheelWedgeInfoMessage>();
            wedge.ReadInto(*row);
            row->id = wheelID;
            row->itemId = RewardItemMessage::VIPTicketItemId;
            rows->wheelWedgeInfo.push_back(row);
        }
        const Ref<WheelView> wheel = Show(wheelID);
        EXPECT_EQ(wheel->TotalWedgeWeight(), c.expected.weight) << c.what;
        std::vector<int> wedges;
        for (int roll = 0; roll < wheel->TotalWedgeWeight() && roll < 100; ++roll) {
            const Ptr<WheelWedgeInfoMessage> winner = wheel->WedgeForRoll(roll);
            ASSERT_TRUE(winner) << c.what << ": every roll wins a wedge";
            EXPECT_GE(winner->amount, 0) << c.what;
            if (std::ranges::find(wedges, winner->wedgeId) == wedges.end()) {
                wedges.push_back(winner->wedgeId);
            }
        }
        EXPECT_EQ(wedges, c.expected.winners) << c.what;
    }
}

TEST_F(VIPHostileReplyTest, NeitherAnEpisodeNorACellPricedBelowNothingPaysTickets) {
    Chapter(1);
    rows->vipChapterSchedule.push_back(nullptr);
    const Ptr<VIPEpisodeMessage> episode = Episode(1, 4501, 10, 3);
    episode->ticketCost = Row<VIPEpisodeMessage>(R"({"ticketCost":-500})")->ticketCost;
    rows->vipEpisodes.push_back(nullptr);
    for (const char* step : {R"({"id":1,"cost":-100})", R"({"id":1,"cost":5})", R"({"id":1,"cost":"x"})"}) {
        rows->vipItemCostSchedule.push_back(Row<VIPItemCostScheduleMessage>(step));
    }
    rows->vipItemCostSchedule.push_back(nullptr);
    VIPManager& vip = VIPManager::Instance();
    vip.Reset();
    ASSERT_TRUE(vip.IsEnabled());
    VIP().tickets = 7;

    vip.UnlockEpisode(*vip.GetEpisode(1, 0));
    EXPECT_EQ(VIP().tickets, 7);
    const Ptr<ExpansionMessage> room = App::Context()->expansions.at(4501);
    vip.PatchExpansionItemCost(room);
    for (const auto& [id, cell] : room->cells) {
        EXPECT_GE(cell->cost, 0) << id;
        vip.CompleteCell(cell);
    }
    EXPECT_EQ(VIP().tickets, 7 - 5);
    EXPECT_GE(vip.RemainingTicketCost(), 0);
}

} // namespace
} // namespace velmora::test
