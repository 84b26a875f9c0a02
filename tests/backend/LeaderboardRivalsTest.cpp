#include "backend/features/LeaderboardRivals.h"

#include "support/TestEngine.h"

namespace velmora::backend {
namespace {

constexpr int64_t kStart = 1'800'000'000;
constexpr int64_t kHour = 3600;

/// When the `nth` rival of the board reaches the goal, playing every turn in order of time.
int64_t Home(uint64_t seed, const BoardRules& rules, int nth) {
    std::vector<Rival> rivals = Rival::Field(seed, rules, kStart, rules.racers - 1);
    int home = 0;
    for (;;) {
        Rival& next = *std::ranges::min_element(rivals, {}, [&](const Rival& rival) {
            return rules.HasFinished(rival.score) ? std::numeric_limits<int64_t>::max() : rival.nextTime;
        });
        const int64_t time = next.nextTime;
        next.PlayTurn(seed, rules, 1);
        if (rules.HasFinished(next.score) && ++home == nth) {
            return time;
        }
    }
}

/// The share of boards on which a player who needs `playerTime` to reach the goal is home before the rival that would
/// take the place.
double ShareWon(std::string_view type, int league, int place, int64_t playerTime) {
    constexpr int kBoards = 400;
    int won = 0;
    for (uint64_t board = 1; board <= kBoards; ++board) {
        const uint64_t seed = BoardSeed(42, static_cast<int64_t>(board));
        won += Home(seed, BoardRules::For(type, league, seed), place) > kStart + playerTime ? 1 : 0;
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

// The same face twice on a board, or the player's own on a rival, looked like a mistake; a board holds up to fifty.
TEST(LeaderboardRivals, NoTwoRivalsOnABoardShareAFaceAndNoneWearsThePlayers) {
    constexpr char kPlayers[] = "avatar_07";
    for (uint64_t board = 1; board <= 50; ++board) {
        const uint64_t seed = BoardSeed(1, static_cast<int64_t>(board));
        const BoardRules rules = BoardRules::For("leaderboard_tickets_v1", 0, seed);
        const std::vector<Rival> rivals = Rival::Field(seed, rules, kStart, rules.racers - 1, kPlayers);
        std::set<std::string> faces;
        for (const Rival& rival : rivals) {
            EXPECT_NE(rival.avatar, kPlayers);
            EXPECT_TRUE(faces.insert(rival.avatar).second) << rival.avatar << " twice on board " << board;
        }
    }
}

TEST(LeaderboardRivals, AKeenPlayerUsuallyWinsARaceAndACasualOneSometimes) {
    struct Case {
        const char* type;
        int round;
        int place;
        int64_t keen;
        int64_t casual;
    };
    // Fifteen wins take a keen player two sessions, about seven hours, and one who wins half the time a third; one who
    // drops in now and then needs two days. A streak is raced within a session.
    const Case cases[] = {
        {"leaderboard_total_wins_v2", 0, 1, 7 * kHour, 16 * kHour},
        {"leaderboard_total_wins_v2", 0, 3, 16 * kHour, 40 * kHour},
        {"leaderboard_round_streak_v2", 0, 1, 15 * 60, 45 * 60},
        {"leaderboard_round_streak_v2", 2, 1, 40 * 60, 4 * kHour},
    };
    for (const Case& c : cases) {
        const double keen = ShareWon(c.type, c.round, c.place, c.keen);
        const double casual = ShareWon(c.type, c.round, c.place, c.casual);
        EXPECT_GT(keen, 0.6) << c.type << " round " << c.round << " place " << c.place;
        EXPECT_LT(keen, 0.98) << c.type << " round " << c.round << " place " << c.place;
        EXPECT_GT(casual, 0.02) << c.type << " round " << c.round << " place " << c.place;
        EXPECT_LT(casual, 0.4) << c.type << " round " << c.round << " place " << c.place;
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
