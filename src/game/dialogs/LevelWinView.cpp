#include "game/dialogs/LevelWinView.h"

#include "app/localization/LocalizationManager.h"
#include "engine/animation/Animator.h"
#include "game/dialogs/LevelCompletionViewController.h"
#include "game/dialogs/LevelGoalsDisplay.h"
#include "game/levels/PuzzleManager.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/screen/PuzzleViewController.h"
#include "services/ads/InterstitialManager.h"
#include "services/audio/AudioController.h"
#include "ui/text/FontController.h"

namespace velmora {

namespace {

constexpr int kCountSteps = 10;
constexpr float kCountInterval = 0.05f;
constexpr float kSkipSpeed = 1000;

void ShowNumber(const Ref<FontController>& label, int number) {
    label->SetText(LocalizationManager::Instance().GetStringForNumber(number));
}

} // namespace

void LevelWinView::Configure(Ptr<LevelCompletionViewController> controller) {
    _controller = controller;
    ShowNumber(_basicRewardText, controller->basicReward);
    ShowNumber(_moveBonusText, controller->moveBonus);
    ShowNumber(_totalRewardText, 0);
    ShowNumber(_gemRewardText, controller->gemReward);
    _gemRewardView->SetActive(controller->gemReward > 0);
    _coinBonusContainer->SetActive(CoinMultiplier() > 1);
    GetComponent<DifficultyDisplay>()->Show(*controller->puzzle);
    _animator->SetTrigger("PlayYouWin");
}

int LevelWinView::CoinMultiplier() const {
    return PuzzleManager::Instance().IsFirstWinCoinBonusLevel(_controller->puzzle, true) ? 2 : 1;
}

void LevelWinView::CountUpBaseReward() {
    CountCoins(0, _controller->basicReward * CoinMultiplier());
}

void LevelWinView::CountUpMoveReward() {
    const int basic = _controller->basicReward * CoinMultiplier();
    CountCoins(basic, basic + _controller->moveBonus * CoinMultiplier());
}

void LevelWinView::ApplyHardLevelBonus() {
    if (IsHardLevel(*_controller->puzzle)) {
        const int total = (_controller->basicReward + _controller->moveBonus) * 2 * CoinMultiplier();
        CountCoins(total, total);
    }
}

void LevelWinView::CountCoins(int from, int to) {
    _coinRoutine.Stop();
    _coinRoutine = StartCoroutine(UpdateCoins(from, to));
}

Routine LevelWinView::UpdateCoins(int from, int to) {
    for (int step = 1; step < kCountSteps && from < to && !_skipTapped; ++step) {
        ShowNumber(_totalRewardText, from + (to - from) * step / kCountSteps);
        co_yield WaitForSeconds(kCountInterval);
    }
    ShowNumber(_totalRewardText, to);
}

void LevelWinView::FadePuzzleBoard() {
    GameController::Instance().GetBoardController().FadeOut();
}

void LevelWinView::PlayCoinFlyingSound() {
    AudioController::Instance().PlaySFX("sound/sfx/sfx_coin_flying/sfx_coin_flying.wav");
}

void LevelWinView::SkipTapped() {
    _skipTapped = true;
    _animator->SetSpeed(kSkipSpeed);
}

void LevelWinView::OnNextClick() {
    if (std::exchange(_nextClicked, true)) {
        return;
    }
    if (!InterstitialManager::Instance().Show("Game_Won_Interstitial", Bind(this, &LevelWinView::HandleNext))) {
        Log::Info("InterstitialManager -- Ad Not shown");
        HandleNext();
    }
}

void LevelWinView::HandleNext() {
    if (const Ptr<PuzzleViewController> screen = GameController::Instance().GetPuzzleViewController()) {
        screen->PlayExitAnimation();
    }
    _animator->SetSpeed(1);
    _animator->SetTrigger("NextPressed");
}

void LevelWinView::ExitToMapAtAnimationEnd() {
    _controller->ExitToMap();
}

DESCRIBE(LevelWinView) {
    FIELD(_animator);
    FIELD(_basicRewardText);
    FIELD(_moveBonusText);
    FIELD(_totalRewardText);
    FIELD(_gemRewardView);
    FIELD(_gemRewardText);
    FIELD(_coinBonusContainer);
    HANDLER(OnNextClick);
    HANDLER(SkipTapped);
    HANDLER(CountUpBaseReward);
    HANDLER(CountUpMoveReward);
    HANDLER(ApplyHardLevelBonus);
    HANDLER(FadePuzzleBoard);
    HANDLER(PlayCoinFlyingSound);
    HANDLER(ExitToMapAtAnimationEnd);
}

} // namespace velmora
