/*
 * Connects the running game with the puzzle screen: it creates the root view, feeds PuzzleView and
 * the goal views with the level's numbers, and holds the boost bar and the charging rainbow meter.
 * Present hands ShowView to the presentation manager; ShowView loads the layout, and SetupRootView
 * finishes the screen once it arrives. Listeners are added when the view has been shown and
 * removed when it is dismissed. In between, OnGameUpdated refreshes the views and
 * OnGameInitialized resets them for a replay. The view, the bar and the meter can each be absent,
 * so many methods test for them and then do nothing or return a neutral value.
 */
#include "puzzle/screen/PuzzleViewController.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/ListExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "messages/content/PuzzleItemMessage.h"
#include "messages/events/RewardMessages.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/puzzle/TutorialMessage.h"
#include "puzzle/animations/charging/BoardAnimationChargingRainbowCharge.h"
#include "puzzle/animations/charging/BoardAnimationChargingRainbowTexts.h"
#include "puzzle/boosts/Boost.h"
#include "puzzle/boosts/BoostController.h"
#include "puzzle/boosts/BoostsViewController.h"
#include "puzzle/boosts/ChargingRainbowView.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/LevelFeatures.h"
#include "puzzle/control/LevelFlow.h"
#include "puzzle/control/LevelKinds.h"
#include "puzzle/control/LevelScreens.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/screen/PuzzleRecipeView.h"
#include "puzzle/screen/PuzzleView.h"
#include "services/assets/PrefabLoader.h"
#include "services/device/DeviceUtils.h"
#include "ui/back/AndroidBackButtonManager.h"
#include "ui/behaviours/Fades.h"
#include "ui/dialogs/ShownDialogs.h"
#include "ui/views/ViewManager.h"
#include "ui/views/ViewManagerExtensions.h"
#include "ui/views/ViewPresentationManager.h"
#include "ui/views/ViewRoles.h"

