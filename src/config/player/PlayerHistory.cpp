/*
 * Reads and writes the saved player's progress fields through the base class's field accessors, so
 * that reads give an empty value while no player has loaded. Nothing is kept here between calls,
 * and the setters store what they are given without checking it.
 */
#include "config/player/PlayerHistory.h"

#include "config/player/AppUserFields.h"

#include "core/extensions/DictionaryExtensions.h"

namespace velmora {

int PlayerHistory::TotalGamesPlayed() const {
    return Read(&UserStateMessage::totalGamesPlayed);
}

int PlayerHistory::PuzzleScheduleId() const {
    return Read(&UserStateMessage::puzzleScheduleId);
}

int PlayerHistory::PuzzleSetId() const {
    return Read(&UserStateMessage::puzzleSetId);
}

int PlayerHistory::GamesWonOnRuleset(int ruleset) const {
    const Ptr<UserStateMessage> user = User();
    // The count sits inside a map, which `Read` would return whole, so the player is fetched and
    // checked for null here.
    return user ? GetValueOrDefault(user->gamesWonPerRuleset, ruleset) : 0;
}

int PlayerHistory::LastPuzzleLevel() const {
    return Read(&UserStateMessage::lastPuzzleLevel);
}

int PlayerHistory::IndexInPuzzleSet() const {
    return Read(&UserStateMessage::indexInPuzzleSet);
}

int PlayerHistory::LevelsSinceInterstitial() const {
    return Read(&UserStateMessage::levelsSinceInterstitial);
}

void PlayerHistory::SetLevelsSinceInterstitial(int levels) {
    Write(&UserStateMessage::levelsSinceInterstitial, levels);
}

std::string PlayerHistory::LastNarrativeIdentifier() const {
    return Read(&UserStateMessage::lastNarrativeIdentifier);
}

void PlayerHistory::SetLastNarrativeIdentifier(const std::string& identifier) {
    Write(&UserStateMessage::lastNarrativeIdentifier, identifier);
}

} // namespace velmora
