#pragma once

#include "core/interfaces/IConfigurable.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class Animator;
class FontController;
class LevelCompletionViewController;

/// Shows what a won level has earned. Its animator paces it, through the handlers below.
// TODO(events): the event currencies, the chests, the streaks, the piggy bank and the popups that follow.
// TODO(reviews): the game's own and the platform's review prompts.
class LevelWinView : public Component,
                     public IConfigurable<Ptr<LevelCompletionViewController>>,
                     public IAndroidBackButtonCallbackHandler {
    DESCRIBED(LevelWinView, Component)
public:
    void Configure(Ptr<LevelCompletionViewController> controller) override;
    void OnNextClick();
    void SkipTapped();
    void Invoke() override { OnNextClick(); }

    void CountUpBaseReward();
    void CountUpMoveReward();
    void ApplyHardLevelBonus();
    void FadePuzzleBoard();
    void PlayCoinFlyingSound();
    void ExitToMapAtAnimationEnd();

private:
    int CoinMultiplier() const;
    void CountCoins(int from, int to);
    Routine UpdateCoins(int from, int to);
    void HandleNext();

    Ptr<LevelCompletionViewController> _controller;
    Ref<Animator> _animator;
    Ref<FontController> _basicRewardText;
    Ref<FontController> _moveBonusText;
    Ref<FontController> _totalRewardText;
    Ref<GameObject> _gemRewardView;
    Ref<FontController> _gemRewardText;
    Ref<GameObject> _coinBonusContainer;
    Routine _coinRoutine;
    bool _skipTapped = false;
    bool _nextClicked = false;
};

} // namespace velmora
