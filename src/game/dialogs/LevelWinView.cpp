#include "game/dialogs/LevelWinView.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/control/VoiceoverManager.h"
#include "app/dialogs/FeedbackView.h"
#include "app/dialogs/StarRatingViewController.h"
#include "app/localization/LocalizationManager.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/routines/Sequence.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "events/EventManager.h"
#include "events/fanappreciation/FanAppreciationManager.h"
#include "events/survivalstreak/SurvivalStreakManager.h"
#include "events/teamchest/TeamChestManager.h"
#include "game/dialogs/LevelCompletionViewController.h"
#include "game/dialogs/LevelGoalsDisplay.h"
#include "game/dialogs/LevelWinDooberView.h"
#include "game/levels/PuzzleManager.h"
#include "home/HomeController.h"
#include "lte/LTEManager.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/user/UserStateMessage.h"
#include "piggybank/PiggyBankManager.h"
#include "puzzle/boosts/SuperRainbowManager.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/screen/PuzzleViewController.h"
#include "pvp/match/PVPManager.h"
#include "pvp/tournament/GDTManager.h"
#include "seasonpass/SeasonPassManager.h"
#include "services/ads/InterstitialManager.h"
#include "services/audio/AudioController.h"
#include "services/device/DeviceUtils.h"
#include "store/offers/NoForcedAdsManager.h"
#include "sweepstakes/SweepstakesManager.h"
#include "ui/dialogs/Dialog.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

constexpr float kSkipSpeed = 1000;
constexpr float kPiggyBankSkipSpeed = 2;
constexpr float kWinVoiceDelay = 3.5f;
constexpr int kTeamContestCoins = 100;
constexpr int kOwnReviewFirstLevel = 50;
constexpr int kOwnReviewLevelGap = 50;
constexpr const char* kOwnReviewLanguage = "en";
constexpr const char* kOwnReviewCategory = "internalAppReview";
constexpr int kStoreReviewFirstLevel = 7;
constexpr int kStoreReviewLevelGap = 20;

void ShowNumber(const Ref<FontController>& label, int number) {
    label->SetText(LocalizationManager::Instance().GetStringForNumber(number));
}

/// Shows the amount, localised or in plain digits, when it is above 0.
void ShowAmount(const Ref<GameObject>& container, const Ref<FontController>& total, int amount, bool digits) {
    if (!container) {
        return;
    }
    container->SetActive(amount > 0);
    if (amount > 0 && total) {
        digits ? total->SetText(Concat(amount)) : ShowNumber(total, amount);
    }
}

const std::pair<PiggyBankTransitionState, const char*> kPiggyBankTriggers[] = {
    {PiggyBankTransitionState::FirstAdd, "PB_None"},     {PiggyBankTransitionState::UnderMin, "PB_UnderMin"},
    {PiggyBankTransitionState::ReachMin, "PB_ReachMin"}, {PiggyBankTransitionState::AboveMin, "PB_AboveMin"},
    {PiggyBankTransitionState::ReachMax, "PB_ReachMax"}, {PiggyBankTransitionState::AtMax, "PB_AtMax"},
};

} // namespace

// TODO(boost-streak): the streak's progress view, from BoostStreakManager, in its holder.
// TODO(chest): the chest's progress view, "events/chest/ChestProgressView", in its holder.
void LevelWinView::Configure(Ptr<LevelCompletionViewController> controller) {
    _controller = controller;
}

