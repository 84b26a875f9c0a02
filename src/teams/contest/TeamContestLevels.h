#pragma once

namespace velmora {

class PuzzleMessage;

/// Whether the level is one of a team contest's, which the contest gives out from its own map.
bool IsTeamContestLevel(const PuzzleMessage& puzzle);

} // namespace velmora
