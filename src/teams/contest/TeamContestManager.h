#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Global.h"

namespace velmora {

/// Runs the timed contest between teams.
// TODO(team-contest): the event itself; none is running yet.
class TeamContestManager {
public:
    static TeamContestManager& Instance() { return *_instance; }

    std::string GetCurrentGameBackgroundTexturePath() const { return {}; }

private:
    static inline Global<TeamContestManager> _instance;
};

} // namespace velmora
