/*
 * Checks the mastery rules without launching the game: how saved counts become finished levels,
 * how chains are opened, sorted and worded, and how badges are packed. Tests define their own
 * chains, set a count in the saved state and call Refresh, which builds the levels and their
 * progress. Later changes arrive either by another Refresh or by a raised event, which must move
 * the masteries without one. The manager is shared between tests and is made to forget its chains
 * after each.
 */
#include "app/localization/LocalizationManager.h"
#include "config/player/PlayerEvents.h"
#include "core/events/Listeners.h"
#include "mastery/MasteryChain.h"
#include "mastery/MasteryManager.h"
#include "mastery/MasteryWrapper.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/pvp/GDTMessages.h"
#include "messages/pvp/PVPMessages.h"
#include "messages/quests/QuestMessages.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "messages/sweepstakes/SweepstakesMessages.h"
#include "messages/teams/TeamMessages.h"
#include "messages/user/UserStateMessage.h"
#include "messages/vip/VIPMessages.h"
#include "profile/ProfileManager.h"
#include "pvp/match/PVPEvents.h"
#include "pvp/tournament/GDTEvents.h"
#include "quests/PlayerQuests.h"
#include "support/PlayerFixture.h"
#include "sweepstakes/SweepstakesEvents.h"
#include "teams/TeamsService.h"
#include "vip/VIPEvents.h"

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

using Quest = UserQuestProgressMessage;

/// A level-60 player, to whom masteries are open, and mastery chains of the content made by the test.
class MasteryTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        SetSavedLevel(60);
        saved->profile = New<ProfileMessage>();
    }

    void TearDown() override {
        // The chains are dropped before the fixture takes down the player state they were built
        // from.
        MasteryManager::Instance().Forget();
        PlayerFixture::TearDown();
    }

    /// A chain of levels with these thresholds; the ids of its levels are the chain's times 100 plus the index.
    void DefineChain(const std::string& type, int chainId, const std::vector<int>& targets) {
        // Chain 1 with three targets gets the ids 100, 101 and 102 and rewards of 100, 200 and 300
        // coins. A chain must stay below 100 levels, or its ids would run into those of the next
        // chain.
        for (int index = 0; index < std::ssize(targets); ++index) {
            const auto level = New<QuestMessage>();
            level->id = chainId * 100 + index;
            level->category = MasteryManager::kMasteryCategory;
            level->type = type;
            level->target = targets[index];
            level->chainId = chainId;
            level->chainIndex = index;
            level->rewardType = RewardItemMessage::CoinItemId;
            level->rewardQuantity = 100 * (index + 1);
            // Levels are added to the category and not put in place of what is there, so a test
            // can define several chains, and one that reuses a chain's id has to clear the quests
            // first.
            context->quests[MasteryManager::kMasteryCategory].push_back(level);
        }
    }

    // Gives null when the manager has no such chain, as it does for a player below the masteries'
    // level.
    static Ptr<MasteryChain> Chain(int id) { return MasteryManager::Instance().GetMasteryChain(id); }
};

TEST_F(MasteryTest, ACountThatPassesSeveralThresholdsCompletesEachLevelItPasses) {
    DefineChain("WinCount", 1, {10, 50, 100, 500});
    // 120 wins pass 10, 50 and 100 but not 500, so three levels finish in a single refresh.
    SetSavedGamesWon(120);

    MasteryManager::Instance().Refresh();

    const Ptr<MasteryChain> chain = Chain(1);
    ASSERT_TRUE(chain);
    ASSERT_EQ(chain->Chain.size(), 4u);
    for (int index = 0; index < 3; ++index) {
        EXPECT_TRUE(chain->Chain[index]->Complete()) << index;
        EXPECT_TRUE(chain->Chain[index]->pendingCompletion) << index;
    }
    EXPECT_FALSE(chain->Chain[3]->pendingCompletion);
    // Progress is the whole count and not what was gained since the level before, so the
    // unfinished level stands at 120 of 500.
    EXPECT_EQ(chain->Chain[3]->Progress, 120);
    EXPECT_EQ(chain->GetActiveMastery(), chain->Chain[3]);
    EXPECT_EQ(chain->GetLatestCompleteMastery(), chain->Chain[2]);
    EXPECT_EQ(chain->GetCurrentMasteryLevel(), 3);
    EXPECT_EQ(chain->GetNextMasteryLevel(), 4);
    // Only the highest finished level gives a badge: id 102 is chain 1 at index 2, stored with the
    // count of 120.
    EXPECT_EQ(saved->profile->masteryBadges, std::vector<uint64_t>{MasteryManager::EncodeBadge(102, 120)});

    // A refresh has to find the levels it made before; making them again would leave eight active
    // quests instead of four.
    MasteryManager::Instance().Refresh();
    EXPECT_EQ(PlayerQuests::ActiveStandardQuests().size(), 4u) << "a level is made once";
}

