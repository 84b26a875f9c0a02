#pragma once

#include "config/player/PlayerPart.h"

#include <string>

namespace velmora {

/// Where the player stands in the levels and the story, beyond the level itself (`PlayerLevel()`): the games played,
/// the place in the schedule of puzzles, the levels since the last interstitial and the last story told.
class PlayerHistory : public PlayerPart {
public:
    explicit PlayerHistory(AppUser& owner) : PlayerPart(owner) {}

    int TotalGamesPlayed() const;
    /// The levels won under one puzzle ruleset.
    int GamesWonOnRuleset(int ruleset) const;
    /// The level of the last puzzle played.
    int LastPuzzleLevel() const;
    int PuzzleScheduleId() const;
    int PuzzleSetId() const;
    int IndexInPuzzleSet() const;
    int LevelsSinceInterstitial() const;
    void SetLevelsSinceInterstitial(int levels);
    std::string LastNarrativeIdentifier() const;
    void SetLastNarrativeIdentifier(const std::string& identifier);
};

/// The player's history, which the player's facade owns; reaching it needs this header alone.
PlayerHistory& UserHistory();

} // namespace velmora
