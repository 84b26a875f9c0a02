/*
 * Fills the win dialog from its controller, then lets the animator's cues count the coins up and
 * fill the events' strips. A tap to skip speeds up the animator and makes later counts jump to
 * their ends. Next goes through OnNextClick to a review prompt, an interstitial or neither, and
 * these paths lead to HandleNext, which triggers the closing animation. NextStep then builds one
 * chain of popups, which ends at the next level's start dialog or at the map. The flags
 * _nextClicked and _calledNextStep keep both stages from running twice in one view.
 */
#include "game/dialogs/LevelWinView.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/control/VoiceoverManager.h"
#include "app/dialogs/FeedbackView.h"
#include "app/dialogs/StarRatingViewController.h"
#include "app/localization/LocalizationManager.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerLevel.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/routines/Sequence.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/dialogs/InterstitialFollowUps.h"
#include "game/dialogs/LevelCompletionViewController.h"
#include "game/dialogs/LevelEndDialogs.h"
#include "game/dialogs/LevelGoalsDisplay.h"
#include "game/dialogs/LevelWinDooberView.h"
#include "game/dialogs/LevelWinRows.h"
#include "game/levels/LevelCoinBonuses.h"
#include "game/levels/PuzzleAtHome.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/user/UserStateMessage.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/control/LevelKinds.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/control/LevelScreens.h"
#include "puzzle/screen/PuzzleViewController.h"
#include "services/ads/InterstitialManager.h"
#include "services/audio/AudioController.h"
#include "services/device/DeviceUtils.h"
#include "ui/dialogs/Dialog.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// Fast enough to finish a clip practically at once: three seconds of animation pass in three
// milliseconds.
constexpr float kSkipSpeed = 1000;
constexpr const char* kEventStrips = "EventStrips";
constexpr float kEventPartSkipSpeed = 2;
constexpr float kWinVoiceDelay = 3.5f;
constexpr int kOwnReviewFirstLevel = 50;
// The gap counts from the level of the last prompt, not from round numbers: a player prompted at
// 63 is next due at 113.
constexpr int kOwnReviewLevelGap = 50;
constexpr const char* kOwnReviewLanguage = "en";
constexpr const char* kOwnReviewCategory = "internalAppReview";
constexpr int kStoreReviewFirstLevel = 7;
constexpr int kStoreReviewLevelGap = 20;

void ShowNumber(const Ref<FontController>& label, int number) {
    label->SetText(LocalizationManager::Instance().GetStringForNumber(number));
}

} // namespace

void LevelWinView::Configure(Ptr<LevelCompletionViewController> controller) {
    _controller = controller;
}

void LevelWinView::Start() {
    // Shown on its own, as in the template gallery, it stays as its template made it.
    if (!_controller) {
        return;
    }
    // Comes after the controller check, so a view shown without a controller does not register as
    // a win dialog.
    LevelEndDialogs::WinShown();
    const PuzzleMessage& puzzle = *_controller->puzzle;
    SetActiveIfNotNull(_scoreView, false);
    SetActiveIfNotNull(_rewardView, true);
    ShowNumber(_basicRewardText, _controller->basicReward);
    ShowNumber(_moveBonusText, _controller->moveBonus);
    // A few moves' bonus can round away to no coins at all: the line shows only a bonus that there is.
    if (const Ref<Transform> line = _moveBonusText ? _moveBonusText->GetTransform()->Parent() : nullptr) {
        line->GetGameObject()->SetActive(_controller->moveBonus > 0);
    }
    // The total starts at 0 because CountUpBaseReward counts up from there, while the parts above
    // show their full amounts at once.
    ShowNumber(_totalRewardText, 0);
    _gemRewardView->SetActive(_controller->gemReward > 0);
    ShowNumber(_gemRewardText, _controller->gemReward);
    ShowEventCurrencies();
    if (_rewardView) {
        _rewardView->GetTransform()->SetLocalPosition(Vec3(0));
    }
    GetComponent<DifficultyDisplay>()->Show(puzzle);
    _coinBonusContainer->SetActive(CoinMultiplier() > 1);
    // ApplyHardLevelBonus turns the badge on again, together with the doubled total.
    _hardBonusBadge->SetActive(false);
    SetActiveIfNotNull(_nextButtonContainer, true);
    SetActiveIfNotNull(_nextButtonNoPulseContainer, false);
    SetWinTriggers();
    SetActiveIfNotNull(_leftCharacterContainer, true);
    SetActiveIfNotNull(_rightCharacterContainer, true);
    if (const LevelKinds::Entry* kind = LevelKinds::Of(puzzle); kind && kind->wonFlags) {
        if (_teamContestFlagText) {
            _teamContestFlagText->SetText(Concat(kind->wonFlags(puzzle)));
        }
        if (_teamContestCoinText) {
            ShowNumber(_teamContestCoinText, Experiment809_NewGemEconomy::GetModifiedCoins(kind->coins, false));
        }
    }
    VoiceoverManager::Instance().PlayVoiceOver(VoiceoverManager::VoiceEvent::YouWin, {}, kWinVoiceDelay);
}