TEST_F(MasteryTest, ABoughtSeasonPassCountsAtOnceWithoutWaitingForTheNextLogin) {
    SetSavedLevel(60);
    kSavedSeasonPass.Of(saved) = New<UserSeasonPassEventMessage>();
    DefineChain("SeasonPassPremiumPurchases", 5, {1, 3});
    MasteryManager::Instance().Refresh();
    ASSERT_TRUE(Chain(5));
    // With no purchase counted, not even the first level is reached, so the chain is still locked.
    EXPECT_TRUE(Chain(5)->IsLocked());
    // The record changes before the event is raised, and no Refresh follows: the listener alone
    // has to read the new count.
    kSavedSeasonPass.Of(saved)->lifetimePremiumPurchases = 1;
    Raise(PurchaseCredited{"season pass"});
    EXPECT_TRUE(Chain(5)->Chain[0]->Complete());
}

TEST_F(MasteryTest, WhatTheMatchesTheTournamentTheTeamTheVIPRoomsAndTheSweepstakesRaiseMovesTheirMasteriesAtOnce) {
    // The member whose id is 42 is the player with user id u42, which is how the team case tells
    // the player's score from a teammate's.
    state->userID = "u42";
    // The records have to exist beforehand, because the cases write their counts straight into
    // them.
    kSavedPVP.Of(saved) = New<UserPVPEventMessage>();
    kSavedGDT.Of(saved) = New<UserGDTEventMessage>();
    kSavedVIP.Of(saved) = New<UserVIPMessage>();
    kSavedSweepstakes.Of(saved) = New<UserSweepstakesMessage>();
    const auto me = New<TeamMemberJson>();
    me->id = 42;
    const auto teammate = New<TeamMemberJson>();
    teammate->id = 43;
    struct Case {
        std::string type;
        std::function<void()> happen;
    };
    // Each case raises its count to 3 and then announces it, the order in which a listener can see
    // the new value. The event's own figures, such as the season's 7, are not what is counted.
    const std::vector<Case> cases = {
        {"PVPMatchWins",
         [&] {
             kSavedPVP.Of(saved)->lifetimeWins = 3;
             Raise(PVPMatchEnded{true});
         }},
        {"PVPTopLeagueFinishes",
         [&] {
             kSavedPVP.Of(saved)->topLeagueFinishesServer = 3;
             Raise(PVPSeasonEnded{7});
         }},
        {"GDTTop1KGoldFinishes",
         [&] {
             kSavedGDT.Of(saved)->top1kGoldFinishes = 3;
             Raise(GDTEnded{});
         }},
        {"VIPLifetimeCurrency",
         [&] {
             kSavedVIP.Of(saved)->lifetimeTickets = 3;
             Raise(VIPTicketsChanged{3});
         }},
        {"SweepstakesTop10KFinishes",
         [&] {
             kSavedSweepstakes.Of(saved)->top10kFinishes = 3;
             Raise(SweepstakesEnded{});
         }},
        {"TeamContestTotalScore",
         [&] {
             // A score of 900 would pass both targets, so the level staying open shows that the
             // event's member is checked and not just its score.
             teammate->contestTotalScore = 900;
             Raise(TeamContestMemberUpdated{teammate});
             ASSERT_FALSE(Chain(9)->Chain[0]->Complete()) << "a teammate's score is theirs";
             me->contestTotalScore = 3;
             Raise(TeamContestMemberUpdated{me});
         }},
    };
    for (const Case& each : cases) {
        // The cases share chain id 9 and so the same level ids. The manager, the definitions and
        // the saved quests are all cleared, or one case would find the finished levels of another.
        MasteryManager::Instance().Forget();
        context->quests.clear();
        kSavedActiveQuests.Of(saved).clear();
        // A count of 3 meets the first target exactly and stays below the second, so reaching the
        // target is enough.
        DefineChain(each.type, 9, {3, 10});
        MasteryManager::Instance().Refresh();
        ASSERT_TRUE(Chain(9)) << each.type;
        // Guards against a level that was finished from the start, which would let the check after
        // the event pass for no reason.
        ASSERT_FALSE(Chain(9)->Chain[0]->Complete()) << each.type;

        each.happen();

        EXPECT_TRUE(Chain(9)->Chain[0]->Complete()) << each.type;
        EXPECT_TRUE(Chain(9)->Chain[0]->pendingCompletion) << each.type;
    }
}

