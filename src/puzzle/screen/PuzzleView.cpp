/*
 * Draws the moves, goals, counters, gray overlay and start tooltips around the board from what the
 * controller reports. Configure must come before Start, which does nothing without a controller;
 * Configure may then run again at each update, while Reinitialize resets the same view for a
 * replay. The moves number is either written directly or counted up by a coroutine, and
 * _updatingMoves tells the two cases apart. Level win items queue their tooltips during setup, and
 * HandleIdleStateEntered later starts the routine that opens them in turn.
 */
#include "puzzle/screen/PuzzleView.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerTutorials.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/control/BackgroundController.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/CurrencyDrops.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/LevelPickups.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/screen/BoardFraming.h"
#include "puzzle/screen/BoardWinItems.h"
#include "puzzle/screen/LevelWinItemView.h"
#include "puzzle/screen/PuzzleViewController.h"
#include "services/assets/PrefabLoader.h"
#include "services/telemetry/TelemetryViewLifecycleHelper.h"
#include "ui/behaviours/Fades.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {
namespace {

constexpr float kExtraMovesDelay = 0.1f;
constexpr float kExtraMovesPause = 0.5f;
constexpr float kExtraMoveStep = 0.2f;
/// Counting up to more than this many moves goes faster in proportion.
constexpr float kUnhurriedMoves = 5;
constexpr float kLongestCountdownStep = 0.1f;

// Writes the label only when its text differs, so the frequent refreshes from Configure leave
// unchanged numbers alone. A missing label is skipped.
void ShowNumber(const Ref<FontController>& label, int number) {
    if (const std::string text = std::to_string(number); label && label->GetText() != text) {
        label->SetText(text);
    }
}

template <class Wanted, class Unwanted>
void ReplaceFade(const Ref<GameObject>& object) {
    // The unwanted fade has to go before the wanted one is added, or both would act on the same
    // object. GrayScreenOverlay also takes a leftover FadeOutAndDeactivate as a sign that the
    // overlay is on its way out.
    if (const Ref<Component> unwanted = object->GetComponent<Unwanted>()) {
        DestroyImmediate(unwanted);
    }
    GetOrAddComponent<Wanted>(object);
}

} // namespace

void PuzzleView::Configure(const Ref<PuzzleViewController>& controller) {
    _controller = controller;
    ShowNumber(_ltcText, controller->CollectionItems());
    ShowNumber(_coloredText, controller->SecondaryCollectionItems());
    ShowNumber(_pvpCurrencyAmountText, controller->PVPCurrency());
    ShowNumber(_gdtCurrencyAmountText, controller->GDTCurrency());
    ShowNumber(_vipTicketAmountText, controller->VIPTickets());
    // Goes through MovesUpdated instead of SetMoves, so that a gain found during a refresh is
    // counted up.
    MovesUpdated(controller->GetCurrentMoves());
    _pauseButton->SetActive(controller->GetPauseButtonEnabled());

    const auto telemetry = GetOrAddComponent<TelemetryViewLifecycleHelper>(GetGameObject());
    // The name is given only while the helper is not active and enabled, so refreshes do not set
    // it again once it runs.
    if (!telemetry->IsActiveAndEnabled()) {
        telemetry->SetViewName(Format("PuzzleView Level{0}", GameController::Instance().Puzzle()->level));
    }
}

void PuzzleView::Start() {
    if (!_controller) {
        return;
    }
    WaitOffScreen();
    UpdateLanguage();
    // The holder has to be filled first, since ShrinkGoalsToFit derives its scale from the number
    // of children.
    _controller->SetupRecipeViews(_recipeHolder);
    ShrinkGoalsToFit();
    SetGrayScreenOverlay(false);
    ShowDifficulty();
    SetUpCounters();
    SetUpLevelWinItems();
}

