#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::backend {

/// How a kind of board is played: who is on it and how its race ends.
struct BoardRules {
    enum class Race { None, TotalWins, RoundStreak, InfiniteEnergy };

    Race race = Race::None;
    /// Everyone on the board, the player included.
    int racers = 0;
    /// The score that finishes a race; 0 for a board ranked only at its end.
    int goal = 0;
    /// How many racers must reach the goal for the race to end.
    int finishers = 1;
    /// Seconds that the board runs from its start.
    int64_t length = 0;
    /// How long the rivals of a board ranked at its end have played when a player joins it without saying when the
    /// board began.
    int64_t headStart = 0;
    /// What a rival's won level scores on a board ranked by points, from the one to the other.
    int lowGain = 3;
    int highGain = 18;

    /// The rules of an event type, in a league (a round, for the round streak).
    static BoardRules For(std::string_view eventType, int league, uint64_t seed);

    /// Whether a score has finished the race; never on a board ranked only at its end.
    bool HasFinished(int score) const { return goal > 0 && score >= goal; }
};

/// A rival on a board: a made-up player who scores by turns at a pace of its own, all of it from the board's seed.
struct Rival {
    int index = 0;
    std::string name;
    std::string avatar;
    int seasonID = 0;
    int score = 0;
    /// The turns played so far, and the time of the next one.
    int turn = 0;
    int64_t nextTime = 0;
    /// When the score last changed: among equal scores the earlier comes first.
    int64_t scoredTime = 0;

    /// The board's rivals as they stand at `start`, before their first turn. Their avatars are dealt from the shuffled
    /// faces of the game's made-up players, which no player can choose and of which there are more than a board
    /// holds, so that no two rivals on a board share one and none is the player's own.
    static std::vector<Rival> Field(uint64_t seed, const BoardRules& rules, int64_t start, int count,
                                    std::string_view playersAvatar = {});

    /// The first of the avatars that no one in `worn` wears; empty when every one is worn.
    static std::string AvatarBesides(const std::vector<std::string>& worn);

    /// Plays one turn, then sets the time of the next.
    void PlayTurn(uint64_t seed, const BoardRules& rules, double pace);

    /// The order of a board: highest score first; among equal scores, whoever got there first.
    static bool RanksAbove(const Rival& x, const Rival& y);
};

/// A row of a board as its rivals' play sees it: a rival plays its turns; a player's row is scored by the player and
/// only counts towards the end of the race.
struct Racer {
    Rival* row = nullptr;
    bool plays = false;
};

/// Whether enough of the racers have reached the goal for the race to end.
bool IsDecided(const BoardRules& rules, std::span<const Racer> racers);

/// Plays the rivals' turns that fall up to `until`, in the order of their times, and stops once the race is decided.
/// Answers the time that decided it, or 0; adds the index of each racer that played to `moved`.
int64_t PlayTurns(uint64_t seed, const BoardRules& rules, double pace, std::span<Racer> racers, int64_t until,
                  std::set<size_t>& moved);

/// The board's seed, from the backend's and the board's own number.
uint64_t BoardSeed(uint64_t backendSeed, int64_t bucket);

} // namespace velmora::backend
