/*
 * Checks the VIP rows of the game's own content, with none made up by the tests: the wheels and
 * their wedges, the rows of several room tables side by side, and the first chapter's two episodes
 * with their rooms. The first two tests just read the message that App::Context() holds. The last
 * one goes through VIPManager, which needs the player's level and the server time in place before
 * its Reset, and then has it write prices into the shared room cells.
 */
#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/player/PlayerRooms.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/content/RemoteContextAutoMessage.h"
#include "messages/events/RewardMessages.h"
#include "messages/vip/VIPMessages.h"
#include "support/GameFixture.h"
#include "vip/VIPManager.h"
#include "vip/VIPMessageExtensions.h"

#include <gmock/gmock.h>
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
        // Ends the test on a wheel without wedges, as the remainder below would divide by zero.
        ASSERT_FALSE(ids.empty());
        // The wedges must split the circle into whole degrees: eight give 45 each, while seven
        // would leave 3 over. A wheel of six would pass as well.
        EXPECT_EQ(360 % static_cast<int>(ids.size()), 0);
        // The ids must follow the order of the rows from 0, without a gap or a repeat: 0, 2, 1
        // fails at the second wedge.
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

TEST_F(VIPContent, TheFirstChapterReleasesTheLoungeAndTheSpaEachPricedCellByCellFromItsSchedule) {
    SetSavedLevel(VIPManager::kMinLevel);
    App::State()->lastKnownServerTime = Clock::UnixSeconds();
    VIPManager& vip = VIPManager::Instance();
    vip.Reset();
    ASSERT_TRUE(vip.IsEligible());
    const std::vector<Ptr<VIPEpisodeMessage>>& episodes = vip.AllEpisodes();
    // The loop below reads expected by the episode's index, so a third episode would read past its
    // two entries.
    ASSERT_EQ(episodes.size(), 2u);
    const std::pair<int64_t, std::vector<int>> expected[] = {{4501, {2, 3, 3, 4, 4, 5, 5, 6, 6, 8}},
                                                             {4502, {3, 4, 4, 5, 5, 6, 6, 7, 7, 9}}};
    for (size_t i = 0; i < episodes.size(); ++i) {
        const auto& [roomId, costs] = expected[i];
        SCOPED_TRACE(Concat("room ", roomId));
        const VIPEpisodeMessage& episode = *episodes[i];
        EXPECT_EQ(episode.chapterId, 1);
        EXPECT_EQ(episode.episodeIndex, static_cast<int>(i));
        EXPECT_EQ(VIPMessageExtensions::GetExpansionId(episode), roomId);
        EXPECT_EQ(VIPMessageExtensions::GetTitleBundleName(episode), "vip_titles_android_63");
        const Ptr<ExpansionMessage> room = VIPMessageExtensions::GetExpansion(episode);
        ASSERT_TRUE(room);
        EXPECT_THAT(UIBundleNames(*room), testing::Contains("vip_titles_android_63"))
            << "the title comes with the room";
        // A cell's id is its room's id times 1000 plus its place from 1, so room 4501 runs from
        // 4501001 to 4501010.
        ASSERT_TRUE(room->cells.contains(roomId * 1000 + 1));
        vip.PatchExpansionItemCost(room);
        std::vector<int> priced;
        for (int n = 1; n <= static_cast<int>(costs.size()); ++n) {
            ASSERT_TRUE(room->cells.contains(roomId * 1000 + n));
            priced.push_back(room->cells.at(roomId * 1000 + n)->cost);
        }
        EXPECT_EQ(priced, costs);
    }
    EXPECT_EQ(episodes[0]->ticketCost, 5);
    EXPECT_EQ(episodes[1]->ticketCost, 10);
}

} // namespace
} // namespace velmora::test
