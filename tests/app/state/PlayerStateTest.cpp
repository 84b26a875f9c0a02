#include "app/state/AppDevice.h"
#include "app/state/SessionManager.h"
#include "app/state/UserStateUpgradeManager.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerExpansions.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/pvp/GDTMessages.h"
#include "messages/quests/QuestMessages.h"
#include "messages/user/UserExpansionMessage.h"
#include "messages/user/UserStateMessage.h"
#include "support/PlayerFixture.h"

namespace velmora::test {
namespace {

using SessionTest = PlayerFixture;
using UserUpgradeTest = PlayerFixture;

TEST(AppDevice, TheGraphicsChipDecidesTheQuality) {
    using enum EffectQuality;
    const std::tuple<const char*, int, EffectQuality> cases[] = {
        {"Adreno (TM) 640", 0, Ultra},  {"Adreno (TM) 630", 2048, High},   {"Adreno (TM) 630", 2047, Medium},
        {"Adreno (TM) 612", 2047, Low}, {"Adreno (TM) 540", 4096, Medium}, {"Adreno (TM) 535", 4096, Low},
        {"Adreno (TM) X", 4096, Low},   {"Mali-G71", 256, Medium},         {"Mali-G72 MP3", 512, High},
        {"Mali-T880", 0, Medium},       {"NVIDIA Tegra X1", 1023, High},   {"llvmpipe", 8192, Low}};
    for (const auto& [gpu, memory, quality] : cases) {
        EXPECT_EQ(AppDevice::EffectQualityForAndroidDevice(gpu, memory), quality) << gpu << " " << memory;
    }
}

TEST_F(SessionTest, ALongPauseStartsANewSessionAndAShortOneIsAGap) {
    const auto pause = [](int seconds) {
        SessionManager::Instance().Pause();
        PassSeconds(seconds);
        SessionManager::Instance().Resume();
        return std::array{App::Session()->id, App::Session()->day, App::Session()->sessionOfDay};
    };
    App::Session();
    PassSeconds(50);
    EXPECT_EQ(pause(600), (std::array{1, 1, 1}));
    EXPECT_EQ(pause(601), (std::array{2, 1, 2}));
    EXPECT_EQ(saved->totalSeconds, 50);
    EXPECT_EQ(pause(3 * 86400), (std::array{3, 2, 1}));
}

TEST_F(UserUpgradeTest, TheOldestSaveGoesThroughEveryStepOnce) {
    saved->flags = 0;
    saved->freeGems = 20;
    saved->paidGems = 3;
    SetSavedLevel(5);
    saved->attempts = {1, 2, 1, 1, 1};
    for (int cell = 1; cell <= 12; ++cell) {
        saved->_deprecated_cells[74000 + cell] = New<UserCellMessage>();
    }
    Hold(75, true);
    Hold(10, true);
    kSavedOldLeaderboard.Of(saved) = New<UserLeaderboardEventMessage>();
    kSavedOldLeaderboard.Of(saved)->league = 3;

    UserStateUpgradeManager::Instance().Process();
    UserStateUpgradeManager::Instance().Process();
    EXPECT_EQ(saved->migration, 12);
    EXPECT_EQ(std::pair(saved->freeGems, saved->paidGems), std::pair(200, 30));
    EXPECT_EQ(App::Session()->freeGemsEarned, 0);
    EXPECT_TRUE(UserRooms().IsExpansionDone(74));
    EXPECT_FALSE(UserRooms().IsExpansionDone(75));
    EXPECT_TRUE(UserRooms().IsExpansionDone(10));
    EXPECT_EQ(saved->levelFirstAttemptWins, 3);
    EXPECT_EQ(kSavedLeagueLookup.Of(saved).at("leaderboard_drop"), 3);
    EXPECT_TRUE(UserAccount().IsNewPuzzleEngineAndEconomy());
}

TEST_F(UserUpgradeTest, LowerMasteriesAreClaimedAndDuplicateTournamentDaysDropped) {
    for (const auto [chain, index, progress] : {std::array{1, 2, 1}, {1, 0, 1}, {2, 0, 1}, {1, 3, 0}, {1, 1, 1}}) {
        const auto quest = kSavedActiveQuests.Of(saved).emplace_back(New<UserQuestProgressMessage>());
        quest->Category = "mastery";
        quest->ChainId = chain;
        quest->ChainIndex = index;
        quest->Progress = progress;
        quest->Target = 1;
    }
    kSavedGDT.Of(saved) = New<UserGDTEventMessage>();
    kSavedGDT.Of(saved)->gdtEventId = 1;
    const auto round = kSavedGDT.Of(saved)->rounds.emplace_back(New<UserGDTRoundMessage>());
    auto& rooms = round->matches.emplace_back(New<UserGDTMatchMessage>())->expansions;
    for (int day : {1, 2, 1, 3}) {
        rooms.emplace_back(New<UserGDTExpansionMessage>())->dayIndex = day;
    }
    const std::vector kept(rooms.begin() + 1, rooms.end());

    UserStateUpgradeManager::Instance().Process();
    std::string claimed;
    for (const auto& quest : kSavedActiveQuests.Of(saved)) {
        claimed += quest->Claimed ? 'x' : '.';
    }
    EXPECT_EQ(claimed, ".x..x");
    EXPECT_EQ(rooms, kept);
}

} // namespace
} // namespace velmora::test