// Goes through the contributed currencies in order and fills the rows that this dialog has. The
// amounts are read from the game's current state, so that state must still be the won level's.
void LevelWinView::ShowEventCurrencies() {
    const LevelResult level{_controller->puzzle, GameController::Instance().State()};
    for (const auto& item : Contributions<LevelWinRows>::All()) {
        const Ref<GameObject> row = FindRecursively(GetGameObject(), item.entry.row);
        if (!row) {
            continue;
        }
        const int amount = item.entry.amount(level);
        // The row is switched both ways, so one that the template left visible disappears when
        // nothing was earned; its label and icon are then left alone.
        row->SetActive(amount > 0);
        if (amount <= 0) {
            continue;
        }
        if (const Ref<Transform> total = row->GetTransform()->Find("Total")) {
            const Ref<FontController> label = total->GetGameObject()->GetComponent<FontController>();
            item.entry.digits ? label->SetText(Concat(amount)) : ShowNumber(label, amount);
        }
        const std::string image = item.entry.image ? item.entry.image(level) : "";
        if (const Ref<Transform> icon = row->GetTransform()->Find("Icon"); icon && !image.empty()) {
            LoadSprite(icon->GetGameObject()->GetComponent<Image>(), image);
        }
    }
}

// An event without a `plays` function counts as not playing, even if it sets triggers through
// `play`.
bool LevelWinView::PlaysEventPart() const {
    const LevelResult level{_controller->puzzle, GameController::Instance().State()};
    return std::ranges::any_of(Contributions<LevelWinShows>::All(),
                               [&](const auto& item) { return item.entry.plays && item.entry.plays(level); });
}

void LevelWinView::SetWinTriggers() {
    const LevelKinds::Entry* kind = LevelKinds::Of(*_controller->puzzle);
    // A level kind may name its own opening trigger; a level of no kind, or of a kind with an
    // empty trigger, gets the usual one. The events add theirs afterwards, on the same animator.
    _animator->SetTrigger(kind && !kind->winTrigger.empty() ? std::string(kind->winTrigger) : "PlayYouWin");
    const LevelResult level{_controller->puzzle, GameController::Instance().State()};
    for (const auto& item : Contributions<LevelWinShows>::All()) {
        if (item.entry.play) {
            item.entry.play(level, *_animator, GetGameObject());
        }
    }
}

int LevelWinView::CoinMultiplier() const {
    return LevelCoinBonuses::Multiplier(_controller->puzzle, true);
}

// With a basic reward of 20, a move bonus of 6 and a multiplier of 2, this counts from 0 to 40,
// and CountUpMoveReward goes on from 40 to 52.
void LevelWinView::CountUpBaseReward() {
    CountCoins(0, _controller->basicReward * CoinMultiplier());
}

void LevelWinView::CountUpMoveReward() {
    // The start is worked out again rather than read from the label, so it must use the same
    // formula as the end of CountUpBaseReward, or the total would jump between the two cues.
    const int basic = _controller->basicReward * CoinMultiplier();
    CountCoins(basic, basic + _controller->moveBonus * CoinMultiplier());
}

