/*
 * Adds a strip with the points a win would earn to the level start dialog. The registration at the
 * end hands ShowIn to the dialog's panels; ShowIn checks the season, the level and the points
 * before it creates anything, and Configure then writes the number into the new strip.
 */
#include "seasonpass/views/SeasonPassLevelStartPanel.h"

#include "app/localization/LocalizationManager.h"
#include "core/collections/Contributions.h"
#include "game/dialogs/LevelStartPanels.h"
#include "game/levels/PuzzleManager.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "puzzle/control/LevelRules.h"
#include "seasonpass/SeasonPassManager.h"
#include "services/assets/PrefabLoader.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

bool SeasonPassLevelStartPanel::ShowIn(const Ref<GameObject>& container) {
    const Ptr<SeasonPassEventMessage> season = SeasonPassManager::Instance().GetActiveEvent();
    // Without a season the puzzle is not asked for and stays null, so the test below covers both
    // cases.
    const Ptr<PuzzleMessage> puzzle = season ? PuzzleManager::Instance().GetPuzzle() : nullptr;
    if (!puzzle || puzzle->level < SeasonPassManager::kMinLevel) {
        return false;
    }
    const int points = SeasonPassEvent::GetPointsForLevel(*season, puzzle->level, IsHardLevel(*puzzle), false);
    if (points <= 0) {
        return false;
    }
    // Created only now, so that a level without points leaves the container untouched.
    const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(container, kTemplatePath);
    const Ref<SeasonPassLevelStartPanel> panel = made ? made->GetComponent<SeasonPassLevelStartPanel>() : nullptr;
    if (!panel) {
        return false;
    }
    panel->Configure(points);
    return true;
}

void SeasonPassLevelStartPanel::Configure(int points) {
    SetTextIfNotNull(_pointsText, Localize("SEASON_PASS_PANEL:EARN", points));
}

DESCRIBE(SeasonPassLevelStartPanel) {
    FIELD(_pointsText);
}

CONTRIBUTE(LevelStartPanels, 1100, "season pass", {.show = &SeasonPassLevelStartPanel::ShowIn});

} // namespace velmora
