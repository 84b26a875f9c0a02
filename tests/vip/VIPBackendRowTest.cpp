/*
 * Checks that a save sends a row about the VIP episodes to the backend once the player is eligible
 * and past the introduction. The player is prepared first, then given tickets, and the entries
 * that the save produced are searched as text.
 */
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "store/LoggedInFixture.h"
#include "vip/VIPManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using VIPBackendRowTest = LoggedInFixture;

TEST_F(VIPBackendRowTest, TheBackendReceivesTheEpisodesRowWithTheSaveOnceTheIntroductionIsBehindThePlayer) {
    SetSavedLevel(VIPManager::kMinLevel);
    UserTutorials().Complete(Tutorials::VIPIntro);
    App::State()->lastKnownServerTime = Clock::UnixSeconds();
    VIPManager::Instance().Reset();
    // These tickets are what the row must report: the 7 turns up below as "v2".
    VIPManager::Instance().EarnTickets(7);
    const std::string entries = AnalyticsEntriesAfterASave();
    EXPECT_THAT(entries, testing::HasSubstr(R"("k1":"vip")"));
    EXPECT_THAT(entries, testing::HasSubstr(R"("v2":"7")"));
    EXPECT_THAT(entries, testing::HasSubstr(R"("v6":"4501")"));
}

} // namespace
} // namespace velmora::test