// The doubling covers both parts and comes on top of the multiplier: 20 and 6 at a multiplier of 2
// give (20 + 6) * 2 * 2 = 104. On other levels the cue does nothing.
void LevelWinView::ApplyHardLevelBonus() {
    if (IsHardLevel(*_controller->puzzle)) {
        // A count still running would go on writing its own values into the same label.
        _coinRoutine.Stop();
        _controller->UpdateHardLevelCoins(_totalRewardText,
                                          (_controller->basicReward + _controller->moveBonus) * 2 * CoinMultiplier());
        _hardBonusBadge->SetActive(true);
    }
}

// One routine at a time owns the total's label, so the previous count is stopped before the next
// begins, and also before a skipped count writes its end value directly.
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

/// The animator's cue for the events' strips to fill.
void LevelWinView::AnimateChestEvent() {
    // The strips are looked up at each cue, and a dialog without that object skips the events'
    // filling altogether.
    const Ref<GameObject> strips = FindRecursively(GetGameObject(), kEventStrips);
    if (!strips) {
        return;
    }
    const LevelResult level{_controller->puzzle, GameController::Instance().State()};
    for (const auto& item : Contributions<LevelWinShows>::All()) {
        if (item.entry.animate) {
            item.entry.animate(level, strips);
        }
    }
}

void LevelWinView::SkipTapped() {
    // The flags are set before the state is examined, so a tap during "Idle" still makes later
    // counts jump, although the animator keeps its speed.
    _skipTapped = true;
    _controller->SkipTapped = true;
    _controller->ScoreInterval(0);
    const AnimatorStateInfo state = _animator->GetCurrentAnimatorStateInfo(0);
    if (state.IsTag("Idle")) {
        return;
    }
    // "YouWin" takes the full skip only when no event's part plays in it; otherwise it falls to
    // the next branch and runs at double speed, so that a part of four seconds still gets two.
    if (state.IsTag("CoinSummary") || state.IsTag("TreasureChest") || (state.IsTag("YouWin") && !PlaysEventPart())) {
        _animator->SetSpeed(kSkipSpeed);
    } else if (state.IsTag("PiggyBank") || state.IsTag("YouWin")) {
        _animator->SetSpeed(kEventPartSkipSpeed);
    } else {
        Log::Error("Skip Tapped on state with unknown tag");
    }
}

// Lets a cue raise the speed to the full skip after an earlier tap, for instance one that had only
// doubled it during an event's part. Without a tap the speed is untouched.
void LevelWinView::SkipIfSkipTapped() {
    if (_skipTapped) {
        _animator->SetSpeed(kSkipSpeed);
    }
}