// Counts the goals in pairs, rounded up, and scales the holder down once there are more than two
// pairs: 4 goals keep a scale of 1, while 5 goals make 3 pairs and a scale of 2/3. The lower bound
// of two pairs keeps a short list from being enlarged and an empty one from dividing by zero.
void PuzzleView::ShrinkGoalsToFit() {
    constexpr float kPairsThatFit = 2;
    const float pairs = std::ceil(static_cast<float>(_recipeHolder->ChildObjects().size()) / 2);
    _recipeHolder->GetTransform()->SetLocalScale(Vec3(kPairsThatFit / std::max(pairs, kPairsThatFit)));
}

void PuzzleView::Reinitialize() {
    // Both routines write the moves label, so they stop before the new number is set. A stopped
    // count-up never reaches its own last lines, so its flag and its label are cleared here; with
    // the flag left on, every later MovesUpdated would only store a target.
    _extraMovesRoutine.Stop();
    _movesToZeroRoutine.Stop();
    _updatingMoves = false;
    Destroy(_extraMovesLabel);
    // A replay's moves are no gift, so they are not counted up.
    SetMoves(_controller->GetCurrentMoves());
    SetUpLevelWinItems();
    GetComponent<Animator>()->Rebind();
    WaitOffScreen();
}

void PuzzleView::WaitOffScreen() {
    GetComponent<Animator>()->Play("Waiting");
}

void PuzzleView::UpdateLanguage() {
    const std::string level = DisplayLevel(*GameController::Instance().Puzzle());
    SetTextIfNotNull(_levelTexts, Localize("PUZZLE:LEVEL_LOWER", level));
}

void PuzzleView::ShowDifficulty() {
    const PuzzleMessage& puzzle = *GameController::Instance().Puzzle();
    const bool superHard = IsSuperHardLevel(puzzle);
    // A super hard level is taken out of the hard case, so exactly one of the three sets of
    // objects is on even when both tests hold.
    const bool hard = IsHardLevel(puzzle) && !superHard;
    SetActiveIfNotNull(_normalObjects, !hard && !superHard);
    SetActiveIfNotNull(_hardObjects, hard);
    SetActiveIfNotNull(_superHardObjects, superHard);
}

// The ticket and colored tile counters show whenever the level collects them, even at zero, while
// the three currencies need an amount above zero here. ShowVIPTicket and its siblings can open a
// currency's counter later.
void PuzzleView::SetUpCounters() {
    const GameController& game = GameController::Instance();
    const std::pair<Ref<GameObject>, bool> counters[] = {
        {_ticketContainer, game.Pickups().CollectTickets()},
        {_coloredContainer, game.Pickups().CollectColoredTiles()},
        {_pvpCurrencyContainer, _controller->PVPCurrency() > 0},
        {_gdtCurrencyContainer, _controller->GDTCurrency() > 0},
        {_vipTicketContainer, _controller->VIPTickets() > 0},
    };
    // Hidden before the loop, because ShowCounter and the team flags switch it back on; it ends up
    // visible if at least one counter is shown.
    _ltcContainer->SetActive(false);
    for (const auto& [container, shown] : counters) {
        shown ? ShowCounter(container) : container->SetActive(false);
    }
    // The loop only switches the containers; these calls also load the currency's picture.
    if (_controller->VIPTickets() > 0) {
        ShowVIPTicket();
    }
    if (_controller->PVPCurrency() > 0) {
        ShowPVPTicket();
    }
    if (_controller->GDTCurrency() > 0) {
        ShowGDTTicket();
    }
    if (_teamContestContainer) {
        const int flags = BoardWinItems::For("teamContest", *game.Puzzle()).amount;
        _teamContestContainer->SetActive(flags > 0);
        if (flags > 0) {
            _ltcContainer->SetActive(true);
            SetTextIfNotNull(_teamContestFlagCount, Concat("x", flags));
        }
    }
    if (game.Pickups().CollectTickets()) {
        LoadSprite(_ltcIcon, game.Pickups().TicketImagePath());
    }
    if (game.Pickups().CollectColoredTiles()) {
        LoadSprite(_coloredIcon, game.Pickups().ColoredTileImagePath());
    }
}

