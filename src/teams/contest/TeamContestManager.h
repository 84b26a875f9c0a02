#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Global.h"
#include "engine/core/Signal.h"

namespace velmora {

class PuzzleMessage;

/// Runs the timed contest between teams.
// TODO(team-contest): the event itself; none is running yet.
// TODO(team-contest): a contest level's start hides the team central view and dismisses the contest's game previews,
// and a failed start presents the team central view on its contest tab with the level's game preview
// (LevelStartViewController's TeamContestStartGame).
// TODO(team-contest): its own pictures on the lose dialog's warnings,
// "featureArt/team/team_icon_small_contest_levelattempt" and "featureArt/team/team_icon_small_contest_flag"
// (MultiWarningUpsellWarningViewUtil).
class TeamContestManager {
public:
    static TeamContestManager& Instance() { return *_instance; }

    std::string GetCurrentGameBackgroundTexturePath() const { return {}; }
    /// The flags that winning the contest's level would still bring.
    int GetPendingFlagsForLevel(int /*index*/) const { return 0; }
    /// Empty when the contest has nothing more to warn of.
    std::string ExtraWarningTextForPuzzle(const PuzzleMessage& /*puzzle*/) const { return {}; }
    bool DisableBoostsInTeamContestLevels() const { return false; }
    /// Whether the current contest still lets the player play its level at that index.
    bool CanPlayLevel(int /*index*/) const { return false; }
    void UpdateNudgeDialogCount(bool /*increase*/) {}
    /// Raised when the current contest changes; without a contest, nothing raises it.
    Signal<> Updated;

private:
    static inline Global<TeamContestManager> _instance;
};

} // namespace velmora
