/*
 * Puts the total-wins race's own wording into the shared race dialogs, the rules and the intro.
 * Each Configure lets its base fill the dialog first and then writes its texts over it. The number
 * of wins comes from TotalWinsManager::kMaxScore, so the wording follows a change of that
 * constant.
 */
#include "leaderboards/races/totalwins/TotalWinsViews.h"

#include "app/localization/LocalizationManager.h"
#include "leaderboards/races/TotalWinsManager.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void TotalWinsInfoView::Present(const Action<>& callback) {
    RaceInfoView::Present(kTemplatePath, callback);
}

void TotalWinsInfoView::Configure(const Action<>& callback) {
    RaceInfoView::Configure(callback);
    // Both texts are optional fields, so a template may leave out either one and still show the
    // other.
    if (winCountText) {
        winCountText->SetText(LocalizeCount("TOTAL_WINS_RACE_INFO_DIALOG:STEP_1", TotalWinsManager::kMaxScore,
                                            TotalWinsManager::kMaxScore));
    }
    if (bodyText) {
        bodyText->SetText(LocalizeCount("TOTAL_WINS_RACE_INFO_DIALOG:BODY", TotalWinsManager::kMaxScore,
                                        TotalWinsManager::kMaxScore));
    }
}

DESCRIBE(TotalWinsInfoView) {
    OPTIONAL_FIELD(winCountText);
    OPTIONAL_FIELD(bodyText);
}

// Ties the shared intro to this race's manager.
RaceManager& TotalWinsLeaderboardIntroView::Race() const {
    return TotalWinsManager::Instance();
}

void TotalWinsLeaderboardIntroView::Configure() {
    RaceIntroView::Configure();
    if (_instructionText) {
        _instructionText->SetText(LocalizeCount("TOTAL_WINS_RACE_POPUP:INTRO_BODY", TotalWinsManager::kMaxScore,
                                                TotalWinsManager::kMaxScore));
    }
}

DESCRIBE(TotalWinsLeaderboardIntroView) {}

} // namespace velmora