void LevelWinView::OnNextClick() {
    // The back button arrives here too, through Invoke, so the flag stops a second press of either
    // kind from starting another prompt or ad.
    if (std::exchange(_nextClicked, true)) {
        return;
    }
    if (StartOwnReviewIfNeeded()) {
        return;
    }
    // The own review has precedence when both are due, and either one takes the interstitial's
    // place on this click.
    if (StartStoreReviewIfNeeded()) {
        HandleNext();
        return;
    }
    // The ad calls HandleNext when it is done; only when none was shown must it be called here.
    // The result is kept because NextStep later passes it to the interstitial's follow-ups.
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
    const int level = PlayerLevel();
    if (!config || config->internalAppReviewKey.empty() || user.internalAppReviewRating != 0 ||
        level < kOwnReviewFirstLevel || level < user.internalAppReviewLastPromptLevel + kOwnReviewLevelGap ||
        LocalizationManager::Instance().LanguageCode() != kOwnReviewLanguage) {
        return false;
    }
    // Stored before the player answers, so closing the prompt without a rating also puts the next
    // one off by the full gap.
    user.internalAppReviewLastPromptLevel = level;
    const std::string key = config->internalAppReviewKey;
    // The answers are recorded even when the win view is gone by then; only going on needs it.
    const Ref<LevelWinView> self = this;
    const auto prompt = New<StarRatingViewController>();
    prompt->CompletionHandler = [self, level, key](int stars) {
        // No stars leaves the saved rating at 0, which keeps the player eligible for a later
        // prompt.
        if (stars <= 0) {
            Tracker::Instance().AddClientEvent(kOwnReviewCategory, "0", "", level, key);
            if (self) {
                self->HandleNext();
            }
            return;
        }
        // The rating is saved before the feedback dialog opens, while the event is sent only once
        // the feedback arrives, as it carries both.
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
    const int level = PlayerLevel();
    DeviceUtils& device = DeviceUtils::Instance();
    // The first prompt needs exactly level 7. A further one needs a newer round in the user's
    // config and 20 levels since the last: prompted at 7, the player can be asked again from 27
    // on.
    const bool first = level == kStoreReviewFirstLevel && !state.completedStoreReview && device.CanRequestReview();
    const bool again = config && user.completedStoreReviewRound < config->requestedStoreReviewRound &&
                       level >= state.lastStoreReviewPromptLevel + kStoreReviewLevelGap && device.CanRequestReview();
    if (again) {
        // Marks the requested round as used up; a first prompt alone leaves it open for later.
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
    SetActiveIfNotNull(_animationPlaceholder, false);
    // A skip may have left the speed at 1000, at which the closing animation would be over before
    // it is seen.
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

// Reached from a click on the placeholder or from the end of the closing animation, whichever
// comes first; the flag drops the other. The steps are only queued here and run one after another
// from Execute, each having to continue or abort the chain.
void LevelWinView::NextStep() {
    if (std::exchange(_calledNextStep, true)) {
        return;
    }
    const auto steps = New<Sequence<>>();
    steps->Then(Bind(this, [this](Steps s) { InterstitialFollowUps::Run(_adShown, s->Continuation()); }))
        .Then(Bind(this, [this](Steps s) {
            // Such levels skip the events' steps and the pickups: the chain is aborted and the
            // view leaves for the map directly.
            if (LevelKinds::ApartFromCareer(*_controller->puzzle)) {
                s->Abort();
                LeaveToMap();
            } else {
                s->Continue();
            }
        }));
    AddEventSteps(steps, false);
    steps->Then(Bind(this, [this](Steps s) {
        // Only this layout goes on to the pickups and to the events' steps after them; in the
        // others the chain ends here.
        if (App::Config().GetPortraitMode() == PortraitMode::V1) {
            s->Continue();
        } else {
            s->Abort();
            LeaveToMap();
        }
    }));
    steps->Then(Bind(this, [this](Steps s) { LevelWinDooberView::Present(CountedWithTheWin(s->Continuation())); }));
    AddEventSteps(steps, true);
    steps->Then(Bind(this, [this](Steps s) {
        LeaveWinView();
        s->Continue();
    }));
    steps->Execute();
}

void LevelWinView::AddEventSteps(const Steps& steps, bool afterPickups) {
    for (const auto& item : Contributions<LevelWinSteps>::All()) {
        if (item.entry.show && item.entry.afterPickups == afterPickups) {
            steps->Then(Bind(this, [this, entry = item.entry](Steps s) {
                // The room is asked when the step's turn comes, not when it is queued, because the
                // dialogs before it may have used it up.
                if (entry.waitsForRoom && LevelEndDialogs::Room() == 0) {
                    s->Continue();
                    return;
                }
                const Action<> then = s->Continuation();
                entry.show({_controller->puzzle, GameController::Instance().State()},
                           entry.rewards ? CountedWithTheWin(then) : then);
            }));
        }
    }
}

Action<> LevelWinView::CountedWithTheWin(const Action<>& then) {
    // Begins at the call itself, not when the returned action runs, so call this only right before
    // presenting. The returned action must run in the end, since it closes what was begun here and
    // then continues the chain.
    LevelEndDialogs::RewardsBegin();
    return Bind(this, [then] {
        LevelEndDialogs::RewardsEnd();
        then.InvokeIfSet();
    });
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
    GameController::Instance().ShowLevelStart(PuzzleAtHome::Get());
}

void LevelWinView::LeaveToMap() {
    // The toaster is queued before the exit starts.
    LevelScreens::Current().QueueHomeQuestToaster();
    _controller->ExitToMap();
}

// The code checks each optional field for null before use, whereas the required ones are used
// directly. A field moved from one sort to the other needs its uses changed as well.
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
    OPTIONAL_FIELD(_topHud);
    OPTIONAL_FIELD(_nextButtonContainer);
    OPTIONAL_FIELD(_nextButtonNoPulseContainer);
    OPTIONAL_FIELD(_leftCharacterContainer);
    OPTIONAL_FIELD(_rightCharacterContainer);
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