void LevelWinView::Start() {
    // Shown on its own, as in the template gallery, it stays as its template made it.
    if (!_controller) {
        return;
    }
    const PuzzleMessage& puzzle = *_controller->puzzle;
    SetActiveIfNotNull(_scoreView, false);
    SetActiveIfNotNull(_rewardView, true);
    ShowNumber(_basicRewardText, _controller->basicReward);
    ShowNumber(_moveBonusText, _controller->moveBonus);
    ShowNumber(_totalRewardText, 0);
    _gemRewardView->SetActive(_controller->gemReward > 0);
    ShowNumber(_gemRewardText, _controller->gemReward);
    ShowEventCurrencies();
    if (_rewardView) {
        _rewardView->GetTransform()->SetLocalPosition(Vec3(0));
    }
    GetComponent<DifficultyDisplay>()->Show(puzzle);
    _coinBonusContainer->SetActive(CoinMultiplier() > 1);
    _hardBonusBadge->SetActive(false);
    SetActiveIfNotNull(_nextButtonContainer, true);
    SetActiveIfNotNull(_nextButtonNoPulseContainer, false);
    SetWinTriggers();
    // TODO(chest): the chest event's character, progress and stage reward.
    // TODO(boost-streak): the boost streak's character and progress.
    // TODO(streak-chest): the streak chest's character and "events/streakchest/StreakChestProgressView".
    SetActiveIfNotNull(_leftCharacterContainer, true);
    SetActiveIfNotNull(_rightCharacterContainer, true);
    if (puzzle.IsTeamContestLevel()) {
        if (_teamContestFlagText) {
            _teamContestFlagText->SetText(Concat(puzzle.teamContestFlags));
        }
        if (_teamContestCoinText) {
            ShowNumber(_teamContestCoinText, Experiment809_NewGemEconomy::GetModifiedCoins(kTeamContestCoins, false));
        }
    }
    VoiceoverManager::Instance().PlayVoiceOver(VoiceoverManager::VoiceEvent::YouWin, {}, kWinVoiceDelay);
}

void LevelWinView::ShowEventCurrencies() {
    const PuzzleMessage& puzzle = *_controller->puzzle;
    const AppBoardLevelState& board = GameController::Instance().State();
    SetActiveIfNotNull(_couponContainer, false);
    SetActiveIfNotNull(_coloredContainer, false);
    const bool keys = TeamChestManager::CanEarnKeys();
    for (const auto& [container, total] : {std::pair(_teamChestContainer, _teamChestTotal),
                                           std::pair(_teamContestChestContainer, _teamContestChestTotal)}) {
        SetActiveIfNotNull(container, keys);
        if (keys && total) {
            total->SetText(Concat(TeamChestScore(puzzle)));
        }
    }
    if (App::Config().IsLTE()) {
        const GameController& game = GameController::Instance();
        if (board.collectionItems > 0 && !game.TicketImagePath().empty() && _couponContainer) {
            _couponContainer->SetActive(true);
            LoadSprite(_couponIcon, game.TicketImagePath());
            _couponTotal->SetText(Concat(board.collectionItems));
        }
        if (board.secondaryCollectionItems > 0 && !game.ColoredTileImagePath().empty() && _coloredContainer) {
            _coloredContainer->SetActive(true);
            LoadSprite(_coloredIcon, game.ColoredTileImagePath());
            _coloredTotal->SetText(Concat(board.secondaryCollectionItems));
            if (game.TicketImagePath().empty() && _couponContainer) {
                _coloredContainer->GetComponent<RectTransform>()->SetAnchoredPosition(
                    _couponContainer->GetComponent<RectTransform>()->AnchoredPosition());
            }
        }
    }
    ShowAmount(_pvpCurrencyContainer, _pvpCurrencyTotal, board.pvpCurrency, false);
    if (board.pvpCurrency > 0 && _pvpCurrencyImage) {
        LoadSprite(_pvpCurrencyImage, CurrencyImagePath(PVPManager::Instance().CurrentMatch()));
    }
    ShowAmount(_gdtCurrencyContainer, _gdtCurrencyTotal, board.gdtCurrency, false);
    if (board.gdtCurrency > 0 && _gdtCurrencyImage) {
        LoadSprite(_gdtCurrencyImage, CurrentRoundCurrencyImagePath(GDTManager::Instance().UserEvent()));
    }
    ShowAmount(_vipCurrencyContainer, _vipCurrencyTotal, board.vipTickets, false);
    const bool hard = IsHardLevel(puzzle);
    const Ptr<SeasonPassEventMessage> pass = SeasonPassManager::Instance().GetActiveEvent();
    ShowAmount(_seasonPassContainer, _seasonPassTotal,
               pass ? SeasonPassManager::GetPointsForLevel(*pass, puzzle.level, hard, true) : 0, false);
    ShowAmount(_sweepstakesContainer, _sweepstakesTotal,
               SweepstakesManager::Instance().GetTicketsForLevel(puzzle.level, hard, true), true);
}

bool LevelWinView::ShowsPiggyBank() const {
    return App::Config().IsPiggyBank() &&
           PiggyBankManager::Instance().GetActivePiggyBankEvent(PiggyBankType::Persistent);
}

