/*
 * Fills the lose dialog for contest levels, telling the player what giving up costs the team. The
 * first page shows the attempt and the pending flags, and the second appears when the contest has
 * a further warning for the puzzle. The contribution at the end ties both pages and the limit on
 * videos to contest levels.
 */
#include "app/localization/LocalizationManager.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "game/dialogs/LoseDialogLevelKinds.h"
#include "game/dialogs/warnings/MultiWarningUpsellWarningViewUtil.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "services/assets/PrefabLoader.h"
#include "teams/contest/TeamContestLevels.h"
#include "teams/contest/TeamContestManager.h"
#include "teams/contest/views/TeamContestWarningView.h"

namespace velmora {
namespace {

namespace Warnings = MultiWarningUpsellWarningViewUtil;

constexpr int kMaxVideosPerTeamContestAttempt = 2;
constexpr const char* kTeamAttemptImage = "featureArt/team/team_icon_small_contest_levelattempt";
constexpr const char* kTeamFlagImage = "featureArt/team/team_icon_small_contest_flag";

bool IsContestLevel(const PuzzleMessage& puzzle) {
    return IsTeamContestLevel(puzzle);
}

// The count is fixed at 1, because a lost level uses up a single attempt however it was played.
void SetUpAttempts(const Ref<GameObject>& container) {
    Warnings::SetUpCurrency(container, kTeamAttemptImage, 1, Localize("TEAM_CONTEST_LEVEL_LOSE_UPSELL:ATTEMPTS"));
}

// The number picks the wording as well as filling it: CountKey chooses between the one-flag key
// and the general key, then Localize puts the same number into the text.
void SetUpFlags(const Ref<GameObject>& container, const PuzzleMessage& puzzle) {
    const int flags = TeamContestManager::Instance().GetPendingFlagsForLevel(puzzle.teamContestIndex);
    Warnings::SetUpCurrency(
        container, kTeamFlagImage, flags,
        Localize(Locate<LocalizationManager>().CountKey("TEAM_CONTEST_LEVEL_LOSE_UPSELL:FLAGS_BODY_TEXT_ONE_FLAG",
                                                        "TEAM_CONTEST_LEVEL_LOSE_UPSELL:FLAGS_BODY_TEXT", flags),
                 flags));
}

/// The team's attempts and, beside them, the flags that the level would have earned.
bool SetUpContestPage(const PuzzleMessage& puzzle, const std::vector<Ref<GameObject>>& slots) {
    SetUpAttempts(slots[0]);
    // The first slot is required and the second is optional; a layout with one slot shows the
    // attempt without the flags.
    if (slots.size() >= 2) {
        SetUpFlags(slots[1], puzzle);
    }
    return true;
}

/// What else giving up costs the team, when there is more than the flags of page one.
bool SetUpWarningPage(const PuzzleMessage& puzzle, const std::vector<Ref<GameObject>>& slots) {
    // An empty text means there is nothing to add, and returning false reports that the page was
    // not set up.
    const std::string extraWarning = TeamContestManager::Instance().ExtraWarningTextForPuzzle(puzzle);
    if (extraWarning.empty()) {
        return false;
    }
    slots[0]->SetActive(true);
    const Ref<GameObject> panel = PrefabLoader::InstantiateOnObject(slots[0], TeamContestWarningView::kTemplatePath);
    // Without the panel there is no view to configure, so the page counts as not set up, although
    // its slot is already active.
    if (!panel) {
        return false;
    }
    panel->GetComponent<TeamContestWarningView>()->Configure(puzzle, extraWarning);
    return true;
}

} // namespace

CONTRIBUTE(LoseDialogLevelKinds, 100, "team contest",
           {.applies = &IsContestLevel,
            .placement = "Team_Contest_Extra_Moves_More",
            .videoSource = "endGameTeamContest",
            .maxVideos = kMaxVideosPerTeamContestAttempt,
            .maxVideosReason = "TCMaxVideos",
            .setUpFirstPage = &SetUpContestPage,
            .setUpSecondPage = &SetUpWarningPage});

} // namespace velmora
