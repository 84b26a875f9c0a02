#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class PuzzleMessage;
class TeamContestStatsJson;
class TeamProfileJson;

/// The contest's screens that the manager opens.
namespace TeamContestPopups {

void PresentLevelStart(const Ptr<PuzzleMessage>& puzzle);
void PresentResults(const Ptr<TeamContestStatsJson>& stats);
/// These two answer whether they showed something.
bool PresentContestStart();
bool PresentLeaderTutorial();
void PresentNudge(const Ptr<TeamProfileJson>& team, int contestId);

} // namespace TeamContestPopups

} // namespace velmora
