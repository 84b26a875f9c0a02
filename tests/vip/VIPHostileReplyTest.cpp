/*
 * Feeds the wheel and the VIP manager rows with negative, huge, repeated, misplaced, mistyped and
 * null values, and checks that no wedge, price or total goes below zero or wraps around. The wheel
 * test lists wedges under a wheel id and then opens the real dialog on it. The other two fill the
 * fixture's chapter, episode and cost rows, reset the manager so that it reads them, and have it
 * price the room's cells before they compare totals or spend tickets.
 */
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "engine/scene/GameObject.h"
#include "messages/base/Json.h"
#include "messages/user/PlayerBalances.h"
#include "messages/vip/VIPMessages.h"
#include "support/BackendReplies.h"
#include "vip/VIPFixture.h"
#include "vip/VIPMessageExtensions.h"
#include "vip/WheelView.h"

#include <gtest/gtest.h>

#include <limits>

namespace velmora::test {
namespace {

/// The VIP rows of the served content, as the backend gives them, read from JSON.
class VIPHostileReplyTest : public VIPFixture {
protected:
    // Takes the row through the JSON reader instead of setting its fields, so the tests see what
    // reading makes of a value such as a text where a number belongs.
    template <class T>
    static Ptr<T> Row(std::string_view json) {
        auto row = New<T>();
        Json::Parse(json).ReadInto(*row);
        return row;
    }

    // Opens the dialog and starts the wheel inside it, then lets the game run one step before the
    // caller asks about its wedges. The wheel's rows must be listed before this call.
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
    // The expected weight is the sum over the wedges that the wheel keeps. Two wedges of
    // 2147483647 would overflow an int, so just the first counts and the total stays at
    // 2147483647. Of two wedges on place 0 the first one counts, which gives 10 and not 20. A
    // wedge of weight 0 adds nothing and wins no roll.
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
    // The rows of earlier cases stay in the list, so each case gets a wheel id of its own, 21 to
    // 26, and meets none of their wedges.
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
            // The bodies name neither a wheel nor an item, so both are filled in after reading.
            row->id = wheelID;
            row->itemId = RewardItemMessage::VIPTicketItemId;
            rows->wheelWedgeInfo.push_back(row);
        }
        const Ref<WheelView> wheel = Show(wheelID);
        EXPECT_EQ(wheel->TotalWedgeWeight(), c.expected.weight) << c.what;
        std::vector<int> wedges;
        // Rolls run from 0 to one less than the total: with weights 10 and 5, rolls 0 to 9 win
        // wedge 0 and 10 to 14 win wedge 1. The bound of 100 keeps the case with a total of
        // 2147483647 short; its first hundred rolls all fall within wedge 0.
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
    // Just the price is taken from the parsed row, so the episode keeps the room and the cost
    // schedule that the fixture gave it.
    episode->ticketCost = Row<VIPEpisodeMessage>(R"({"ticketCost":-500})")->ticketCost;
    // Chapters, episodes and cost steps each hold a null row among the real ones, which the
    // manager has to pass over.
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
    // Neither the unlock at -500 nor the cell priced at -100 may add to the balance. Together the
    // three cells take 5 tickets, the one positive number in the schedule, so 7 becomes 2.
    EXPECT_EQ(VIP().tickets, 7 - 5);
    EXPECT_GE(vip.RemainingTicketCost(), 0);
}

TEST_F(VIPHostileReplyTest, ARoomPricedNearTheLargestIntegerAddsUpWithoutWrappingAndTicketsFallUntilTheyPayForIt) {
    constexpr int kMost = std::numeric_limits<int>::max();
    struct Case {
        const char* what;
        int unlock;
        std::vector<int> schedule;
        int cells;
        int tickets;
        /// What the room's unlock and cells cost together, the cells that the tickets buy in turn, whether they buy
        /// the whole room, and whether tickets still fall on the boards.
        int64_t total;
        int cellsBought;
        bool buysTheRoom;
        bool ticketsFall;
    };
    // The unlock is paid before the cells: 20 tickets less 10 leave 10, which buy the cell at 5
    // but not the next at 10, hence one cell. With 40 tickets the whole room is paid to the last
    // one, so no more fall. A schedule shorter than the room repeats its last price, which is why
    // one step of kMost prices two cells.
    const Case kCases[] = {
        {"fair prices", 10, {5, 10, 15}, 3, 20, 10 + 5 + 10 + 15, 1, false, true},
        {"fair prices that the tickets pay", 10, {5, 10, 15}, 3, 40, 40, 3, true, false},
        {"two cells at the largest price", 0, {kMost}, 2, 0, 2 * int64_t{kMost}, 0, false, true},
        {"an unlock and a cell at the largest price", kMost, {kMost}, 1, 0, 2 * int64_t{kMost}, 0, false, true},
        {"the most tickets a balance holds against cells priced past it",
         0,
         {kMaxBalance, kMost},
         3,
         kMaxBalance,
         kMaxBalance + 2 * int64_t{kMost},
         1,
         false,
         true},
    };
    VIPManager& vip = VIPManager::Instance();
    UserTutorials().Complete(Tutorials::VIPIntro);
    for (const Case& c : kCases) {
        // Clears the rows of the case before, which would otherwise add their episode and cost
        // steps to this one.
        Prepare();
        Chapter(1);
        Episode(1, 4501, c.unlock, c.cells);
        Costs(1, c.schedule);
        vip.Reset();
        VIP().tickets = c.tickets;
        // The fixture makes each cell at a cost of 1, so the totals below hold only after the
        // schedule's prices are written in.
        vip.PatchExpansionItemCost(App::Context()->expansions.at(4501));
        const Ptr<VIPEpisodeMessage> episode = vip.ActiveEpisode();
        ASSERT_TRUE(episode) << c.what;
        EXPECT_EQ(VIPMessageExtensions::RemainingCost(*episode), c.total) << c.what;
        EXPECT_EQ(VIPMessageExtensions::GetNumCellsCanBeCompleted(*episode), c.cellsBought) << c.what;
        EXPECT_EQ(VIPMessageExtensions::CanCompleteRoom(*episode), c.buysTheRoom) << c.what;
        // The episode's cost is a 64-bit sum, while the manager's total stops at the largest int:
        // two cells at 2147483647 come to 4294967294 for the episode and 2147483647 for the
        // manager.
        EXPECT_EQ(vip.RemainingTicketCost(), std::min<int64_t>(c.total, kMost)) << c.what;
        EXPECT_EQ(vip.CanCollectTickets(), c.ticketsFall) << c.what;
    }
}

} // namespace
} // namespace velmora::test
