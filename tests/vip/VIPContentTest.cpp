#include "app/App.h"
#include "app/content/AppContext.h"
#include "messages/content/RemoteContextAutoMessage.h"
#include "messages/events/RewardMessages.h"
#include "messages/vip/VIPMessages.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using VIPContent = GameFixture;

TEST_F(VIPContent, TheFourWheelsComeWithEightWedgesNumberedInTurnAndPayTickets) {
    const Ptr<RemoteContextAutoMessage> rows = App::Context()->autoRegisteredMessages;
    ASSERT_TRUE(rows);
    for (const int wheel : {1, 2, 7, 8}) {
        SCOPED_TRACE(Concat("wheel ", wheel));
        EXPECT_TRUE(std::ranges::any_of(rows->wheelInfo, [&](const auto& info) { return info->id == wheel; }));
        std::vector<int> ids;
        int weight = 0;
        for (const Ptr<WheelWedgeInfoMessage>& wedge : rows->wheelWedgeInfo) {
            if (wedge->id == wheel) {
                ids.push_back(wedge->wedgeId);
                weight += wedge->weight;
                EXPECT_EQ(wedge->itemId, RewardItemMessage::VIPTicketItemId);
                EXPECT_GE(wedge->amount, 1);
            }
        }
        ASSERT_FALSE(ids.empty());
        EXPECT_EQ(360 % static_cast<int>(ids.size()), 0);
        for (size_t i = 0; i < ids.size(); ++i) {
            EXPECT_EQ(ids[i], static_cast<int>(i));
        }
        EXPECT_GT(weight, 0);
    }
}

// The rows that one room table wrote as a text replaced those of the tables read before it: the season pass's took
// the matches' away.
TEST_F(VIPContent, EveryRoomTablesRowsReachTheContent) {
    const Ptr<RemoteContextAutoMessage> rows = App::Context()->autoRegisteredMessages;
    ASSERT_TRUE(rows);
    EXPECT_FALSE(rows->pvpEventInfo.empty());
    EXPECT_FALSE(rows->seasonPassRewardScheduleItems.empty());
    EXPECT_FALSE(rows->wheelWedgeInfo.empty());
}

} // namespace
} // namespace velmora::test
