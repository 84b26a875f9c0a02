#include "config/player/PlayerEvents.h"
#include "app/backend/ClientEventData.h"
#include "config/player/AppUser.h"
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

LISTEN(CellCompleted, 100, "test", &HearCell);
LISTEN(TutorialCompleted, 100, "test", &HearTutorial);

TEST_F(PlayerEventsTest, WhatThePlayerDoesIsHeardOnceInTheOrderItHappened) {
    AddRoom(462, {1, 1});
    Hold(462);
    Player().Rooms().SetExpansionID(462);
    saved->coins = 150;
    heard->clear();

    ASSERT_TRUE(Player().Cells().CompleteCell(462001, false, 1));
    ASSERT_TRUE(Player().Cells().CompleteCell(462002, true, 1));
    Player().Wallet().EarnGems(5, false, ClientEventData("earn", "test"));
    Player().Wallet().SpendGems(3, ClientEventData("spend", "test"));
    Player().Wallet().SpendGems(0, ClientEventData("spend", "test"));
    Player().GetTutorials().Complete(Tutorials::Quests);
    Player().GetTutorials().Complete(Tutorials::Quests);

    EXPECT_EQ(*heard, (Texts{"cell 462001", "cell 462002", Concat("tutorial ", int(Tutorials::Quests))}));
}

} // namespace
} // namespace velmora::test
