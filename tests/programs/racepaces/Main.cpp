// Races a made-up player against the local backend's rivals on many boards of each kind, and prints how often the
// player wins. The rivals play by the backend's own code; the player plays sessions of levels, winning each at a rate
// of its own, and scores a won level as the game does for that kind of board.

#include "backend/features/LeaderboardRivals.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using namespace velmora::backend;

namespace {

constexpr int64_t kStart = 1'800'000'000;
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;

/// How a player plays: a session of levels, then a break, from the moment they join.
struct Player {
    std::string name;
    double winRate = 0;
    int sessionLevels = 0;
    int64_t breakSeconds = 0;
};

/// What a won level scores, drawn evenly between the two.
struct Gain {
    int low = 1;
    int high = 1;
};

/// A kind of board as the backend plays it, and what the player scores on it.
struct Kind {
    std::string title;
    std::string eventType;
    int league = 0;
    Gain gain;
    /// How long the rivals have been playing when the player joins; the backend's own head start when -1.
    int64_t headStart = 0;
    /// How long the board runs once the player has joined; the race's own length when 0.
    int64_t length = 0;
    /// Whether equal scores put the player first, as the first version's ranking does.
    bool playerFirstAmongEquals = false;
    /// Places that a prize goes to, with the goal reached where the race has one.
    int prizePlaces = 1;
    /// Whether the player plays straight through, as with endless lives.
    bool playsThrough = false;
};

struct Outcome {
    int place = 0;
    bool finished = false;
};

/// One board: the rivals play their turns up to each level the player ends, then the player's result counts.
Outcome Race(const Kind& kind, const Player& player, uint64_t boardSeed, std::mt19937_64& dice, int64_t levelSeconds) {
    const BoardRules rules = BoardRules::For(kind.eventType, kind.league, boardSeed);
    // A board that its rivals began before the player runs as long as the others, from their start.
    const int64_t headStart = kind.headStart < 0 ? rules.headStart : kind.headStart;
    const int64_t start = kStart - headStart;
    const int64_t end = start + (kind.length > 0 ? kind.length : rules.length);
    std::vector<Rival> rows = Rival::Field(boardSeed, rules, start, rules.racers - 1);
    rows.push_back({.index = -1, .scoredTime = kStart});
    std::vector<Racer> racers;
    for (Rival& row : rows) {
        racers.push_back({.row = &row, .plays = row.index >= 0});
    }
    Rival& me = rows.back();
    const auto wins = [&] { return static_cast<double>(dice() >> 11) * 0x1.0p-53 < player.winRate; };
    const auto gain = [&] {
        return kind.gain.low + static_cast<int>(dice() % static_cast<uint64_t>(kind.gain.high - kind.gain.low + 1));
    };
    std::set<size_t> moved;
    int64_t time = kStart;
    int levelsInSession = 0;
    bool decided = false;
    while (!decided && time + levelSeconds <= end) {
        time += levelSeconds;
        if (PlayTurns(boardSeed, rules, 1, racers, time, moved) != 0) {
            decided = true;
            break;
        }
        if (!rules.HasFinished(me.score)) {
            const bool won = wins();
            if (won) {
                me.score += gain();
            } else if (rules.race == BoardRules::Race::RoundStreak) {
                me.score = 0;
            }
            if (rules.goal > 0) {
                me.score = std::min(me.score, rules.goal);
            }
            if (won || rules.race == BoardRules::Race::RoundStreak) {
                me.scoredTime = time;
            }
        }
        decided = IsDecided(rules, racers);
        if (!kind.playsThrough && ++levelsInSession == player.sessionLevels) {
            levelsInSession = 0;
            time += player.breakSeconds;
        }
    }
    if (!decided) {
        PlayTurns(boardSeed, rules, 1, racers, end, moved);
    }
    int above = 0;
    for (const Rival& row : rows) {
        if (&row == &me) {
            continue;
        }
        const bool tiedBelow = kind.playerFirstAmongEquals && row.score == me.score;
        above += Rival::RanksAbove(row, me) && !tiedBelow ? 1 : 0;
    }
    return {.place = above + 1, .finished = rules.goal == 0 || rules.HasFinished(me.score)};
}

struct Share {
    int won = 0;
    int prized = 0;
    std::vector<int> places;
};

/// A seed of the player's dice for each player and kind, the same on every machine.
uint64_t DiceSeed(uint64_t seed, std::string_view a, std::string_view b) {
    uint64_t hash = 0xcbf29ce484222325ULL ^ seed;
    for (const char c : std::string(a) + "/" + std::string(b)) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    return hash;
}

std::string Percent(int count, int of) {
    return fmt::format("{:.0f}%", 100.0 * count / std::max(of, 1));
}

} // namespace

