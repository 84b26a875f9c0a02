#pragma once

#include "core/interfaces/IConfigurable.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"
#include "ui/back/AndroidBackButtonManager.h"

namespace velmora {

class Animator;
class FontController;
class Image;
class LevelCompletionViewController;
template <class T>
class Sequence;

/// Shows what a won level has earned. Its animator paces it, through the handlers below. Next runs a review prompt or
/// an interstitial, then a fixed chain of follow-up popups, and leaves for the home.
class LevelWinView : public Component,
                     public IConfigurable<Ptr<LevelCompletionViewController>>,
                     public IAndroidBackButtonCallbackHandler {
    DESCRIBED(LevelWinView, Component)
public:
    static constexpr const char* kInterstitialPlacement = "Game_Won_Interstitial";

    void Configure(Ptr<LevelCompletionViewController> controller) override;
    void OnNextClick();
    void OnPlaceClick();
    void SkipTapped();
    void Invoke() override { OnNextClick(); }

    void CountUpBaseReward();
    void CountUpMoveReward();
    void ApplyHardLevelBonus();
    void FadePuzzleBoard();
    void PlayCoinFlyingSound();
    void AnimateChestEvent();
    void SkipIfSkipTapped();
    void ExitToMapAtAnimationEnd();

private:
    using Steps = Ptr<Sequence<std::monostate>>;

    void Start() override;
    void ShowEventCurrencies();
    void SetWinTriggers();
    /// Whether an event's part of the opening plays, which a skip only speeds up.
    bool PlaysEventPart() const;
    int CoinMultiplier() const;
    void CountCoins(int from, int to);
    bool StartOwnReviewIfNeeded();
    bool StartStoreReviewIfNeeded();
    void HandleNext();
    void NextStep();
    /// The events' steps of the one side of the pickups.
    void AddEventSteps(const Steps& steps, bool afterPickups);
    /// What is presented from now until `then` runs shows the win's earnings, and counts with the win dialog.
    Action<> CountedWithTheWin(const Action<>& then);
    void LeaveWinView();
    void LeaveToMap();

    Ptr<LevelCompletionViewController> _controller;
    Ref<Animator> _animator;
    Ref<GameObject> _animationPlaceholder;
    Ref<GameObject> _scoreView;
    Ref<GameObject> _rewardView;
    Ref<FontController> _basicRewardText;
    Ref<FontController> _moveBonusText;
    Ref<FontController> _totalRewardText;
    Ref<GameObject> _gemRewardView;
    Ref<FontController> _gemRewardText;
    Ref<GameObject> _topHud;
    Ref<GameObject> _nextButtonContainer;
    Ref<GameObject> _nextButtonNoPulseContainer;
    Ref<GameObject> _leftCharacterContainer;
    Ref<GameObject> _rightCharacterContainer;
    Ref<GameObject> _coinBonusContainer;
    Ref<GameObject> _hardBonusBadge;
    Ref<FontController> _teamContestFlagText;
    Ref<FontController> _teamContestCoinText;
    Routine _coinRoutine;
    bool _calledNextStep = false;
    bool _adShown = false;
    bool _skipTapped = false;
    bool _nextClicked = false;
};

} // namespace velmora
