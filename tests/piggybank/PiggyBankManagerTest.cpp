#include "piggybank/PiggyBankManager.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(PiggyBankManager, AWinAddsTheRoundedMovesAndAWinsWorth) {
    EXPECT_EQ(PiggyBankManager::GemsForWin(2, 7), 64);
    EXPECT_EQ(PiggyBankManager::GemsForWin(1, 0), 25);
    EXPECT_EQ(PiggyBankManager::GemsForWin(0.5f, 0), 12); // 12.5, to the even neighbour
}

} // namespace
} // namespace velmora
