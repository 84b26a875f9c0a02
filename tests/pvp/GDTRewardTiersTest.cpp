/*
 * Checks how a list of upper rank bounds, kept from largest to smallest, turns into the key and
 * the first and last rank that a reward tier shows.
 */
#include "pvp/TournamentFixture.h"
#include "pvp/tournament/views/GDTRewardViews.h"

namespace velmora::test {
namespace {

using GDTRewardTiersTest = TournamentFixture;

using Label = GDTRewardInfoItemView::RankLabel;
constexpr char kOther[] = "GDT_REWARDS_INFO:RANK_OTHER";

TEST_F(GDTRewardTiersTest, EachTierNamesItsRanksTheBestFirst) {
    const std::vector<int> bounds = {1000, 100, 50, 10, 3, 2, 1};
    // A tier runs from one past the next bound up to its own, so 1000 followed by 100 covers 101
    // to 1000. Ranks 1, 2 and 3 alone have keys of their own.
    const std::vector<Label> labels = {{kOther, 101, 1000},
                                       {kOther, 51, 100},
                                       {kOther, 11, 50},
                                       {kOther, 4, 10},
                                       {"GDT_REWARDS_INFO:RANK_3", 3, 3},
                                       {"GDT_REWARDS_INFO:RANK_2", 2, 2},
                                       {"GDT_REWARDS_INFO:RANK_1", 1, 1}};
    for (size_t i = 0; i < bounds.size(); ++i) {
        EXPECT_EQ(GDTRewardInfoItemView::RankLabelAt(bounds, static_cast<int>(i)), labels[i]) << bounds[i];
    }
}

TEST_F(GDTRewardTiersTest, ABestOrSingleRankTierBeyondTheThirdShowsItsRanksInsteadOfNothing) {
    EXPECT_EQ(GDTRewardInfoItemView::RankLabelAt({100, 10}, 1), (Label{kOther, 1, 10})) << "the best tier from 1";
    // The bound after 5 is 4, so the tier is rank 5 alone, which has no key of its own and takes
    // the general one.
    EXPECT_EQ(GDTRewardInfoItemView::RankLabelAt({100, 5, 4}, 1), (Label{kOther, 5, 5})) << "rank 5 alone";
    EXPECT_EQ(GDTRewardInfoItemView::RankLabelAt({100, 5, 4}, 2), (Label{kOther, 1, 4}));
}

TEST_F(GDTRewardTiersTest, TheTiersOfABracketAreKeptLargestBoundFirst) {
    const Ptr<GDTEventMessage> event = AddTournament();
    EXPECT_EQ(GDTRewardInfoItemView::RankBounds(event, GDTBracket::Primary), (std::vector<int>{100, 3, 1}));
    // A bracket without tiers gives an empty list.
    EXPECT_TRUE(GDTRewardInfoItemView::RankBounds(event, GDTBracket::Eliminated).empty());
}

} // namespace
} // namespace velmora::test