void LevelWinView::SetWinTriggers() {
    const bool contest = _controller->puzzle->IsTeamContestLevel();
    _animator->SetTrigger(contest ? "PlayYouWin_TeamContest" : "PlayYouWin");
    const Ptr<PiggyBankEventMessage> bank =
        App::Config().IsPiggyBank() ? PiggyBankManager::Instance().GetActivePiggyBankEvent(PiggyBankType::Persistent)
                                    : nullptr;
    const Ptr<UserPiggyBankMessage> userBank = bank ? PiggyBankManager::UserPiggyBank(*bank) : nullptr;
    if (!userBank || contest) {
        _animator->SetTrigger("PB_NoPiggyBank");
        return;
    }
    if (_piggyBankTotalGems) {
        _piggyBankTotalGems->SetText(Concat(userBank->gems));
    }
    if (_piggyBankGemsWon) {
        _piggyBankGemsWon->SetText(Concat("+", userBank->recentGemsWon));
    }
    const PiggyBankTransitionState state = PiggyBankManager::TransitionState(*bank, *userBank);
    for (const auto& [from, trigger] : kPiggyBankTriggers) {
        if (from == state) {
            _animator->SetTrigger(trigger);
        }
    }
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
        _coinRoutine.Stop();
        _controller->UpdateHardLevelCoins(_totalRewardText,
                                          (_controller->basicReward + _controller->moveBonus) * 2 * CoinMultiplier());
        _hardBonusBadge->SetActive(true);
    }
}

void LevelWinView::CountCoins(int from, int to) {
    SetActiveIfNotNull(_topHud, false);
    _coinRoutine.Stop();
    if (_skipTapped) {
        ShowNumber(_totalRewardText, to);
        return;
    }
    _coinRoutine = StartCoroutine(_controller->UpdateCoins(_totalRewardText, from, to));
}

void LevelWinView::FadePuzzleBoard() {
    _controller->FadePuzzleBoard();
}

void LevelWinView::PlayCoinFlyingSound() {
    AudioController::Instance().PlaySFX("sound/sfx/sfx_coin_flying/sfx_coin_flying.wav");
}

// TODO(boost-streak): fill the streak's character and progress.
// TODO(streak-chest): fill the streak chest.
// TODO(chest): fill the chest's character and progress.
void LevelWinView::AnimateChestEvent() {}

void LevelWinView::SkipTapped() {
    _skipTapped = true;
    _controller->SkipTapped = true;
    _controller->ScoreInterval(0);
    const AnimatorStateInfo state = _animator->GetCurrentAnimatorStateInfo(0);
    if (state.IsTag("Idle")) {
        return;
    }
    if (state.IsTag("CoinSummary") || state.IsTag("TreasureChest") || (state.IsTag("YouWin") && !ShowsPiggyBank())) {
        _animator->SetSpeed(kSkipSpeed);
    } else if (state.IsTag("PiggyBank") || state.IsTag("YouWin")) {
        _animator->SetSpeed(kPiggyBankSkipSpeed);
    } else {
        Log::Error("Skip Tapped on state with unknown tag");
    }
}

void LevelWinView::SkipIfSkipTapped() {
    if (_skipTapped) {
        _animator->SetSpeed(kSkipSpeed);
    }
}

void LevelWinView::OnNextClick() {
    if (std::exchange(_nextClicked, true)) {
        return;
    }
    if (StartOwnReviewIfNeeded()) {
        return;
    }
    if (StartStoreReviewIfNeeded()) {
        HandleNext();
        return;
    }
    _adShown = InterstitialManager::Instance().Show(kInterstitialPlacement, Bind(this, &LevelWinView::HandleNext));
    if (!_adShown) {
        Log::Info("InterstitialManager -- Ad Not shown");
        HandleNext();
    }
}