TEST_F(MasteryTest, MasteriesStayClosedBelowTheirLevel) {
    DefineChain("WinCount", 1, {10});
    // One level below the 60 that the fixture sets, so this is the last level at which masteries
    // are closed. Neither quests nor a chain may be made, even though the content defines them.
    SetSavedLevel(59);

    MasteryManager::Instance().Refresh();
    EXPECT_TRUE(PlayerQuests::ActiveStandardQuests().empty());
    EXPECT_FALSE(Chain(1));
}

// The tournament opens its own masteries from its folder; without it they would never be offered.
TEST_F(MasteryTest, TheTournamentsMasteriesAreOfferedWhileTheTournamentIsOpen) {
    DefineChain("GDTTop1KGoldFinishes", 1, {1});
    DefineChain("GDTTop1KDiamondFinishes", 2, {1});

    MasteryManager::Instance().Refresh();
    // Both chains have to be there although the player has no finishes yet: being offered does not
    // depend on progress.
    EXPECT_TRUE(Chain(1));
    EXPECT_TRUE(Chain(2));
}

TEST_F(MasteryTest, ABadgeCodeHoldsItsIdAboveItsCount) {
    struct Case {
        uint64_t code;
        MasteryIDValue badge;
    };
    // One step of the id is 2 to the power of 32, so the count has the lower 32 bits to itself. Id
    // 1234 with count 57 is 1234 times that number plus 57.
    const uint64_t high = uint64_t(1) << 32;
    // A code with nothing in its upper half is read as a bare id with a count of 0, so 1234 gives
    // id 1234 and not a count of 1234. Zero gives an empty badge.
    for (const Case& c : {Case{1234 * high + 57, {1234, 57}}, {1234, {1234, 0}}, {0, {0, 0}}, {7 * high, {7, 0}}}) {
        EXPECT_EQ(MasteryManager::DecodeBadge(c.code), c.badge) << c.code;
    }
    EXPECT_EQ(MasteryManager::EncodeBadge(1234, 57), 1234 * high + 57);
}

TEST_F(MasteryTest, AShownBadgeFollowsItsChainAndAnUnknownOneIsCleared) {
    DefineChain("WinCount", 1, {10, 50, 100});
    SetSavedGamesWon(60);
    MasteryManager::Instance().Refresh();
    // The three places hold the level reached with 60 wins, an empty place and an id that no chain
    // has.
    saved->profile->displayedMasteryBadges = {MasteryManager::EncodeBadge(101, 60), 0,
                                              MasteryManager::EncodeBadge(999, 3)};

    // 180 wins pass the target of 100, which moves the chain on from level id 101 to 102.
    SetSavedGamesWon(180);
    MasteryManager::Instance().Refresh();

    // The first badge takes both the new id and the new count. The unknown one becomes 0 but its
    // place stays, so the other badges do not shift.
    EXPECT_EQ(saved->profile->displayedMasteryBadges,
              (std::vector<uint64_t>{MasteryManager::EncodeBadge(102, 180), 0, 0}));
}

