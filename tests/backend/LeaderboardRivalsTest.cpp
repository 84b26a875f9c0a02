#include "backend/features/LeaderboardRivals.h"

#include "support/TestEngine.h"

namespace velmora::backend {
namespace {

constexpr int64_t kStart = 1'800'000'000;
constexpr int64_t kHour = 3600;

/// When the first rival of the board reaches the goal, playing every turn in order of time.
int64_t FirstHome(uint64_t seed, const BoardRules& rules) {
    std::vector<Rival> rivals = Rival::Field(seed, rules, kStart, rules.racers - 1);
    for (;;) {
        Rival& next = *std::ranges::min_element(rivals, {}, &Rival::nextTime);
        const int64_t time = next.nextTime;
        next.PlayTurn(seed, rules, 1);
        if (next.score >= rules.goal) {
            return time;
        }
    }
}

/// The share of boards on which a player who needs `playerTime` to reach the goal is first home.
double ShareWon(std::string_view type, int league, int64_t playerTime) {
    constexpr int kBoards = 400;
    int won = 0;
    for (uint64_t board = 1; board <= kBoards; ++board) {
        const uint64_t seed = BoardSeed(42, static_cast<int64_t>(board));
        won += FirstHome(seed, BoardRules::For(type, league, seed)) > kStart + playerTime ? 1 : 0;
    }
    return static_cast<double>(won) / kBoards;
}

TEST(LeaderboardRivals, TheSameSeedGivesTheSameRivalsAndTurnsAndAnotherSeedOthers) {
    const auto play = [](uint64_t seed) {
        const BoardRules rules = BoardRules::For("leaderboard_color2_v1", 0, seed);
        std::vector<Rival> rivals = Rival::Field(seed, rules, kStart, rules.racers - 1);
        std::vector<std::string> seen;
        for (Rival& rival : rivals) {
            while (rival.nextTime < kStart + 24 * kHour) {
                rival.PlayTurn(seed, rules, 1);
            }
            seen.push_back(Concat(rival.name, "/", rival.avatar, "/", rival.score));
        }
        return seen;
    };
    EXPECT_EQ(play(BoardSeed(7, 1)), play(BoardSeed(7, 1)));
    EXPECT_NE(play(BoardSeed(7, 1)), play(BoardSeed(8, 1)));
    EXPECT_NE(play(BoardSeed(7, 1)), play(BoardSeed(7, 2)));
}

TEST(LeaderboardRivals, ALegacyBoardHoldsTwentyFiveToFiftyWithNoNameTwice) {
    for (uint64_t board = 1; board <= 50; ++board) {
        const uint64_t seed = BoardSeed(1, static_cast<int64_t>(board));
        const BoardRules rules = BoardRules::For("leaderboard_tickets_v1", 0, seed);
        EXPECT_GE(rules.racers, 25);
        EXPECT_LE(rules.racers, 50);
        std::set<std::string> names;
        for (const Rival& rival : Rival::Field(seed, rules, kStart, rules.racers - 1)) {
            EXPECT_TRUE(names.insert(rival.name).second) << rival.name;
        }
    }
}

TEST(LeaderboardRivals, AKeenPlayerUsuallyWinsARaceAndACasualOneSometimes) {
    struct Case {
        const char* type;
        int round;
        int64_t keen;
        int64_t casual;
    };
    // A keen player wins a level about every four minutes; a casual one drops in now and then.
    const Case cases[] = {
        {"leaderboard_total_wins_v2", 0, kHour, 6 * kHour},
        {"leaderboard_round_streak_v2", 0, 15 * 60, 45 * 60},
        {"leaderboard_round_streak_v2", 2, 40 * 60, 4 * kHour},
    };
    for (const Case& c : cases) {
        const double keen = ShareWon(c.type, c.round, c.keen);
        const double casual = ShareWon(c.type, c.round, c.casual);
        EXPECT_GT(keen, 0.6) << c.type << " round " << c.round;
        EXPECT_LT(keen, 0.98) << c.type << " round " << c.round;
        EXPECT_GT(casual, 0.02) << c.type << " round " << c.round;
        EXPECT_LT(casual, 0.4) << c.type << " round " << c.round;
    }
}

TEST(LeaderboardRivals, RacesHaveTheirRoundsSizesAndGoals) {
    const std::tuple<const char*, int, int, int> cases[] = {
        {"leaderboard_round_streak_v2", 0, 5, 3}, {"leaderboard_round_streak_v2", 1, 4, 5},
        {"leaderboard_round_streak_v2", 2, 3, 7}, {"leaderboard_round_streak_v2", 5, 3, 7},
        {"leaderboard_total_wins_v2", 0, 5, 15},  {"leaderboard_infinite_energy_boost_v2", 0, 10, 0},
    };
    for (const auto& [type, league, racers, goal] : cases) {
        const BoardRules rules = BoardRules::For(type, league, 1);
        EXPECT_EQ(rules.racers, racers) << type << " " << league;
        EXPECT_EQ(rules.goal, goal) << type << " " << league;
    }
}

} // namespace
} // namespace velmora::backend