/// Our own star rating, for English players who never rated, every 50 levels from level 50 on. When it
/// shows, nothing else runs on this click: the win goes on once the player has answered.
bool LevelWinView::StartOwnReviewIfNeeded() {
    UserStateMessage& user = *App::State()->user;
    const Ptr<UserConfigMessage> config = App::UserConfig();
    const int level = App::User().Level();
    if (!config || config->internalAppReviewKey.empty() || user.internalAppReviewRating != 0 ||
        level < kOwnReviewFirstLevel || level < user.internalAppReviewLastPromptLevel + kOwnReviewLevelGap ||
        LocalizationManager::Instance().LanguageCode() != kOwnReviewLanguage) {
        return false;
    }
    user.internalAppReviewLastPromptLevel = level;
    const std::string key = config->internalAppReviewKey;
    // The answers are recorded even when the win view is gone by then; only going on needs it.
    const Ref<LevelWinView> self = this;
    const auto prompt = New<StarRatingViewController>();
    prompt->CompletionHandler = [self, level, key](int stars) {
        if (stars <= 0) {
            Tracker::Instance().AddClientEvent(kOwnReviewCategory, "0", "", level, key);
            if (self) {
                self->HandleNext();
            }
            return;
        }
        App::State()->user->internalAppReviewRating = stars;
        FeedbackView::Present([self, stars, level, key](const std::string& feedback) {
            Tracker::Instance().AddClientEvent(kOwnReviewCategory, stars, feedback, level, key);
            if (self) {
                self->HandleNext();
            }
        });
    };
    prompt->Present();
    return true;
}

bool LevelWinView::StartStoreReviewIfNeeded() {
    AppStateMessage& state = *App::State();
    UserStateMessage& user = *state.user;
    const Ptr<UserConfigMessage> config = App::UserConfig();
    const int level = App::User().Level();
    DeviceUtils& device = DeviceUtils::Instance();
    const bool first = level == kStoreReviewFirstLevel && !state.completedStoreReview && device.CanRequestReview();
    const bool again = config && user.completedStoreReviewRound < config->requestedStoreReviewRound &&
                       level >= state.lastStoreReviewPromptLevel + kStoreReviewLevelGap && device.CanRequestReview();
    if (again) {
        user.completedStoreReviewRound = config->requestedStoreReviewRound;
    }
    if (!first && !again) {
        return false;
    }
    state.lastStoreReviewPromptLevel = level;
    state.completedStoreReview = true;
    Tracker::Instance().RecordStoreReviewClick("nativeReview");
    device.RequestReview();
    return true;
}

void LevelWinView::HandleNext() {
    if (const Ptr<PuzzleViewController> screen = GameController::Instance().GetPuzzleViewController()) {
        screen->PlayExitAnimation();
    }
    // TODO(chest): pay a chest stage reward reached by this win in its gift dialog, and go on from its place button.
    SetActiveIfNotNull(_animationPlaceholder, false);
    _animator->SetSpeed(1);
    _animator->SetTrigger("NextPressed");
}

void LevelWinView::OnPlaceClick() {
    SetActiveIfNotNull(_animationPlaceholder, false);
    NextStep();
}

void LevelWinView::ExitToMapAtAnimationEnd() {
    NextStep();
}

void LevelWinView::NextStep() {
    if (std::exchange(_calledNextStep, true)) {
        return;
    }
    const auto steps = New<Sequence<>>();
    steps
        ->Then(Bind(this,
                    [this](Steps s) { NoForcedAdsManager::Instance().ShowPopupIfNeeded(_adShown, s->Continuation()); }))
        .Then(Bind(this,
                   [this](Steps s) {
                       if (_controller->puzzle->IsTeamContestLevel()) {
                           s->Abort();
                           LeaveToMap();
                       } else {
                           FanAppreciationManager::Instance().ShowPopupIfNeeded(s->Continuation());
                       }
                   }))
        // TODO(vip): the VIP wheel for the level's tickets, when it collected any.
        .Then(Bind(this,
                   [this](Steps s) {
                       SurvivalStreakManager::Instance().ShowEndOfLevelDialogIfNeeded(Bind(this, [this, s] {
                           if (App::Config().GetPortraitMode() == PortraitMode::V1) {
                               s->Continue();
                           } else {
                               s->Abort();
                               LeaveToMap();
                           }
                       }));
                   }))
        .Then(Bind(this, [](Steps s) { LevelWinDooberView::Present(s->Continuation()); }))
        .Then(Bind(this, [this](Steps s) { ShowHighPriorityPopups(s); }))
        .Then(Bind(this,
                   [this](Steps s) {
                       SuperRainbowManager::PresentIfNecessary(Bind(this, [this, s](bool) {
                           LeaveWinView();
                           s->Continue();
                       }));
                   }))
        .Execute();
}

