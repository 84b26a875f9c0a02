#include "backend/features/LeaderboardRivals.h"
#include "backend/features/SeededDraws.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora::backend {

namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;

/// The names are as players of the game's ten languages type them, in their own letters: some with marks that a
/// rich-text renderer would take as tags, some written right to left.
constexpr std::array kNames = {
    "Maya",    "Gran Ellie", "Tomás",       "Aiko",     "Priya",     "Jonas_88", "Nana Rose",   "Olek",    "Fatima",
    "Bea",     "Luca",       "Ingrid",      "Kofi",     "SunnyDays", "Mateo",    "Hana",        "Wren",    "Dario",
    "Ruth",    "Oskar",      "Zoë",         "Amara",    "Ben K",     "Chloé",    "Yusuf",       "Leni",    "Rafa",
    "Greta",   "Imani",      "Theo",        "Noor",     "Sasha",     "Malik",    "Elif",        "Jun",     "Marta",
    "Pip",     "Rosa",       "Kai",         "Dee",      "Farah",     "Hugo",     "Isla",        "Mina",    "Nico",
    "Ola",     "Quinn",      "Remy",        "Tess",     "Uma",       "Vikram",   "Willa",       "Yara",    "Zev",
    "TeaTime", "CozyCorner", "GardenGnome", "Aunt May", "Lou & Jo",  "Sam <3",   "<b>Bea</b>",  "ليلى",    "נועה",
    "Björn",   "Mrs. Patel", "Kiki",        "Dmitri",   "Lupe",      "Anouk",    "Grandpa Joe", "Meiling", "Stella*",
    "さくら",  "ゆうと",     "はるか",      "민지",     "지훈",      "서연맘",   "小雨",        "美玲",    "阿杰",
    "雅婷",    "João",       "Ana Luísa",   "Thiago",   "Giulia",    "Matteo",   "Nonna Pia",   "Lucía",   "Javi",
    "Élodie",  "Mathieu",    "Jürgen",      "Lena_M",
};

/// The faces that the game draws for its made-up players, "rival_01" on: more than the largest board holds, and none
/// that a player can choose.
constexpr int kRivalFaces = 60;

const std::vector<std::string>& RivalFaces() {
    static const std::vector<std::string> faces = [] {
        std::vector<std::string> all;
        for (int n = 1; n <= kRivalFaces; ++n) {
            all.push_back(Concat("rival_", n < 10 ? "0" : "", n));
        }
        return all;
    }();
    return faces;
}

/// Seasons of the pass that some rivals have bought.
constexpr std::array kSeasons = {0, 0, 0, 0, 51, 52, 53};

/// A number in [0, 1).
double Unit(uint64_t hash) {
    return static_cast<double>(hash >> 11) * 0x1.0p-53;
}

/// A rival's own pace: the mean seconds between its turns, the chance that a turn wins a level, and what a win scores.
struct Pace {
    int64_t meanInterval;
    double winChance;
    int lowGain;
    int highGain;
};

Pace PaceOf(uint64_t seed, int index, const BoardRules& rules) {
    const double speed = Unit(Hash(seed, index, 1));
    const auto interval = [&](int64_t fastest, int64_t slowest) {
        return static_cast<int64_t>(std::llround(static_cast<double>(fastest) + speed * double(slowest - fastest)));
    };
    // As many rivals take each doubling of the time between levels: there are keen players and occasional ones.
    const auto spreadInterval = [&](int64_t fastest, int64_t slowest) {
        return static_cast<int64_t>(std::llround(double(fastest) * std::pow(double(slowest) / double(fastest), speed)));
    };
    switch (rules.race) {
    case BoardRules::Race::TotalWins:
        // Fifteen wins take the keenest rivals about three hours and the slowest two days: a player who plays a few
        // sessions a day is usually on the podium and often first, one who drops in now and then is sometimes placed.
        return {spreadInterval(18 * 60, 3 * kHour), 0.75, 1, 1};
    case BoardRules::Race::RoundStreak:
        return {interval(4 * 60, 15 * 60), 0.6 + 0.25 * Unit(Hash(seed, index, 2)), 1, 1};
    case BoardRules::Race::InfiniteEnergy: return {interval(3 * 60, 8 * 60), 0.8, rules.lowGain, rules.highGain};
    case BoardRules::Race::None: break;
    }
    return {interval(20 * 60, 6 * kHour), 0.8, rules.lowGain, rules.highGain};
}

} // namespace