void PuzzleView::ShowVIPTicket() {
    ShowCounter(_vipTicketContainer, _vipTicketImage, TilePropertyType::VIPTicket);
}

void PuzzleView::ShowPVPTicket() {
    ShowCounter(_pvpCurrencyContainer, _pvpCurrencyImage, TilePropertyType::PVPCurrency);
}

void PuzzleView::ShowGDTTicket() {
    ShowCounter(_gdtCurrencyContainer, _gdtCurrencyImage, TilePropertyType::GDTCurrency);
}

void PuzzleView::ShowCounter(const Ref<GameObject>& container, const Ref<Image>& image, TilePropertyType type) {
    ShowCounter(container);
    // With no picture for the type, or no image in the layout, the counter still shows with the
    // sprite it already has.
    if (const std::string picture = CurrencyDrops::Picture(type, ""); image && !picture.empty()) {
        LoadSprite(image, picture);
    }
}

void PuzzleView::ShowCounter(const Ref<GameObject>& container) {
    _ltcContainer->SetActive(true);
    container->SetActive(true);
}

void PuzzleView::SetUpLevelWinItems() {
    // The running tooltip routine stops and the queue is emptied before the two calls below fill
    // it, so a replay queues nothing twice. Season pass points are queued first and so open before
    // the sweepstakes tickets.
    _gameStartTooltipRoutine.Stop();
    _gameStartTooltips.clear();
    const PuzzleMessage& puzzle = *GameController::Instance().Puzzle();
    const BoardWinItem points = BoardWinItems::For("seasonPass", puzzle);
    ShowSeasonPassPoints(points.amount, points.toNextMilestone);
    const BoardWinItem tickets = BoardWinItems::For("sweepstakes", puzzle);
    ShowSweepstakesTickets(tickets.amount, tickets.doubled);
}

void PuzzleView::ShowSeasonPassPoints(int points, int pointsToNextMilestone) {
    // Reaching the milestone changes the text and also decides whether the tip opens by itself: 30
    // points with 25 to go queue it, 20 points do not. The board makes room for any points above
    // zero, because a tap can open the tip in either case.
    const bool reachesMilestone = points >= pointsToNextMilestone;
    const char* key =
        reachesMilestone ? "PUZZLE_ROOT_VIEW:SEASON_PASS:TOOLTIP_MILESTONE" : "PUZZLE_ROOT_VIEW:SEASON_PASS:TOOLTIP";
    _seasonPassContainer->Configure(points, Localize(key, points), false);
    // The tip opens above the board, which leaves it room where the layout asks for that.
    if (const Ref<BoardFraming> framing =
            _centralContainer ? _centralContainer->GetComponent<BoardFraming>() : nullptr) {
        framing->KeepTopClear(points > 0);
    }
    // The test for points matters because 0 points with 0 to go would also count as reaching the
    // milestone.
    if (points > 0 && reachesMilestone) {
        _gameStartTooltips.push_back(_seasonPassContainer);
    }
}

void PuzzleView::ShowSweepstakesTickets(int tickets, bool doubled) {
    const std::string key = LocalizationManager::Instance().CountKey(
        "PUZZLE_ROOT_VIEW:SWEEPSTAKES:TOOLTIP_SINGULAR", "PUZZLE_ROOT_VIEW:SWEEPSTAKES:TOOLTIP_PLURAL", tickets);
    // The doubled text takes precedence over the singular and plural ones. Unlike the points, any
    // positive number of tickets queues the tip.
    _sweepstakesContainer->Configure(
        tickets, Localize(doubled ? "PUZZLE_ROOT_VIEW:SWEEPSTAKES:TOOLTIP_2X" : key, tickets), doubled);
    if (tickets > 0) {
        _gameStartTooltips.push_back(_sweepstakesContainer);
    }
}

