#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Global.h"

namespace velmora {

class PuzzleMessage;

/// Runs the timed contest between teams.
// TODO(team-contest): the event itself; none is running yet.
class TeamContestManager {
public:
    static TeamContestManager& Instance() { return *_instance; }

    std::string GetCurrentGameBackgroundTexturePath() const { return {}; }
    /// The flags that winning the contest's level would still bring.
    int GetPendingFlagsForLevel(int /*index*/) const { return 0; }
    /// Empty when the contest has nothing more to warn of.
    std::string ExtraWarningTextForPuzzle(const PuzzleMessage& /*puzzle*/) const { return {}; }
    bool DisableBoostsInTeamContestLevels() const { return false; }

private:
    static inline Global<TeamContestManager> _instance;
};

} // namespace velmora