BoardRules BoardRules::For(std::string_view eventType, int league, uint64_t seed) {
    const auto has = [&](std::string_view part) { return eventType.find(part) != std::string_view::npos; };
    if (has("_round_streak_")) {
        constexpr int kGoals[] = {3, 5, 7};
        constexpr int kRacers[] = {5, 4, 3};
        const int round = std::clamp(league, 0, 2);
        return {.race = Race::RoundStreak, .racers = kRacers[round], .goal = kGoals[round], .length = 3 * kDay};
    }
    if (has("_total_wins_")) {
        return {.race = Race::TotalWins, .racers = 5, .goal = 15, .finishers = 3, .length = 3 * kDay};
    }
    // A won level's score on the boards that count what it clears: the tiles that its rainbows take, or the pieces of
    // the board's colour, about what the game's own levels give.
    if (has("_infinite_energy_boost_")) {
        return {.race = Race::InfiniteEnergy, .racers = 10, .length = kHour, .lowGain = 0, .highGain = 25};
    }
    // A legacy board holds from 25 to 50 players.
    const int racers = Between(Hash(seed, 0, 3), 25, 50);
    // Its players qualify in their first session, some hours into the board.
    constexpr int64_t kHeadStart = 6 * kHour;
    if (has("_color")) {
        return {.racers = racers, .length = 2 * kDay, .headStart = kHeadStart, .lowGain = 5, .highGain = 65};
    }
    return {.racers = racers, .length = 2 * kDay, .headStart = kHeadStart};
}

std::string Rival::AvatarBesides(const std::vector<std::string>& worn) {
    const auto free = std::ranges::find_if(
        RivalFaces(), [&](std::string_view avatar) { return std::ranges::find(worn, avatar) == worn.end(); });
    return free == RivalFaces().end() ? "" : *free;
}

std::vector<Rival> Rival::Field(uint64_t seed, const BoardRules& rules, int64_t start, int count,
                                std::string_view playersAvatar) {
    std::vector<int> names(kNames.size());
    for (size_t i = 0; i < names.size(); ++i) {
        names[i] = static_cast<int>(i);
    }
    for (size_t i = names.size() - 1; i > 0; --i) {
        std::swap(names[i], names[Hash(seed, 4, i) % (i + 1)]);
    }
    std::vector<std::string_view> avatars;
    std::ranges::copy_if(RivalFaces(), std::back_inserter(avatars),
                         [&](std::string_view avatar) { return avatar != playersAvatar; });
    for (size_t i = avatars.size() - 1; i > 0; --i) {
        std::swap(avatars[i], avatars[Hash(seed, 5, i) % (i + 1)]);
    }
    std::vector<Rival> rivals;
    for (int index = 0; index < count; ++index) {
        Rival& rival = rivals.emplace_back();
        rival.index = index;
        rival.name = kNames[static_cast<size_t>(names[static_cast<size_t>(index) % names.size()])];
        rival.avatar = avatars[static_cast<size_t>(index) % avatars.size()];
        rival.seasonID = kSeasons[Hash(seed, index, 6) % kSeasons.size()];
        rival.scoredTime = start;
        // The first turn comes somewhere within the first interval, so that the rivals do not move together.
        const Pace pace = PaceOf(seed, index, rules);
        rival.nextTime = start + static_cast<int64_t>(Unit(Hash(seed, index, 7)) * double(pace.meanInterval)) + 1;
    }
    return rivals;
}

void Rival::PlayTurn(uint64_t seed, const BoardRules& rules, double pace) {
    const Pace own = PaceOf(seed, index, rules);
    const uint64_t roll = Hash(seed, index, 100 + static_cast<uint64_t>(turn));
    const bool won = Unit(roll) < own.winChance;
    if (won) {
        score += Between(Mix(roll), own.lowGain, own.highGain);
    } else if (rules.race == BoardRules::Race::RoundStreak) {
        score = 0;
    }
    if (rules.goal > 0) {
        score = std::min(score, rules.goal);
    }
    if (won || rules.race == BoardRules::Race::RoundStreak) {
        scoredTime = nextTime;
    }
    ++turn;
    // Turns come between half and one and a half of the mean interval apart.
    const double spread = 0.5 + Unit(Hash(seed, index, 200 + static_cast<uint64_t>(turn)));
    nextTime += std::max<int64_t>(1, std::llround(double(own.meanInterval) * spread / std::max(pace, 0.01)));
}

bool Rival::RanksAbove(const Rival& x, const Rival& y) {
    if (x.score != y.score) {
        return x.score > y.score;
    }
    return x.scoredTime < y.scoredTime;
}

bool IsDecided(const BoardRules& rules, std::span<const Racer> racers) {
    if (rules.goal == 0) {
        return false;
    }
    const auto finished =
        std::ranges::count_if(racers, [&](const Racer& r) { return rules.HasFinished(r.row->score); });
    return finished >= rules.finishers;
}

int64_t PlayTurns(uint64_t seed, const BoardRules& rules, double pace, std::span<Racer> racers, int64_t until,
                  std::set<size_t>& moved) {
    while (!IsDecided(rules, racers)) {
        Racer* next = nullptr;
        for (Racer& racer : racers) {
            const bool plays = racer.plays && !rules.HasFinished(racer.row->score);
            if (plays && racer.row->nextTime <= until && (!next || racer.row->nextTime < next->row->nextTime)) {
                next = &racer;
            }
        }
        if (!next) {
            return 0;
        }
        const int64_t time = next->row->nextTime;
        next->row->PlayTurn(seed, rules, pace);
        moved.insert(static_cast<size_t>(next - racers.data()));
        if (IsDecided(rules, racers)) {
            return time;
        }
    }
    return 0;
}

uint64_t BoardSeed(uint64_t backendSeed, int64_t bucket) {
    return Hash(backendSeed, static_cast<uint64_t>(bucket), 8);
}

} // namespace velmora::backend
