/*
 * Two listeners registered at file scope write each completed cell or tutorial into one shared
 * list, and the test compares that list with the order of the player's actions. The list must be
 * emptied after the setup, so that only the actions under test remain in it.
 */
#include "config/player/PlayerEvents.h"
#include "app/backend/ClientEventData.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/PlayerWallet.h"
#include "engine/core/Global.h"
#include "messages/content/CellMessage.h"
#include "messages/user/UserStateMessage.h"
#include "support/PlayerFixture.h"

namespace velmora::test {
namespace {

using PlayerEventsTest = PlayerFixture;
using Texts = std::vector<std::string>;

Global<Texts> heard;

void HearCell(const CellCompleted& completed) {
    heard->push_back(Concat("cell ", completed.cell->id));
}

void HearTutorial(const TutorialCompleted& completed) {
    heard->push_back(Concat("tutorial ", int(completed.tutorial)));
}

// Registration happens during static initialisation, so these listeners are not limited to the
// test below and hear completions caused elsewhere in the program too.
LISTEN(CellCompleted, 100, "test", &HearCell);
LISTEN(TutorialCompleted, 100, "test", &HearTutorial);

TEST_F(PlayerEventsTest, WhatThePlayerDoesIsHeardOnceInTheOrderItHappened) {
    AddRoom(462, {1, 1});
    Hold(462);
    UserRooms().SetExpansionID(462);
    saved->coins = 150;
    heard->clear();

    ASSERT_TRUE(UserCells().CompleteCell(462001, false, 1));
    ASSERT_TRUE(UserCells().CompleteCell(462002, true, 1));
    UserWallet().EarnGems(5, false, ClientEventData("earn", "test"));
    UserWallet().SpendGems(3, ClientEventData("spend", "test"));
    UserWallet().SpendGems(0, ClientEventData("spend", "test"));
    UserTutorials().Complete(Tutorials::Quests);
    UserTutorials().Complete(Tutorials::Quests);

    // The gem changes leave no text because neither listener handles them, and completing the same
    // tutorial twice is heard once.
    EXPECT_EQ(*heard, (Texts{"cell 462001", "cell 462002", Concat("tutorial ", int(Tutorials::Quests))}));
}

} // namespace
} // namespace velmora::test