void LevelWinView::ShowHighPriorityPopups(Steps steps) {
    // A popup that closes within the call asks for the next one from this loop, not from inside the call.
    for (;;) {
        _popupCallReturned = _popupClosedInCall = false;
        const Action<> closed = Bind(this, [this, steps] {
            if (_popupCallReturned) {
                ShowHighPriorityPopups(steps);
            } else {
                _popupClosedInCall = true;
            }
        });
        const bool shown = EventManager::Instance().ShowHighPriorityPopupsIfNeeded(closed, true);
        _popupCallReturned = true;
        if (!shown) {
            steps->Continue();
            return;
        }
        if (!_popupClosedInCall) {
            return;
        }
    }
}

void LevelWinView::LeaveWinView() {
    if (App::Config().GetPortraitMode() != PortraitMode::V1) {
        LeaveToMap();
        return;
    }
    // The next level's start dialog opens over the finished board; closing it goes home.
    if (const Ref<Popup> popup = GetComponent<Popup>()) {
        popup->Hide();
    }
    GameController::Instance().ShowLevelStart(LTEManager::Instance().GetPuzzleAtHome(true));
}

void LevelWinView::LeaveToMap() {
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->QueuedQuestToaster = true;
    }
    _controller->ExitToMap();
}

DESCRIBE(LevelWinView) {
    FIELD(_animator);
    OPTIONAL_FIELD(_animationPlaceholder);
    OPTIONAL_FIELD(_scoreView);
    OPTIONAL_FIELD(_rewardView);
    FIELD(_basicRewardText);
    FIELD(_moveBonusText);
    FIELD(_totalRewardText);
    FIELD(_gemRewardView);
    FIELD(_gemRewardText);
    OPTIONAL_FIELD(_couponContainer);
    OPTIONAL_FIELD(_couponIcon);
    OPTIONAL_FIELD(_couponTotal);
    OPTIONAL_FIELD(_coloredContainer);
    OPTIONAL_FIELD(_coloredIcon);
    OPTIONAL_FIELD(_coloredTotal);
    OPTIONAL_FIELD(_teamChestContainer);
    OPTIONAL_FIELD(_teamChestTotal);
    OPTIONAL_FIELD(_teamContestChestContainer);
    OPTIONAL_FIELD(_teamContestChestTotal);
    OPTIONAL_FIELD(_seasonPassContainer);
    OPTIONAL_FIELD(_seasonPassTotal);
    OPTIONAL_FIELD(_sweepstakesContainer);
    OPTIONAL_FIELD(_sweepstakesTotal);
    OPTIONAL_FIELD(_pvpCurrencyContainer);
    OPTIONAL_FIELD(_pvpCurrencyTotal);
    OPTIONAL_FIELD(_pvpCurrencyImage);
    OPTIONAL_FIELD(_gdtCurrencyContainer);
    OPTIONAL_FIELD(_gdtCurrencyTotal);
    OPTIONAL_FIELD(_gdtCurrencyImage);
    OPTIONAL_FIELD(_vipCurrencyContainer);
    OPTIONAL_FIELD(_vipCurrencyTotal);
    OPTIONAL_FIELD(_topHud);
    OPTIONAL_FIELD(_nextButtonContainer);
    OPTIONAL_FIELD(_nextButtonNoPulseContainer);
    OPTIONAL_FIELD(_leftCharacterContainer);
    OPTIONAL_FIELD(_rightCharacterContainer);
    OPTIONAL_FIELD(_piggyBankTotalGems);
    OPTIONAL_FIELD(_piggyBankGemsWon);
    FIELD(_coinBonusContainer);
    FIELD(_hardBonusBadge);
    OPTIONAL_FIELD(_teamContestFlagText);
    OPTIONAL_FIELD(_teamContestCoinText);
    HANDLER(OnNextClick);
    HANDLER(OnPlaceClick);
    HANDLER(SkipTapped);
    HANDLER(CountUpBaseReward);
    HANDLER(CountUpMoveReward);
    HANDLER(ApplyHardLevelBonus);
    HANDLER(FadePuzzleBoard);
    HANDLER(PlayCoinFlyingSound);
    HANDLER(AnimateChestEvent);
    HANDLER(SkipIfSkipTapped);
    HANDLER(ExitToMapAtAnimationEnd);
}

} // namespace velmora