void PuzzleView::HandleIdleStateEntered() {
    if (!_gameStartTooltips.empty()) {
        _gameStartTooltipRoutine = StartCoroutine(ShowLevelWinItemTooltipsOnGameStart());
    }
}

Routine PuzzleView::ShowLevelWinItemTooltipsOnGameStart() {
    // Takes the whole queue over, so entering the idle state again does not open the same tips a
    // second time.
    const std::vector<Ref<LevelWinItemView>> items = std::exchange(_gameStartTooltips, {});
    // A level's tutorial has the player's eyes first: its cards and shade stand where the tips would open.
    while (!GameController::Instance().State().initializeOnce ||
           GameController::Instance().Animations().HasBlockingAnimations() ||
           GameController::Instance().Moves().InTutorial()) {
        co_yield NextFrame();
    }
    for (const Ref<LevelWinItemView>& item : items) {
        item->ShowTooltip();
        while (item->IsTooltipShown()) {
            co_yield NextFrame();
        }
    }
}

void PuzzleView::SeasonPassPointsTapped() {
    _seasonPassContainer->ShowTooltip();
    _sweepstakesContainer->HideTooltip();
}

void PuzzleView::SweepstakesPointsTapped() {
    _sweepstakesContainer->ShowTooltip();
    _seasonPassContainer->HideTooltip();
}

// Writes the number at once, without counting up. A count-up that is still running goes on from
// the value set here, since its loop reads _moves.
void PuzzleView::SetMoves(int moves) {
    _moves = moves;
    ShowNumber(_movesText, moves);
}

// While a count-up runs, a new value only moves its target. Otherwise a gain is animated and
// anything else is written directly: 3 to 8 counts up, 8 to 7 shows at once and 8 to 8 does
// nothing. An inactive view and auto play skip the animation.
void PuzzleView::MovesUpdated(int newMoves) {
    if (_updatingMoves) {
        _targetMoves = newMoves;
    } else if (newMoves > _moves && IsActiveAndEnabled() && !PuzzleConfig::IsAutoPlay()) {
        // Set before the routine starts, so that a call arriving during its first wait changes the
        // target instead of starting a second count-up.
        _updatingMoves = true;
        _targetMoves = newMoves;
        _extraMovesRoutine = StartCoroutine(AnimateExtraMovesBoost());
    } else if (newMoves != _moves) {
        SetMoves(newMoves);
    }
}

Routine PuzzleView::AnimateExtraMovesBoost() {
    // Kept from before the wait, while the label below reads the target after it. From 3 moves to
    // a target of 8 it says +5, or +4 if a move made during the delay has lowered the target to 7.
    const int startingMoves = _moves;
    co_yield WaitForSeconds(kExtraMovesDelay);
    const Ref<GameObject> parent = _movesText->GetTransform()->Parent()->GetGameObject();
    _extraMovesLabel = PrefabLoader::InstantiateOnObject(parent, "puzzle/boosts/Boost5Moves");
    _extraMovesLabel->GetComponentInChildren<FontController>()->SetText(Concat("+", _targetMoves - startingMoves));
    const auto animator = _movesText->GetComponent<Animator>();
    animator->LoadController("puzzle/boosts/MovesText");
    animator->SetEnabled(true);
    co_yield WaitForSeconds(kExtraMovesPause);

    // The target sets the pace, not the gain: up to 5 moves each step takes 0.2 seconds, and a
    // target of 20 divides that by 4, to 0.05. The step stays fixed for the run, but the loop
    // reads the target anew at every pass.
    const float step = kExtraMoveStep / std::max(1.f, static_cast<float>(_targetMoves) / kUnhurriedMoves);
    while (_moves < _targetMoves) {
        SetMoves(_moves + 1);
        co_yield WaitForSeconds(step);
    }
    // A move made during the last step has lowered the target.
    SetMoves(_targetMoves);
    Destroy(_extraMovesLabel);
    _updatingMoves = false;
}

