/*
 * Pins down how a made-up opponent is derived from the seed in its match message, how board rows
 * are ranked and how repeated requests are held back. FakePVPOpponent does its work in the
 * constructor, where it draws a starting currency, buys cells and picks their options. The message
 * carries only the room's id, so room and season are registered with the fixture before such an
 * opponent is built. RankBoard and RequestThrottle are tested on their own, with rows and clock
 * times passed in.
 */
#include "mastery/MasteryChain.h"
#include "mastery/MasteryManager.h"
#include "messages/pvp/PVPReplies.h"
#include "messages/quests/QuestMessages.h"
#include "pvp/MatchFixture.h"
#include "pvp/match/BoardRanks.h"
#include "pvp/match/FakePVPOpponent.h"
#include "pvp/match/MatchCells.h"

namespace velmora::test {
namespace {

class PVPOpponentTest : public MatchFixture {
protected:
    UserPVPMatchMessage Match(uint64_t seed, int correct = 0) const {
        UserPVPMatchMessage match;
        match.expansionId = kRoom;
        match.version = 2;
        match.randomSeed = seed;
        match.opponentNumCorrectOptions = correct;
        return match;
    }
};

TEST_F(PVPOpponentTest, TheSeedDrawsTheStartingCurrencyAndTheOpponentBuysCellsInCostOrderWhileItCan) {
    AddNineCellRoom();
    AddSeason(1, 30, {kRoom}, {});
    const FakePVPOpponent opponent(Match(7)); // 7 mod 3 draws 20 of {10, 20, 30}
    EXPECT_EQ(opponent.StartingCurrency, 20);
    // Required 1, 2, 3 first (6), then 4 and 5 (15); 6 more would pass 20.
    EXPECT_EQ(opponent.Currency, 5);
    const std::vector<int>& options = opponent.CellOptions();
    ASSERT_EQ(options.size(), 9u);
    for (int index = 0; index < 9; ++index) {
        // An option of 0 marks a cell that was not bought. Costs rise with the cell's number here,
        // so the bought cells are the first five.
        EXPECT_EQ(options[index] > 0, index < 5) << index;
        EXPECT_LE(options[index], 3);
    }
    EXPECT_EQ(FakePVPOpponent(Match(7)).CellOptions(), options) << "the same seed makes the same opponent";
}

TEST_F(PVPOpponentTest, AnOpponentToldHowManyChoicesAreRightMakesThoseFirstAndTheRestWrong) {
    const Ptr<ExpansionMessage> room = AddNineCellRoom();
    AddSeason(1, 30, {kRoom}, {});
    // The seed is 2640, and 2640 mod 3 = 0 draws 10, which pays for exactly the cells costing 1,
    // 2, 3 and 4. The four options looked at below therefore belong to bought cells.
    const UserPVPMatchMessage match = Match(0x0000000000000a50ull, 2); // seed's options: 1, 2, 3, then 1s
    const FakePVPOpponent opponent(match);
    std::vector<int> correct;
    for (const auto& [id, cell] : room->cells) {
        correct.push_back(PVPScore::CorrectOptionForCell(2, match.randomSeed, cell.Get()));
    }
    const std::vector<int>& options = opponent.CellOptions();
    EXPECT_EQ(options[0], correct[0]);
    EXPECT_EQ(options[1], correct[1]);
    // A deliberate miss takes the option below the right one and wraps from 1 to 3, so it stays in
    // range and cannot equal the right one. Cell 3's right option is 3, which makes the miss 2.
    EXPECT_EQ(options[2], correct[2] == 1 ? 3 : correct[2] - 1);
    EXPECT_NE(options[3], correct[3]);
}

TEST_F(PVPOpponentTest, RandomOptionsStayBetweenOneAndThreePastTheSeedsFirstPositions) {
    // Free cells are bought whatever currency the seed draws, so each of the forty must have an
    // option.
    std::vector<CellSpec> cells(40, {.cost = 0});
    AddMatchRoom(kRoom, cells);
    AddSeason(1, 30, {kRoom}, {});
    // Two of the seeds have the top bit set. Handled as signed numbers they would be negative, and
    // a remainder could then give an option below 1.
    for (const uint64_t seed : {0xffffffffffffffffull, 0x8000000000000001ull, 0x123456789abcdef0ull}) {
        const FakePVPOpponent opponent(Match(seed));
        ASSERT_EQ(opponent.CellOptions().size(), 40u);
        for (const int option : opponent.CellOptions()) {
            EXPECT_GE(option, 1) << seed;
            EXPECT_LE(option, 3) << seed;
        }
    }
}

TEST_F(PVPOpponentTest, WithNoDistributionAtAllTheOpponentStartsWithNothing) {
    AddNineCellRoom();
    // The distribution is emptied before the opponent is built, because the constructor draws from
    // it. An empty list has to be caught before the draw, as 7 mod 0 is undefined.
    AddSeason(1, 30, {kRoom}, {})->opponentCurrencyDistribution.clear();
    const FakePVPOpponent opponent(Match(7));
    EXPECT_EQ(opponent.StartingCurrency, 0);
    EXPECT_EQ(opponent.Currency, 0);
}

TEST_F(PVPOpponentTest, TheSeedsNineProfileBitsScaleToTheListOfNames) {
    AddNineCellRoom();
    AddSeason(1, 30, {kRoom}, {});
    FakePVPOpponent opponent(Match(0x000001ff00000000ull));
    // The first argument is a mask over the opponent's own seed, the second the shift that brings
    // the masked bits down, the third the highest result. Here 511 of 511 scales to 9. A mask of 0
    // leaves a range of 0 and has to give 0 without dividing by it.
    EXPECT_EQ(opponent.GetRandomValue(0x000001ff00000000ull, 32, 9), 9) << "all set: the tenth of ten names";
    EXPECT_EQ(opponent.GetRandomValue(0x000001ff00000000ull, 32, 511), 511);
    EXPECT_EQ(opponent.GetRandomValue(0, 32, 9), 0);
    // The third value of a two-bit range scales to 2 × 2 / 3, which rounds to 1.
    FakePVPOpponent low(Match(0x8000000000000000ull));
    // The mask covers bits 62 and 63 while the opponent's seed sets only bit 63, so the masked
    // value is 2 of at most 3.
    EXPECT_EQ(low.GetRandomValue(0xC000000000000000ull, 62, 2), 1);
}

TEST_F(PVPOpponentTest, BoardRowsShareTheRankOfATieAndThePlayerGoesFirstAmongEquals) {
    const auto row = [](int id, int points, int previous) {
        auto entry = New<PVPLeaderboardEntryJson>();
        entry->userID = id;
        entry->points = points;
        entry->previousPoints = previous;
        return entry;
    };
    // A tie needs equal points and equal previous points. Users 9, 3 and 4 share rank 1; user 2
    // also has 30 points, but 5 before, and takes rank 4, since the shared places are counted.
    std::vector<Ptr<PVPLeaderboardEntryJson>> rows = {row(1, 20, 0), row(2, 30, 5), row(3, 30, 10), row(4, 30, 10),
                                                      row(9, 30, 10)};
    RankBoard(rows, [](const PVPLeaderboardEntryJson& entry) { return entry.userID == 9; });
    std::vector<std::pair<int, int>> ranks;
    for (const auto& entry : rows) {
        ranks.emplace_back(entry->userID, entry->displayRank);
    }
    EXPECT_EQ(ranks, (std::vector<std::pair<int, int>>{{9, 1}, {3, 1}, {4, 1}, {2, 4}, {1, 5}}));

    // The rows were sorted in place, so this one is now user 2. It stays fourth in the second
    // call, as the three rows ahead still beat it on previous points.
    rows[3]->rank = 12;
    RankBoard(rows, [](const PVPLeaderboardEntryJson&) { return false; });
    EXPECT_EQ(rows[3]->displayRank, 12) << "the backend's rank stands";
}

TEST_F(PVPOpponentTest, ASuccessHoldsBackTheNextFetchAndAnyAttemptHoldsItBackThirtySeconds) {
    RequestThrottle throttle;
    EXPECT_TRUE(throttle.MayRequest("match", 1000, 600));
    throttle.Attempted("match", 1000);
    EXPECT_FALSE(throttle.MayRequest("match", 1029, 600));
    // A failed answer does not start the long wait: 30 seconds later a request is allowed although
    // the interval passed is 600.
    throttle.Answered("match", 1029, false);
    EXPECT_TRUE(throttle.MayRequest("match", 1059, 600));
    throttle.Answered("match", 1059, true);
    EXPECT_FALSE(throttle.MayRequest("match", 1059 + 299, 300));
    EXPECT_TRUE(throttle.MayRequest("match", 1059 + 300, 300)) << "an active refresh after five minutes";
    EXPECT_FALSE(throttle.MayRequest("match", 1059 + 300, 600)) << "a passive one waits ten";
    throttle.ForgetAttempt("match");
    EXPECT_TRUE(throttle.SucceededSince("match", 1059));
    EXPECT_FALSE(throttle.SucceededSince("match", 1060));
}

/// The seed's bits 62, 61 and 60 choose which of the player's first three unlocked masteries the made-up opponent
/// wears, each in its own place; a place whose mastery the player lacks stays empty.
TEST_F(PVPOpponentTest, AMadeUpOpponentWearsThePlayersUnlockedMasteriesWhereItsSeedSetsTheirBits) {
    SetSavedLevel(60);
    const auto level = New<QuestMessage>();
    level->id = 100;
    level->category = MasteryManager::kMasteryCategory;
    level->type = "WinCount";
    level->target = 10;
    level->chainId = 1;
    level->rewardType = RewardItemMessage::CoinItemId;
    level->rewardQuantity = 100;
    context->quests[MasteryManager::kMasteryCategory].push_back(level);
    SetSavedGamesWon(20);
    // Refresh comes after the quest and the games won are in place, since the unlocked chain
    // follows from both: 20 wins against a target of 10.
    MasteryManager::Instance().Refresh();
    const std::vector<Ptr<MasteryChain>> unlocked = MasteryManager::Instance().GetUnlockedMasteries();
    ASSERT_EQ(unlocked.size(), 1u);
    const uint64_t badge = unlocked.front()->Encode();
    // A 0 stands for an empty place in the lists below, so a badge of 0 would make the cases look
    // alike.
    ASSERT_NE(badge, 0u);
    struct Case {
        uint64_t seed;
        std::vector<uint64_t> worn;
    };
    // Bit 62 belongs to the first place and bit 61 to the second. With one mastery unlocked, bit
    // 61 alone leaves every place empty: the mastery does not move to the place whose bit is set.
    for (const Case& c :
         {Case{(1ull << 62) | (1ull << 61), {badge, 0, 0}}, Case{1ull << 61, {0, 0, 0}}, Case{0, {0, 0, 0}}}) {
        EXPECT_EQ(FakePVPOpponent(Match(c.seed)).DisplayedMasteryBadges, c.worn) << c.seed;
    }
    MasteryManager::Instance().Forget();
}

} // namespace
} // namespace velmora::test