TEST_F(MasteryTest, ChainsSortUnlockedFirstThenFurthestAlong) {
    // The chains are defined in the reverse of the expected order, so a sort that did nothing
    // would fail.
    DefineChain("WinCount", 1, {1000});
    DefineChain("FirstAttemptWinCount", 2, {1, 2, 500});
    DefineChain("QuestsCompleted", 3, {1, 2, 3, 4, 5, 600});
    // Five first-attempt wins pass the targets 1 and 2, and nine quests pass 1 to 5. Chain 3 is
    // thus at level 5, chain 2 at level 2, and chain 1 has no level yet and goes last.
    saved->levelFirstAttemptWins = 5;
    kSavedQuestsCompleted.Of(saved) = 9;

    MasteryManager::Instance().Refresh();

    std::vector<int> order;
    for (const Ptr<MasteryChain>& chain : MasteryManager::Instance().GetSortedMasteryChains()) {
        order.push_back(chain->ID);
    }
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
}

TEST_F(MasteryTest, AnotherPlayersBadgeBorrowsTheLevelThePlayerHas) {
    DefineChain("WinCount", 1, {10, 50});
    MasteryManager::Instance().Refresh();

    // The type and the target come from the chain's level with id 101, while the progress of 70
    // comes from the badge, since it is the other player's count.
    const Ptr<Quest> known = MasteryManager::GetNewMessageByIDValue({101, 70});
    EXPECT_EQ(known->Type, "WinCount");
    EXPECT_EQ(known->Target, 50);
    EXPECT_EQ(known->Progress, 70);
    // An id without a level gives a blank message and not null, so a caller can read its fields
    // and tell it by the empty category.
    const Ptr<Quest> unknown = MasteryManager::GetNewMessageByIDValue({4242, 3});
    EXPECT_TRUE(unknown->Category.empty());
    EXPECT_EQ(unknown->Target, 0);
}

// Several first levels ask for one of a thing, which reads in the singular where the language says one so.
TEST_F(MasteryTest, AnotherPlayersLevelOfOneNamesOneThing) {
    LocalizationSources& sources = LocalizationManager::Instance().sources;
    // The packaged strings are used so that the real wording of the languages is tested.
    sources.strings = &StringFile::Packaged;
    std::string chosen;
    // The function reads the variable by reference, so setting it in the loop below switches the
    // language for the next row.
    sources.chosenLanguageCode = [&chosen] { return chosen; };
    // English has a row for 5 beside the one for 1, which shows that the plural is still used
    // where it belongs.
    const std::tuple<const char*, const char*, int, const char*> cases[] = {
        {"en", "NormalExpansionsCompleted", 1, "1 room finished"},
        {"en", "NormalExpansionsCompleted", 5, "5 rooms finished"},
        {"en", "YearsPlayed", 1, "1 year of play"},
        {"de", "YearsPlayed", 1, "1 Jahr gespielt"},
        {"fr", "StreakChestPurchases", 1, "1 coffre ouvert"},
        {"ja", "YearsPlayed", 1, "プレイ1年"},
    };
    for (const auto& [language, type, target, expected] : cases) {
        chosen = language;
        // The level is made by hand with only a category, a type and a target, which is all the
        // text needs; no chain or refresh is involved.
        Quest level;
        level.Category = MasteryManager::kMasteryCategory;
        level.Type = type;
        level.Target = target;
        EXPECT_EQ(CreateMasteryWrapper(level)->OtherPlayerProgressText(), expected) << language << " " << type;
    }
}

TEST_F(MasteryTest, TheServersCountsAreCopiedIntoTheRecordsThePlayerHas) {
    state->userConfig = New<UserConfigMessage>();
    state->userConfig->masteryStats = New<MasteryStatsMessage>();
    // Three counts with different destinations: one saved through its own field, one directly on
    // the saved state, and one inside a record that this player does not have.
    state->userConfig->masteryStats->questsCompleted = 12;
    state->userConfig->masteryStats->pvpMatchWins = 4;
    state->userConfig->masteryStats->teamContestLevelFirstAttemptWins = 3;

    MasteryManager::Instance().SaveServerStats();

    EXPECT_EQ(kSavedQuestsCompletedServer.Of(saved), 12);
    EXPECT_EQ(saved->teamContestLevelFirstAttemptWinsServer, 3);
    // The server's 4 match wins have nowhere to go, so they are passed over; copying must neither
    // fail on the absent record nor create it.
    EXPECT_FALSE(kSavedPVP.Of(saved)) << "a record the player lacks is not made";
}

} // namespace
} // namespace velmora::test
