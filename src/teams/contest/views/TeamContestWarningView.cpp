/*
 * Fills the panel from the flags still pending on the puzzle's contest level and an optional extra
 * cost. The fields are all declared optional and written through the IfNotNull helpers, so a
 * template may leave parts out.
 */
#include "teams/contest/views/TeamContestWarningView.h"

#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "teams/contest/TeamContestManager.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void TeamContestWarningView::Configure(const PuzzleMessage& puzzle, const std::string& extraWarning) {
    // With 3 flags pending the plural text is chosen and the count reads "x3"; 1 or less takes the
    // one-flag text.
    const int flags = TeamContestManager::Instance().GetPendingFlagsForLevel(puzzle.teamContestIndex);
    SetTextIfNotNull(_warningText, Localize(flags > 1 ? "TEAM_CONTEST_LEVEL_LOSE_UPSELL:BODY_TEXT"
                                                      : "TEAM_CONTEST_LEVEL_LOSE_UPSELL:BODY_TEXT_ONE_FLAG",
                                            flags));
    SetTextIfNotNull(_countText, Concat("x", flags));
    // Set both ways, so configuring again with an empty key hides a container shown earlier.
    SetActiveIfNotNull(_extraWarningContainer, !extraWarning.empty());
    if (!extraWarning.empty()) {
        SetTextIfNotNull(_extraWarningText, Localize(extraWarning));
    }
}

DESCRIBE(TeamContestWarningView) {
    OPTIONAL_FIELD(_warningText);
    OPTIONAL_FIELD(_countText);
    OPTIONAL_FIELD(_extraWarningContainer);
    OPTIONAL_FIELD(_extraWarningText);
}

} // namespace velmora
