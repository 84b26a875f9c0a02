/*
 * Makes a single debug event for a room and checks what is derived from the kind of room: a
 * furniture room gives the blue currency and drop mode, any other room here the pink currency and
 * regular mode.
 */
#include "tools/debug/DebugEventUtil.h"

#include "app/content/AppContext.h"
#include "config/player/Tutorials.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/lte/LTEMessages.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class DebugEventUtilTest : public GameFixture {};

TEST_F(DebugEventUtilTest, AFurnitureRoomsEventIsMadeInItsCurrencyAndModeAndTakesThePlaceOfTheContentsEvents) {
    ASSERT_TRUE(ExpansionMessage::IsDIY(2350));
    const Ptr<LTEMessage> lte = DebugEventUtil::CreateSingleLTE(2350, 0, 0, "2026-12-29", 3);
    // The event's id is the room's id moved up by a million, so room 2350 gives 1002350.
    EXPECT_EQ(lte->id, 2350 + 1000000);
    EXPECT_EQ(lte->currencyCode, "blue");
    EXPECT_EQ(lte->gameMode, LTEGameMode::Drop);
    EXPECT_EQ(lte->localDays, 3);
    // The list is replaced, not added to, and it holds the very object that was returned.
    ASSERT_EQ(App::Context()->limitedTimeEpisodes.size(), 1U);
    EXPECT_EQ(App::Context()->limitedTimeEpisodes[0], lte);
    EXPECT_TRUE(App::User().IsTutorialCompleted(Tutorials::DIYQuestIcon));
}

TEST_F(DebugEventUtilTest, APlainRoomsEventKeepsThePinkCurrencyAndItsRoundsOfPlay) {
    const int64_t room = App::User().ExpansionID();
    ASSERT_FALSE(ExpansionMessage::IsDIY(room));
    const Ptr<LTEMessage> lte = DebugEventUtil::CreateSingleLTE(room, 0, 0, "2026-12-29", 3);
    EXPECT_EQ(lte->currencyCode, "pink");
    EXPECT_EQ(lte->gameMode, LTEGameMode::Regular);
}

} // namespace
} // namespace velmora::test
