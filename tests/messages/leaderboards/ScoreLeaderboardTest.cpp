/*
 * Checks how a score leaderboard is ranked and what its ranks lead to: promotion, demotion and the
 * player's next league. Board builds rows in the order given, a patch call sorts and marks them in
 * place, and Field then reads one column back for comparison. PatchScoreLeaderboardV1 and V2
 * differ in how they order equal scores, so each has its own test.
 */
#include "messages/leaderboards/ScoreLeaderboard.h"

#include "messages/base/Json.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "support/TestEngine.h"

namespace velmora {
namespace {

// The player's id; its number is 7, which the league test uses to ask for this row.
constexpr char kMe[] = "u7";

/// A board of the league whose rows have these scores, the player's row where `mine` says, ids from u1 upward.
ScoreLeaderboard Board(int league, const std::vector<int>& scores, int mine = -1) {
    ScoreLeaderboard board;
    board.league = league;
    for (size_t i = 0; i < scores.size(); ++i) {
        auto entry = New<ScoreLeaderboardEntry>();
        // Row i gets the id u(100 + i), so row 4 is user 104. The default of -1 for mine matches
        // no row, leaving a board without the player.
        entry->userID = static_cast<int>(i) == mine ? kMe : Concat("u", 100 + i);
        entry->name = Concat("racer ", i);
        entry->score = scores[i];
        board.entries.push_back(entry);
    }
    return board;
}

// Takes a pointer to the member, so one helper serves scores, ranks and statuses alike. Values
// come in the board's present order.
std::vector<int> Field(const ScoreLeaderboard& board, int ScoreLeaderboardEntry::* field) {
    std::vector<int> values;
    for (const auto& entry : board.entries) {
        values.push_back((*entry).*field);
    }
    return values;
}

TEST(ScoreLeaderboard, PromotionAndDemotionCountsFollowTheLeagueAndTheBoardsSize) {
    struct Case {
        int league;
        int rows;
        int promoted;
        int demoted;
    };
    // League -2 gets the same counts as league 0, and leagues 7 and 9 promote nobody. In league 3
    // the counts shrink with the board: 3 of 10 rows, but 1 of 5.
    const Case cases[] = {{0, 50, 30, 0},  {4, 20, 4, 8},  {3, 10, 3, 3}, {3, 5, 1, 1},
                          {-2, 50, 30, 0}, {7, 50, 0, 20}, {9, 10, 0, 4}};
    for (const Case& c : cases) {
        const ScoreLeaderboard board = Board(c.league, std::vector<int>(static_cast<size_t>(c.rows), 1));
        EXPECT_EQ(board.CalculateLeaguePromotionRank(), c.promoted) << "league " << c.league << ", " << c.rows;
        EXPECT_EQ(board.CalculateLeagueDemotionRank(), c.demoted) << "league " << c.league << ", " << c.rows;
    }
}

TEST(ScoreLeaderboard, TheLegacyRankingPutsThePlayerFirstAmongEqualScoresWhoShareTheirPlace) {
    // The player is the second of the two rows with 7, so coming out ahead of the other shows that
    // the tie was settled in their favour.
    ScoreLeaderboard board = Board(0, {5, 9, 7, 7, 2}, 3);
    board.promotionRank = 1;
    board.demotionRank = 1;
    board.PatchScoreLeaderboardV1(-1, kMe, "Me");
    EXPECT_EQ(Field(board, &ScoreLeaderboardEntry::score), (std::vector<int>{9, 7, 7, 5, 2}));
    EXPECT_EQ(board.entries[1]->userID, kMe);
    EXPECT_EQ(board.entries[1]->name, "Me");
    EXPECT_EQ(Field(board, &ScoreLeaderboardEntry::rank), (std::vector<int>{1, 2, 3, 4, 5}));
    // Ranks run on without gaps, but display ranks are shared: both rows with 7 show 2, and the
    // next shows 4.
    EXPECT_EQ(Field(board, &ScoreLeaderboardEntry::displayRank), (std::vector<int>{1, 2, 2, 4, 5}));
    EXPECT_EQ(Field(board, &ScoreLeaderboardEntry::leaguePromotionStatus), (std::vector<int>{1, 0, 0, 0, -1}));

    // The first argument replaces the player's score; the -1 used before left it at 7. With 10
    // they pass the row with 9.
    board.PatchScoreLeaderboardV1(10, kMe, "Me");
    EXPECT_EQ(board.entries[0]->userID, kMe) << "a score override moves the player";
}

TEST(ScoreLeaderboard, TheRacesRankingKeepsTheBackendsOrderAmongEqualScores) {
    // The player comes second among the rows with 5 and stays there, where the legacy ranking
    // would have moved them up.
    ScoreLeaderboard board = Board(0, {3, 5, 5, 1}, 2);
    board.PatchScoreLeaderboardV2(false, kMe, "Me");
    EXPECT_EQ(board.entries[0]->userID, "u101");
    EXPECT_EQ(board.entries[1]->userID, kMe);
    EXPECT_EQ(Field(board, &ScoreLeaderboardEntry::displayRank), (std::vector<int>{1, 1, 3, 4}));
}

TEST(ScoreLeaderboard, ALegacyBoardSmallerThanTheBackendsCountsMovesNobody) {
    ScoreLeaderboard small = Board(2, {4, 3, 2, 1});
    // Three up and two down need five places, but the board has four rows, so no row gets a
    // status.
    small.promotionRank = 3;
    small.demotionRank = 2;
    small.PatchScoreLeaderboardV1(-1, kMe, "Me");
    EXPECT_EQ(Field(small, &ScoreLeaderboardEntry::leaguePromotionStatus), (std::vector<int>{0, 0, 0, 0}));
}

TEST(ScoreLeaderboard, ABoardWhollyInTheDemotionPlacesKeepsItsLineOnTheBoard) {
    // As many demoted places as rows would put the line before the first row.
    ScoreLeaderboard board = Board(0, {9, 5, 1});
    board.demotionRank = 3;
    board.PatchScoreLeaderboardV1(-1, kMe, "Me");
    // The first row is spared although all three places were to be demoted.
    EXPECT_EQ(Field(board, &ScoreLeaderboardEntry::leaguePromotionStatus), (std::vector<int>{0, -1, -1}));
}

TEST(ScoreLeaderboard, TheNewLeagueIsTheBoardsPlusThePlayersStatus) {
    // League 3 of 10: the top 3 rise, the bottom 3 fall; promotion is tested first.
    const ScoreLeaderboard board = Board(3, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 0);
    // Asks by numeric id: 7 is the player in first place, 104 the fifth row and 109 the last.
    EXPECT_EQ(board.CalculateNewLeague(7), 4);
    EXPECT_EQ(board.CalculateNewLeague(104), 3);
    EXPECT_EQ(board.CalculateNewLeague(109), 2);
    EXPECT_EQ(board.CalculateNewLeague(55), 3) << "someone not on the board";
}

TEST(ScoreLeaderboard, AScoreTakesThePlaceOfTheFirstRowItReaches) {
    ScoreLeaderboard board = Board(0, {9, 7, 5}, 1);
    board.PatchScoreLeaderboardV1(-1, kMe, "Me");
    // 8 doesn't reach the 9 but does reach the 7 below it, so it takes that row's place, 2. An
    // equal score counts as reaching.
    EXPECT_EQ(board.GetRankForScore(8), 2);
    EXPECT_EQ(board.GetRankForScore(7), 2);
    // A score under all rows gets the last row's rank, 3, and not a fourth place.
    EXPECT_EQ(board.GetRankForScore(1), 3) << "below every row";
}

TEST(ScoreLeaderboardEntry, ThePlayersRowIsKnownWithOrWithoutItsLetterAndIdsWithoutANumberAreZero) {
    ScoreLeaderboardEntry entry;
    for (const auto& [id, numeric, isMe] : std::vector<std::tuple<std::string, int, bool>>{
             {"u7", 7, true}, {"7", 7, true}, {"u8", 8, false}, {"", 0, false}, {"uabc", 0, false}, {" ", 0, false}}) {
        entry.userID = id;
        EXPECT_EQ(entry.NumericUserID(), numeric) << "'" << id << "'";
        EXPECT_EQ(entry.IsMe(kMe), isMe) << "'" << id << "'";
    }
    // The two ids are equal here, yet an empty one must not match, or a row without an id would
    // pass for the player's.
    entry.userID = "";
    EXPECT_FALSE(entry.IsMe("")) << "no player, no row of theirs";
}

TEST(ScoreLeaderboardEntry, BadgesKeepEverySixtyFourBitsInJson) {
    auto entry = New<ScoreLeaderboardEntry>();
    // The second number is 2^53 + 1, the first whole number a double can't hold. Passing through a
    // JSON number read as a double would turn it into 9007199254740992.
    entry->displayedMasteryBadges = {18'446'744'073'709'551'615ULL, 9'007'199'254'740'993ULL};
    const auto back = Json::FromJson<ScoreLeaderboardEntry>(Json::ToJson(entry));
    EXPECT_EQ(back->displayedMasteryBadges, entry->displayedMasteryBadges);
}

} // namespace
} // namespace velmora