namespace velmora {
namespace {

Global<Signal<Ref<RootView>>> viewInitialized;

const BoardLevelState& LevelState() {
    return GameController::Instance().State();
}

/// Edits the level's own list, which the charging rainbow reads too.
void RemoveDisabledBoosts(PuzzleMessage& puzzle) {
    // This case comes before the tutorial test, so it empties the list for levels without a
    // tutorial as well.
    if (LevelFeatures::DisablesBoosts(puzzle)) {
        puzzle.inGameItemIds.clear();
        return;
    }
    if (!puzzle.tutorial) {
        return;
    }
    std::erase_if(puzzle.inGameItemIds, [&](int id) {
        const auto& items = App::Context()->puzzleItems;
        // An id without a known item counts as BonusType::None, so it stays in the list unless the
        // tutorial disables that type.
        const BonusType type = items.contains(id) ? items.at(id)->bonusType : BonusType::None;
        return ContainsItem(puzzle.tutorial->disabledBoostTypes, type);
    });
}

/// A tutorial that teaches a boost makes sure that the player has enough of it.
void EnsureTutorialBoost(const PuzzleMessage& puzzle) {
    const Ptr<TutorialMessage>& tutorial = puzzle.tutorial;
    // An item id or a quantity below 1 means that the tutorial asks for nothing.
    if (!tutorial || tutorial->ensureItemId < 1 || tutorial->ensureItemQuantity < 1) {
        return;
    }
    const Ptr<Boost> boost = BoostController::Instance().GetBoostForItemId(tutorial->ensureItemId, true);
    const int owned = BoostController::Instance().QuantityOfBoost(boost);
    if (!boost || owned >= tutorial->ensureItemQuantity) {
        return;
    }
    const auto reward = New<RewardItemMessage>();
    reward->id = tutorial->ensureItemId;
    // Only the shortfall is awarded: with 3 asked for and 1 owned the player gets 2, and one who
    // already owns 3 has left the function above.
    reward->quantity = tutorial->ensureItemQuantity - owned;
    LevelFlow::Current().Award(reward, "boostTutorial");
}

} // namespace

Signal<Ref<RootView>>& PuzzleViewController::OnPuzzleViewInitialized() {
    return *viewInitialized;
}

PuzzleViewController::PuzzleViewController() = default;
PuzzleViewController::~PuzzleViewController() = default;

void PuzzleViewController::Present() {
    ViewPresentationManager::Instance().Push(BindOwning(this, &PuzzleViewController::ShowView));
}

void PuzzleViewController::ShowView() {
    // The goal views belong to the old root, so they are forgotten before it is destroyed.
    // PuzzleView::Start has SetupRecipeViews fill the list again for the new one.
    _recipeViews.clear();
    // The member is emptied before the old view is destroyed, so code that runs in between does
    // not find it there.
    if (const Ref<RootView> old = std::exchange(_rootView, nullptr)) {
        Destroy(old->GetGameObject());
    }
    const char* path =
        DeviceUtils::IsGamePortraitOrientation() ? "puzzle_ui/PuzzleRootView" : "puzzle_ui/PuzzleRootView-Landscape";
    ViewManagerExtensions::Create<RootView>(ViewManager::Main(), path,
                                            Bind(this, &PuzzleViewController::SetupRootView));
}

void PuzzleViewController::SetupRootView(Ref<RootView> rootView) {
    // The view arrives through a callback, so another root may have been stored since ShowView
    // emptied the member. The latest one is kept and the one before it destroyed.
    if (const Ref<RootView> old = std::exchange(_rootView, rootView)) {
        Destroy(old->GetGameObject());
    }
    rootView->SubscribeToViewEvents(this);
    // The game may have become inactive by the time the view arrives. The view is then hidden and
    // gets no boosts, no meter and no signal, though its events already reach this controller.
    if (!GameController::Instance().IsActiveAndEnabled()) {
        rootView->Hide();
        return;
    }
    _puzzleView = rootView->GetComponent<PuzzleView>();
    _puzzleView->Configure(this);
    rootView->ReplaceRoot();
    if (PuzzleConfig::ChargingRainbow()) {
        InstantiateChargingRainbow();
    }
    PresentBoosts();
    // Invoked last, so that listeners find the meter and the boost bar already set up.
    OnPuzzleViewInitialized().Invoke(rootView);
}

void PuzzleViewController::PresentBoosts() {
    // The order matters: the list is trimmed before ItemIds is read from it below, and a
    // tutorial's missing boosts are awarded before the bar is presented.
    RemoveDisabledBoosts(*game->puzzle);
    EnsureTutorialBoost(*game->puzzle);

    // A bar from an earlier presentation is disposed of before its replacement is stored, as the
    // member holds only one.
    DisposeBoosts();
    _boostsViewController = New<BoostsViewController>();
    _boostsViewController->BoostsHolder = _puzzleView->BoostsHolder();
    _boostsViewController->BoostInstructionHolder = _puzzleView->BoostInstructionHolder();
    _boostsViewController->ItemIds = game->puzzle->inGameItemIds;
    _boostsViewController->IsInGame = true;
    _boostsViewController->Present();
    SetBoostViewsEnabled(false, false);
}

// Can be called with no bar, or twice in a row, because the member is emptied before Dispose runs.
void PuzzleViewController::DisposeBoosts() {
    if (const Ptr<BoostsViewController> bar = std::exchange(_boostsViewController, nullptr)) {
        bar->Dispose();
    }
}

void PuzzleViewController::OnViewShowEnd(Ref<GameObject> /*view*/) {
    AddListeners();
    if (const Ref<GameObject> splash = GameObject::FindWithTag("LoginSplash")) {
        GetOrAddComponent<FadeOutAndSelfDestruct>(splash);
    }
}

void PuzzleViewController::OnViewDismiss(Ref<GameObject> view) {
    // Holds a reference for the length of the method, since the steps below give up bindings to
    // this object and the last of them could otherwise destroy it midway.
    const Ptr<PuzzleViewController> self = this;
    // Must come before DisposeBoosts. It unbinds the callbacks of the bar that is still held in
    // _boostsViewController, and with that member empty they would stay subscribed.
    RemoveListeners();
    if (BoostController::IsInstantiated()) {
        BoostController::Instance().ClearPendingBoost();
    }
    if (const auto root = view->GetComponent<RootView>()) {
        root->UnsubscribeToViewEvents(this);
    }
    if (game) {
        // The entries refer to images of the screen that is closing, so the game must not keep
        // them as targets.
        game->recipeIngredientViews.clear();
    }
    // Has to be the same binding that Present pushed, so that the manager can match the entry to
    // remove.
    ViewPresentationManager::Instance().Remove(BindOwning(this, &PuzzleViewController::ShowView));
    _recipeViews.clear();
    DisposeBoosts();
}

void PuzzleViewController::AddListeners() {
    GameController::OnGameControllerInitialized() += Bind(this, &PuzzleViewController::OnGameInitialized);
    GameController::OnGameControllerPuzzleGameUpdated() += Bind(this, &PuzzleViewController::OnGameUpdated);
    GameController::OnSetGrayScreenOverlayActive() += Bind(this, &PuzzleViewController::SetGrayScreenOverlayActive);
    // The callbacks are bound to the bar itself and not to this controller, so replacing the bar
    // while listening would leave the old one subscribed and the new one without updates.
    if (const Ptr<BoostsViewController> bar = _boostsViewController) {
        BoostController::Instance().OnBoostsUpdatedEvent += Bind(bar, &BoostsViewController::OnBoostsUpdatedCallback);
        BoostController::Instance().OnBoostUsedEvent += Bind(bar, &BoostsViewController::OnBoostUsedCallback);
    }
    // A dialog that came up while the screen was on its way stays over it, and answers the back key until it goes.
    AndroidBackButtonManager::PushBeneath(Bind(this, &PuzzleViewController::PauseGameplay),
                                          &DialogUtil::BelongsToShownDialog);
}

void PuzzleViewController::RemoveListeners() {
    GameController::OnGameControllerInitialized() -= Bind(this, &PuzzleViewController::OnGameInitialized);
    GameController::OnGameControllerPuzzleGameUpdated() -= Bind(this, &PuzzleViewController::OnGameUpdated);
    GameController::OnSetGrayScreenOverlayActive() -= Bind(this, &PuzzleViewController::SetGrayScreenOverlayActive);
    // The boost controller may already be gone when the screen closes, so its existence is checked
    // before Instance is used.
    if (const Ptr<BoostsViewController> bar = _boostsViewController; bar && BoostController::IsInstantiated()) {
        BoostController::Instance().OnBoostsUpdatedEvent -= Bind(bar, &BoostsViewController::OnBoostsUpdatedCallback);
        BoostController::Instance().OnBoostUsedEvent -= Bind(bar, &BoostsViewController::OnBoostUsedCallback);
    }
    AndroidBackButtonManager::Remove(Bind(this, &PuzzleViewController::PauseGameplay));
}

void PuzzleViewController::OnGameInitialized() {
    BoostController::Instance().ClearPendingBoost();
    if (_puzzleView) {
        _puzzleView->Reinitialize();
    }
    // A meter is built anew for the replay instead of being reset. If the level had none, none is
    // added.
    if (_chargingRainbowView) {
        InstantiateChargingRainbow();
    }
    // A replayed level starts as a fresh one does: boosts bright, and waiting for the board to settle before they
    // take a tap. Greying them here would last the whole level, since only a tutorial lifts the grey again.
    SetBoostViewsEnabled(true, true);
    // The order counts: the call above lifts the grey along with enabling the boosts, and this one
    // takes back only the taps. Swapped, the boosts would end up enabled too early.
    SetBoostViewsEnabled(false, false);
}

void PuzzleViewController::OnGameUpdated() {
    if (!_puzzleView) {
        return;
    }
    _puzzleView->Configure(this);
    for (const Ref<PuzzleRecipeView>& view : _recipeViews) {
        if (view) {
            view->Configure(this);
        }
    }
    // The game's map can be empty while the goal views are still on the screen, so it is filled
    // again from them and no views are built anew.
    if (game->recipeIngredientViews.empty()) {
        UpdateIngredientViews();
    }
}

void PuzzleViewController::SetupRecipeViews(const Ref<GameObject>& recipeHolder) {
    if (!recipeHolder || !game || !game->puzzle) {
        return;
    }
    for (const Ptr<RecipeItemMessage>& item : game->puzzle->RecipeItems()) {
        // A score target of 1 or more marks a score goal, which has its own layout. Both layouts
        // are expected to carry a PuzzleRecipeView.
        const char* path = item->scoreTarget < 1 ? "puzzle_ui/PuzzleRecipeView" : "puzzle_ui/PuzzleRecipeScoreView";
        if (const Ref<GameObject> object = PrefabLoader::InstantiateOnObject(recipeHolder, path)) {
            const auto view = object->GetComponent<PuzzleRecipeView>();
            // Set before Configure, which asks for the remaining count of exactly this item.
            view->recipeItem = item;
            view->Configure(this);
            _recipeViews.push_back(view);
        }
    }
    UpdateIngredientViews();
}

// Rebuilds the map from nothing, so that no entry of an earlier view lingers. The recipe item is
// the key, so a second view for the same item would replace the first.
void PuzzleViewController::UpdateIngredientViews() {
    game->recipeIngredientViews.clear();
    for (const Ref<PuzzleRecipeView>& view : _recipeViews) {
        if (view) {
            game->recipeIngredientViews[view->recipeItem] = &RectTransform::Of(*view->ingredientImage);
        }
    }
}

void PuzzleViewController::PauseGameplay() {
    // A tutorial's greying is no armed boost: the player may still leave, unless the tutorial forbids pausing.
    const bool boostArmed = _puzzleView && _puzzleView->GrayScreenOverlay() && !game->InTutorial();
    // The pause button, the app going to the background and the back key all end up here, so every
    // condition is tested in this one place. A request that fails one is dropped, not kept for
    // later.
    if (!_puzzleView || !GetPauseButtonEnabled() || GameController::Instance().Flow().IsPaused() || boostArmed ||
        IsVIPTutorialActive()) {
        return;
    }
    // The flag turns true with the first move made. A level with no move yet passes false, unless
    // its kind confirms every exit.
    LevelScreens::Current().ShowPause(game->puzzle,
                                      LevelState().movesMade >= 1 || LevelKinds::ConfirmsEveryExit(*game->puzzle));
}

Ref<PuzzleView> PuzzleViewController::GetPuzzleView() const {
    return _puzzleView;
}

int PuzzleViewController::GetCurrentMoves() const {
    return LevelState().movesLeft;
}

bool PuzzleViewController::GetPauseButtonEnabled() const {
    return game->PauseButtonEnabled();
}

// The state counts an item before it has landed, so those in flight are taken off: 7 collected
// with 2 still flying shows 5. The other four counters work the same way, while a goal view adds
// its flights, since its number goes down.
int PuzzleViewController::CollectionItems() const {
    return LevelState().collectionItems - LevelState().collectionItemsInFlight;
}

int PuzzleViewController::SecondaryCollectionItems() const {
    return LevelState().secondaryCollectionItems - LevelState().secondaryCollectionItemsInFlight;
}

int PuzzleViewController::PVPCurrency() const {
    return LevelState().pvpCurrency - LevelState().pvpCurrencyInFlight;
}

int PuzzleViewController::GDTCurrency() const {
    return LevelState().gdtCurrency - LevelState().gdtCurrencyInFlight;
}

int PuzzleViewController::VIPTickets() const {
    return LevelState().vipTickets - LevelState().vipTicketsInFlight;
}

int PuzzleViewController::RequiredForKey(const Ptr<RecipeItemMessage>& item) const {
    // Without a goal the answer is 0, which a goal view with nothing in flight shows as reached.
    return game->GetGoal() ? game->GetGoal()->RemainingForItem(item) : 0;
}

LevelType PuzzleViewController::GetLevelType() const {
    // With the candy setting the goal is not touched; otherwise the puzzle must have one, as it is
    // read without a test.
    return PuzzleConfig::IsCandy() ? game->puzzle->displayLevelType : game->puzzle->goal->levelType;
}

void PuzzleViewController::PlayEnterAnimation() {
    if (_puzzleView) {
        _puzzleView->PlayEnterAnimation();
    }
}

void PuzzleViewController::PlayExitAnimation() {
    // An inactive view plays no exit. GameWon picks between the winning and the losing animation,
    // so it has to be settled before this call.
    if (_puzzleView && _puzzleView->IsActiveAndEnabled()) {
        _puzzleView->PlayExitAnimation(game->GameWon);
    }
}

void PuzzleViewController::HandleIdleStateEntered() {
    if (_puzzleView) {
        _puzzleView->HandleIdleStateEntered();
    }
}

void PuzzleViewController::SetGrayScreenOverlayActive(bool active) {
    if (_puzzleView) {
        _puzzleView->SetGrayScreenOverlay(active);
    }
}

Ref<GameObject> PuzzleViewController::VIPTutorialContainer() const {
    return _puzzleView ? _puzzleView->VIPTutorialContainer() : nullptr;
}

bool PuzzleViewController::IsVIPTutorialActive() const {
    // Without a view the container is null, which counts as no tutorial showing.
    return VIPTutorialContainer() && VIPTutorialContainer()->ActiveSelf();
}

void PuzzleViewController::SetBoostViewsEnabled(bool enabled, bool controlOverlay) {
    if (_boostsViewController) {
        _boostsViewController->SetViewsEnabled(enabled, controlOverlay);
    }
}

bool PuzzleViewController::NoSelectedBoosts() const {
    // With no bar nothing can be selected, so the answer is true.
    return !_boostsViewController || _boostsViewController->NoSelectedBoosts();
}

/// Collapse levels without rainbows leave the holder empty.
void PuzzleViewController::InstantiateChargingRainbow() {
    const Ref<GameObject> holder = _puzzleView->ChargingRainbowHolder();
    // Cleared first, because the early return below leaves the level without a meter and the old
    // one is about to be destroyed.
    _chargingRainbowView = nullptr;
    for (const Ref<Transform>& child : holder->GetTransform()->Children()) {
        Destroy(child->GetGameObject());
    }
    // The row layout would otherwise place the meter itself.
    if (const auto layout = holder->GetComponent<HorizontalLayoutGroup>()) {
        layout->SetEnabled(false);
    }
    const Ruleset ruleset = PuzzleConfig::GetRuleset();
    // Under these rulesets the meter appears only if the level allows TypeDestroyer tiles; under
    // the others that is not asked.
    const bool tapRuleset = ruleset == Ruleset::CollapseAlpha || ruleset == Ruleset::CollapseBeta ||
                            ruleset == Ruleset::CollapseGamma || ruleset == Ruleset::CollapseComp ||
                            ruleset == Ruleset::Avalanche;
    if (tapRuleset && !game->puzzle->IsSpecialTileTypeAllowed(SpecialTileType::TypeDestroyer)) {
        return;
    }
    if (const Ref<GameObject> meter =
            PrefabLoader::InstantiateOnObject(holder, "puzzle/game_screen/charger_rainbow/charger_rainbow")) {
        _chargingRainbowView = meter->GetComponent<ChargingRainbowView>();
    }
}

bool PuzzleViewController::WaitingForTouchSelection(PuzzleBoard& board) {
    return PuzzleConfig::ChargingRainbow() && _chargingRainbowView &&
           _chargingRainbowView->WaitingForTouchSelection(board);
}

void PuzzleViewController::FlyToChargeRainbow(const Ref<Slot>& slot, int chargeAmount, int bonusAmount, float delay) {
    if (!_chargingRainbowView) {
        return;
    }
    // Charge and bonus travel as one sum: 4 and 2 make a single flight of 6, and a bonus above
    // zero adds a text with the same delay. The meter is not charged here but through the callback
    // handed to the flight.
    BoardAnimationChargingRainbowCharge::CreateAndRegister(
        slot, _chargingRainbowView->FlyTarget, chargeAmount + bonusAmount,
        Bind(_chargingRainbowView, &ChargingRainbowView::Charge), delay);
    if (bonusAmount > 0) {
        BoardAnimationChargingRainbowComboText::CreateAndRegister(slot, delay);
    }
}

bool PuzzleViewController::FullyChargeRainbow(bool selectAfterApply) {
    if (!PuzzleConfig::ChargingRainbow() || !_chargingRainbowView) {
        return false;
    }
    // The result tells whether the meter took the charge, and selecting never changes it. A meter
    // that is already activated is not tapped again.
    const bool charged = _chargingRainbowView->FullyCharge();
    if (!charged || !selectAfterApply) {
        return charged;
    }
    if (!_chargingRainbowView->Activated()) {
        _chargingRainbowView->StartCoroutine(ArmChargingRainbow());
    }
    return true;
}

Routine PuzzleViewController::ArmChargingRainbow() {
    // The member may be cleared or point to a new meter after the wait, as a replay rebuilds it.
    // The copy keeps the tap on the meter that was charged, and the test below drops it if that
    // one is gone.
    const Ref<ChargingRainbowView> meter = _chargingRainbowView;
    co_yield WaitForSeconds(0);
    if (meter) {
        meter->ButtonTapped();
    }
}

Vec3 PuzzleViewController::ChargingRainbowViewPosition() const {
    // Without a meter this gives the origin, which a caller cannot tell from a real position
    // there.
    return _chargingRainbowView ? _chargingRainbowView->GetTransform()->Position() : Vec3(0);
}

void PuzzleViewController::RedeemSingleChargingRainbow() {
    if (_chargingRainbowView) {
        // Redeems one full charge, the level's own threshold cast to a whole number.
        _chargingRainbowView->RedeemChargeCount(static_cast<int>(game->puzzle->RainbowChargeThreshold()));
    }
}

} // namespace velmora