// Keeps the routine so that Reinitialize can stop it, and returns the same one to the caller.
Routine PuzzleView::AnimateMovesToZero(float delay, float totalAnimationTime) {
    _movesToZeroRoutine = StartCoroutine(AnimateMovesToZeroRoutine(delay, totalAnimationTime));
    return _movesToZeroRoutine;
}

Routine PuzzleView::AnimateMovesToZeroRoutine(float delay, float totalAnimationTime) {
    if (delay > 0) {
        co_yield WaitForSeconds(delay);
    }
    // With no moves or no time the label jumps to 0, which also keeps the division below from a
    // zero divisor.
    if (_moves < 1 || totalAnimationTime <= 0) {
        ShowNumber(_movesText, 0);
        co_return;
    }
    // The time is shared out over the moves but capped per step, so a short countdown ends early:
    // 5 moves over 2 seconds would take 0.4 seconds each, and run at 0.1 instead.
    const float step = std::min(totalAnimationTime / static_cast<float>(_moves), kLongestCountdownStep);
    for (int shown = _moves - 1; shown >= 0; --shown) {
        // Only the label counts down. _moves is left as it is, so Moves() does not fall along with
        // the number on the screen.
        ShowNumber(_movesText, shown);
        co_yield WaitForSeconds(step);
    }
}

Vec3 PuzzleView::MovesTextPosition() const {
    return _movesText->GetTransform()->Position();
}

void PuzzleView::Trigger(const char* trigger) {
    const auto animator = GetComponent<Animator>();
    animator->SetEnabled(true);
    animator->SetTrigger(trigger);
}

void PuzzleView::PlayEnterAnimation() {
    Trigger("Enter");
}

void PuzzleView::PlayExitAnimation(bool win) {
    Trigger(win ? "ExitWithWin" : "ExitWithLoss");
}

void PuzzleView::PlayGameBoardFadeIn() {
    BoardController& board = GameController::Instance().GetBoardController();
    board.FadeIn();
    // The completion is timed by this delay and not by the fade itself, so a board fade of another
    // length than kFadeDuration would put the two out of step.
    RunAfterDelay(this, BackgroundController::kFadeDuration, Bind(&board, &BoardController::OnBoardFadeInComplete));
}

void PuzzleView::PlayGameBoardFadeOut() {
    GameController::Instance().GetBoardController().FadeOut();
}

// The first overlay stands for all of them, since SetGrayScreenOverlay treats them alike. One that
// is fading out counts as gone although it is still active, and an empty list gives false.
bool PuzzleView::GrayScreenOverlay() const {
    return !_grayScreenOverlayObjects.empty() && _grayScreenOverlayObjects.front()->ActiveSelf() &&
           !_grayScreenOverlayObjects.front()->GetComponent<FadeOutAndDeactivate>();
}

void PuzzleView::SetGrayScreenOverlay(bool shown) {
    for (const Ref<GameObject>& overlay : _grayScreenOverlayObjects) {
        // Showing has to activate the object, because an earlier fade-out may have switched it
        // off. Hiding only adds the fade and leaves the deactivation to it.
        if (shown) {
            overlay->SetActive(true);
            ReplaceFade<FadeIn, FadeOutAndDeactivate>(overlay);
        } else {
            ReplaceFade<FadeOutAndDeactivate, FadeIn>(overlay);
        }
    }
}

void PuzzleView::OnApplicationPause(bool paused) {
    if (paused && App::Config().PausePuzzleOnMultiTask()) {
        // Takes the same path as the button, so the conditions in PauseGameplay hold here too.
        PauseButtonPressed();
    }
}

void PuzzleView::PauseButtonPressed() {
    if (_controller) {
        _controller->PauseGameplay();
    }
}