int main(int argc, char** argv) {
    int boards = 400;
    uint64_t seed = 0x5eed;
    int64_t levelMinutes = 3;
    // Measured with the driver's bot on levels 42 to 111: a won level brings 4 to 87 pieces of the board's colour, 35
    // on average, and its rainbows clear 0 to 27 tiles, 12 on average.
    Gain colourPieces{5, 65};
    Gain clearedByRainbows{0, 25};
    CLI::App commandLine("Races a made-up player against the local backend's rivals, and prints how often it wins");
    commandLine.add_option("--boards", boards, "Boards of each kind for each player")->capture_default_str();
    commandLine.add_option("--seed", seed, "The backend's seed of rivals")->capture_default_str();
    commandLine.add_option("--level-minutes", levelMinutes, "Minutes that a level takes")->capture_default_str();
    commandLine.add_option("--colour-pieces", colourPieces.low, "Fewest pieces of the colour in a won level")
        ->capture_default_str();
    commandLine.add_option("--colour-pieces-most", colourPieces.high, "Most pieces of the colour in a won level")
        ->capture_default_str();
    commandLine
        .add_option("--rainbow-tiles-most", clearedByRainbows.high, "Most tiles that rainbows clear in a won level")
        ->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);

    const Player players[] = {
        {"keen, wins most", 0.85, 15, 7 * kHour},
        {"keen, wins half", 0.5, 15, 7 * kHour},
        {"now and then, wins most", 0.85, 5, 12 * kHour},
        {"now and then, wins half", 0.5, 5, 12 * kHour},
    };
    const Kind kinds[] = {
        {.title = "colour board",
         .eventType = "leaderboard_color3_v2",
         .gain = colourPieces,
         .headStart = -1,
         .prizePlaces = 10},
        {.title = "legacy colour board",
         .eventType = "leaderboard_color3_v1",
         .gain = colourPieces,
         .length = 2 * kDay,
         .playerFirstAmongEquals = true,
         .prizePlaces = 10},
        {.title = "streak race, round 1", .eventType = "leaderboard_round_streak_v2", .league = 0},
        {.title = "streak race, round 2", .eventType = "leaderboard_round_streak_v2", .league = 1},
        {.title = "streak race, round 3", .eventType = "leaderboard_round_streak_v2", .league = 2},
        {.title = "endless-lives race",
         .eventType = "leaderboard_infinite_energy_boost_v2",
         .gain = clearedByRainbows,
         .playsThrough = true},
        {.title = "total-wins race", .eventType = "leaderboard_total_wins_v2", .prizePlaces = 3},
    };

    fmt::print("{} boards of each kind, rivals' seed {:#x}, a level every {} minutes.\n", boards, seed, levelMinutes);
    fmt::print(
        "Each cell: the share of boards won (first place), then the share with a prize, then the median place.\n");
    fmt::print("Keen: a session of 15 levels, then 7 h off (three a day); now and then: 5 levels, then 12 h off.\n");
    fmt::print(
        "Most: wins 85% of levels; half: 50%. Each plays its first session on joining, and through the endless-lives "
        "hour.\n\n");
    fmt::print("| {:<22} |", "");
    for (const Player& player : players) {
        fmt::print(" {:<23} |", player.name);
    }
    fmt::print("\n|{:-<24}|", "");
    for (size_t i = 0; i < std::size(players); ++i) {
        fmt::print("{:-<25}|", "");
    }
    fmt::print("\n");
    for (const Kind& kind : kinds) {
        fmt::print("| {:<22} |", kind.title);
        for (const Player& player : players) {
            std::mt19937_64 dice(DiceSeed(seed, player.name, kind.title));
            Share share;
            for (int board = 1; board <= boards; ++board) {
                const Outcome outcome = Race(kind, player, BoardSeed(seed, board), dice, levelMinutes * kMinute);
                share.won += outcome.place == 1 && outcome.finished ? 1 : 0;
                share.prized += outcome.place <= kind.prizePlaces && outcome.finished ? 1 : 0;
                share.places.push_back(outcome.place);
            }
            std::ranges::nth_element(share.places, share.places.begin() + boards / 2);
            fmt::print(" {:>4} {:>4}  median {:>2}    |", Percent(share.won, boards), Percent(share.prized, boards),
                       share.places[static_cast<size_t>(boards / 2)]);
        }
        fmt::print("\n");
    }
}
