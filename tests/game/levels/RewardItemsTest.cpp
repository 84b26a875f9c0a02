#include "config/game/AppConfig.h"
#include "game/levels/PuzzleItems.h"
#include "messages/content/PuzzleItemMessage.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using RewardItems = GameFixture;

/// The rewards of the events, the bundles and the chain name items by id, and a grant drops an id that the content
/// does not define without a word: each of these must be defined, in either economy.
TEST_F(RewardItems, EveryItemThatTheRewardTablesGiveIsDefined) {
    const int ids[] = {1300, 1301, 1210, 1220, 1240, 1250, 1651, 1652, 1653, 1654, 1710, 1720, 1730, 1750, 1760, 1770,
                       1780, 1803, 1821, 1823, 1831, 1832,
                       // The classic economy's.
                       1010, 1030, 1040, 1071, 1072, 1073, 1110, 1120, 1130, 1140, 1601, 1602, 1603, 1612, 1613, 1621,
                       1623, 1631, 1632, 1634};
    for (const int id : ids) {
        EXPECT_TRUE(FindPuzzleItem(id)) << id;
    }
}

/// A classic boost that a player of the new economy is given becomes the new boost that does the same.
TEST_F(RewardItems, EachClassicBoostConvertsToADefinedBoostOfItsKind) {
    for (const auto& [classic, current] : AppConfig::OldPuzzleEngineToNewBoostMap()) {
        const Ptr<PuzzleItemMessage> from = FindPuzzleItem(classic);
        const Ptr<PuzzleItemMessage> to = FindPuzzleItem(current);
        if (!from) {
            continue; // an id that no table gives any more
        }
        ASSERT_TRUE(to) << classic << " converts to " << current << ", which is not defined";
        EXPECT_EQ(from->bonusType, to->bonusType) << classic << " -> " << current;
        EXPECT_EQ(from->bonusAmount, to->bonusAmount) << classic << " -> " << current;
    }
}

} // namespace
} // namespace velmora::test