void PuzzleView::VIPTutorialOKPressed() {
    // The controller reads this container's active state to tell whether the tutorial is up, so
    // hiding it also lifts that bar to pausing.
    _vipTutorialContainer->SetActive(false);
    UserTutorials().Complete(Tutorials::VIPInPuzzle);
}

// With the charging rainbow on, its meter takes boostsHolder and the boosts move to the right. The
// two must not share a holder, because building the meter destroys every child it finds there.
Ref<GameObject> PuzzleView::BoostsHolder() const {
    return PuzzleConfig::ChargingRainbow() ? _rightBoostsHolder : boostsHolder;
}

Ref<GameObject> PuzzleView::ChargingRainbowHolder() const {
    return boostsHolder;
}

Ref<GameObject> PuzzleView::BoostInstructionHolder() const {
    return _boostInstructionHolder;
}

Ref<GameObject> PuzzleView::VIPTutorialContainer() const {
    return _vipTutorialContainer;
}

Ref<RectTransform> PuzzleView::TicketFlyTarget() const {
    return &RectTransform::Of(*_ltcIcon);
}

Ref<RectTransform> PuzzleView::SecondaryCollectionFlyTarget() const {
    return &RectTransform::Of(*_coloredIcon);
}

Ref<RectTransform> PuzzleView::InfiniteEnergyBoostFlyTarget() const {
    return _centralContainer;
}

Ref<RectTransform> PuzzleView::VIPTicketFlyTarget() const {
    return _vipTicketTarget;
}

Ref<RectTransform> PuzzleView::PVPCurrencyFlyTarget() const {
    return _pvpCurrencyTarget;
}

Ref<RectTransform> PuzzleView::GDTCurrencyFlyTarget() const {
    return _gdtCurrencyTarget;
}

// The optional members are tested for null where they are used. Turning another FIELD into an
// OPTIONAL_FIELD calls for the same test at each of its uses.
DESCRIBE(PuzzleView) {
    FIELD(_movesText);
    FIELD(_recipeHolder);
    FIELD(_pauseButton);
    FIELD(_grayScreenOverlayObjects);
    FIELD(boostsHolder);
    FIELD(_rightBoostsHolder);
    FIELD(_boostInstructionHolder);
    FIELD(_centralContainer);
    FIELD(_vipTutorialContainer);
    FIELD(_levelTexts);
    FIELD(_normalObjects);
    FIELD(_hardObjects);
    FIELD(_superHardObjects);
    FIELD(_ltcContainer);
    FIELD(_ticketContainer);
    FIELD(_ltcText);
    FIELD(_ltcIcon);
    FIELD(_coloredContainer);
    FIELD(_coloredText);
    FIELD(_coloredIcon);
    FIELD(_vipTicketContainer);
    FIELD(_vipTicketAmountText);
    FIELD(_vipTicketTarget);
    OPTIONAL_FIELD(_vipTicketImage);
    FIELD(_pvpCurrencyContainer);
    OPTIONAL_FIELD(_pvpCurrencyImage);
    FIELD(_pvpCurrencyAmountText);
    FIELD(_pvpCurrencyTarget);
    FIELD(_gdtCurrencyContainer);
    FIELD(_gdtCurrencyAmountText);
    FIELD(_gdtCurrencyTarget);
    OPTIONAL_FIELD(_gdtCurrencyImage);
    OPTIONAL_FIELD(_teamContestContainer);
    OPTIONAL_FIELD(_teamContestFlagCount);
    FIELD(_seasonPassContainer);
    FIELD(_sweepstakesContainer);
    HANDLER(PlayGameBoardFadeIn);
    HANDLER(PlayGameBoardFadeOut);
    HANDLER(PauseButtonPressed);
    HANDLER(VIPTutorialOKPressed);
    HANDLER(SeasonPassPointsTapped);
    HANDLER(SweepstakesPointsTapped);
}

} // namespace velmora
