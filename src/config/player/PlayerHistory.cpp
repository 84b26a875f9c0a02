#include "config/player/PlayerHistory.h"

#include "config/player/AppUserFields.h"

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
