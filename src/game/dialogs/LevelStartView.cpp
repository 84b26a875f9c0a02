#include "game/dialogs/LevelStartView.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/ItemIds.h"
#include "core/extensions/ListExtensions.h"
#include "game/dialogs/LevelGoalsDisplay.h"
#include "game/dialogs/LevelStartViewController.h"
#include "game/levels/PuzzleItems.h"
#include "game/levels/PuzzleManager.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/control/PuzzleConfig.h"
#include "services/ads/InterstitialManager.h"
#include "services/ads/RewardedVideoManager.h"
#include "ui/text/FontController.h"

namespace velmora {

void LevelStartView::Configure(Ptr<LevelStartViewController> controller) {
    _controller = controller;
    SetupBoostRow();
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

std::vector<int> LevelStartView::OfferedBoostIds() const {
    const PuzzleMessage& puzzle = *_controller->puzzle;
    std::vector<int> ids = puzzle.preGameItemIds;
    // TODO(team-contest): no boosts in a contest's levels while the contest disables them.
    const Ptr<PuzzleItemMessage> extraMoves = FindPuzzleItem(ItemIds::PreGameExtraMovesItemId);
    if (extraMoves && !ContainsItem(ids, extraMoves->id) && PuzzleManager::Instance().GetItemQuantity(extraMoves) > 0) {
        ids.insert(ids.begin(), extraMoves->id);
    }
    if (puzzle.tutorial) {
        std::erase_if(ids, [&](int id) {
            const Ptr<PuzzleItemMessage> item = FindPuzzleItem(id);
            return ContainsItem(puzzle.tutorial->disabledBoostTypes, item ? item->bonusType : BonusType::None);
        });
    }
    return ids;
}

void LevelStartView::SetupBoostRow() {
    const std::vector<int> ids = OfferedBoostIds();
    for (const Ref<Transform>& child : boostsHolder->GetTransform()->Children()) {
        Destroy(child->GetGameObject());
    }
    const Ruleset ruleset = PuzzleConfig::GetRuleset();
    const bool none = ids.empty() || ruleset == Ruleset::CollapseAlpha || ruleset == Ruleset::CollapseGamma ||
                      ruleset == Ruleset::CollapseComp;
    boostsContainer->SetActive(!none);
    noBoostsHolder->SetActive(none);
    _controller->SetupBoosts(boostsHolder, none ? std::vector<int>() : ids, _particle);
}

void LevelStartView::LevelStartButtonPressed() {
    _controller->CanPlayLevel() ? _controller->PlayLevel() : _controller->ShowOutOfEnergyDialog({});
}

void LevelStartView::BoostInfoPressed() {
    _controller->ShowBoostInfo();
}

void LevelStartView::CloseButtonPressed() {
    _controller->HideDialog();
}

DESCRIBE(LevelStartView) {
    FIELD(goalsHolder);
    FIELD(noBoostsHolder);
    FIELD(boostsHolder);
    FIELD(boostsContainer);
    FIELD(_particle);
    FIELD(_headerText);
    FIELD(_hardHeaderText);
    FIELD(_superHardHeaderText);
    FIELD(_playButtonContainer);
    FIELD(_playButtonCoinBonusContainer);
    HANDLER(LevelStartButtonPressed);
    HANDLER(CloseButtonPressed);
    HANDLER(BoostInfoPressed);
}

} // namespace velmora
