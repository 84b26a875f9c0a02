#include "game/dialogs/LevelStartView.h"

#include "app/localization/LocalizationManager.h"
#include "game/dialogs/LevelGoalsDisplay.h"
#include "game/dialogs/LevelStartViewController.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelRules.h"
#include "services/ads/InterstitialManager.h"
#include "services/ads/RewardedVideoManager.h"
#include "ui/text/FontController.h"

namespace velmora {

void LevelStartView::Configure(Ptr<LevelStartViewController> controller) {
    _controller = controller;
    controller->SetupGoals(goalsHolder);
    PuzzleMessage& puzzle = *controller->puzzle;
    GetComponent<DifficultyDisplay>()->Show(puzzle);
    _headerText->SetText(Localize("LEVEL_START:LEVEL", DisplayLevel(puzzle)));
    _hardHeaderText->SetText(Localize("LEVEL_START:HARD_LEVEL", DisplayLevel(puzzle)));
    _superHardHeaderText->SetText(Localize("LEVEL_START:SUPER_HARD_LEVEL", DisplayLevel(puzzle)));
    RewardedVideoManager::Instance().Setup();
    InterstitialManager::Instance().Setup();
    puzzle.ResetVideoTracking();
    _playButtonContainer->SetActive(!controller->FirstWinCoinBonusLevel());
    _playButtonCoinBonusContainer->SetActive(controller->FirstWinCoinBonusLevel());
}

void LevelStartView::LevelStartButtonPressed() {
    _controller->CanPlayLevel() ? _controller->PlayLevel() : _controller->ShowOutOfEnergyDialog({});
}

void LevelStartView::CloseButtonPressed() {
    _controller->HideDialog();
}

DESCRIBE(LevelStartView) {
    FIELD(goalsHolder);
    FIELD(_headerText);
    FIELD(_hardHeaderText);
    FIELD(_superHardHeaderText);
    FIELD(_playButtonContainer);
    FIELD(_playButtonCoinBonusContainer);
    HANDLER(LevelStartButtonPressed);
    HANDLER(CloseButtonPressed);
}

} // namespace velmora
