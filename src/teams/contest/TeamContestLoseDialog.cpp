#include "core/collections/Contributions.h"
#include "game/dialogs/LoseDialogLevelKinds.h"
#include "game/dialogs/warnings/MultiWarningUpsellWarningViewUtil.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "teams/contest/TeamContestLevels.h"
#include "teams/contest/TeamContestManager.h"

namespace velmora {
namespace {

namespace Warnings = MultiWarningUpsellWarningViewUtil;

constexpr int kMaxVideosPerTeamContestAttempt = 2;

bool IsContestLevel(const PuzzleMessage& puzzle) {
    return IsTeamContestLevel(puzzle);
}

/// The team's attempts and, beside them, the flags that the level would have earned.
bool SetUpContestPage(const PuzzleMessage& puzzle, const std::vector<Ref<GameObject>>& slots) {
    Warnings::SetupTeamAttempts(slots[0]);
    if (slots.size() >= 2) {
        Warnings::SetupTeamFlags(slots[1], puzzle);
    }
    return true;
}

void BeforeGivingUp(const PuzzleMessage& puzzle) {
    // TODO(team-contest): the contest's own warning view, for this extra text; and hide it when the dialog opens.
    TeamContestManager::Instance().ExtraWarningTextForPuzzle(puzzle);
}

} // namespace

CONTRIBUTE(LoseDialogLevelKinds, 100, "team contest",
           {.applies = &IsContestLevel,
            .placement = "Team_Contest_Extra_Moves_More",
            .videoSource = "endGameTeamContest",
            .maxVideos = kMaxVideosPerTeamContestAttempt,
            .maxVideosReason = "TCMaxVideos",
            .setUpFirstPage = &SetUpContestPage,
            .beforeGivingUp = &BeforeGivingUp});

} // namespace velmora
