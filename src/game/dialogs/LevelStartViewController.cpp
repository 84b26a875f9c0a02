/*
 * Carries the level-start dialog from its showing to a started level or a return home. Configure
 * sets the ruleset, hands itself to the view and announces the dialog; the view then calls back
 * for goals, boosts, tutorial and whether the level can be played. The ids and the picker kept by
 * SetupBoosts serve the tutorial and the staging of boosts. PlayLevel and HideDialog share one
 * flag, so whichever comes first shuts the other out. OnViewHideBegin takes back the registration
 * and the subscription made in Configure, and OnDismissed drops the picker.
 */
#include "game/dialogs/LevelStartViewController.h"

#include "core/collections/Contributions.h"
#include "game/dialogs/LevelStartBoosts.h"
#include "puzzle/control/LevelKinds.h"
#include "puzzle/control/LevelScreens.h"

#include "app/backend/ClientEventData.h"
#include "app/backend/Tracker.h"
#include "app/control/ApplicationController.h"
#include "app/dialogs/EnergyRefilledView.h"
#include "app/dialogs/EnergyStoreViewController.h"
#include "app/dialogs/ToastManager.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerLives.h"
#include "config/player/PlayerTutorials.h"
#include "core/collections/Registry.h"
#include "core/routines/CallbackAdapter.h"
#include "core/routines/CoroutineHelper.h"
#include "game/dialogs/LevelGoalsDisplay.h"
#include "game/dialogs/LevelStartBoostTutorialView.h"
#include "game/dialogs/LevelStartView.h"
#include "game/levels/PuzzleManager.h"
#include "home/HomeController.h"
#include "home/HomeDialogs.h"
#include "messages/events/RewardMessages.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/boosts/Boost.h"
#include "puzzle/boosts/BoostController.h"
#include "puzzle/boosts/BoostInfoView.h"
#include "puzzle/boosts/BoostsViewController.h"
#include "puzzle/control/PuzzleConfig.h"
#include "services/telemetry/Breadcrumbs.h"
#include "ui/dialogs/DialogBehaviours.h"

namespace velmora {

namespace {

// The destruction delay given to the dialog when play begins. Presses can still arrive during it,
// and _playedOrClosed turns them away.
constexpr float kHideDelayOnPlay = 0.3f;

/// The boost streak gives these items, and only these, as free boosts.
Global<Signal<>> onHide;

} // namespace

Signal<Ptr<PuzzleMessage>>& LevelStartViewController::OnLevelStartShow() {
    return LevelScreens::LevelStartShown();
}

Signal<>& LevelStartViewController::OnLevelStartHide() {
    return *onHide;
}

// The puzzle has to be set before the dialog is shown, as Configure dereferences it.
void LevelStartViewController::Present(bool allowDuplicate) {
    Log::Info("LevelStartViewController.Present()");
    ViewPresentationManager& views = ViewPresentationManager::Instance();
    allowDuplicate ? views.Push(ShowStep()) : views.PushUnique<LevelStartView>(ShowStep());
}

void LevelStartViewController::Configure(const Ref<GameObject>& root) {
    const Ref<LevelStartView> view = root->GetComponent<LevelStartView>();
    _view = view;
    // Before the view, whose boosts depend on the level's ruleset.
    PuzzleConfig::OnLevelStartShow(*puzzle);
    view->Configure(this);
    // Listeners run before the view is registered, so the view's static calls do not reach this
    // dialog from inside them.
    OnLevelStartShow().Invoke(puzzle);
    Registry<LevelStartView>::Instance().Register(LevelStartView::RegistryKey, view);
    WireBackButton(root, view);
    // A kind without a change signal is not watched. OnViewHideBegin repeats this test to remove
    // the same handler.
    if (const LevelKinds::Entry* kind = LevelKinds::Of(*puzzle); kind && kind->changed) {
        kind->changed() += Bind(this, &LevelStartViewController::OnLevelKindChanged);
    }
}

void LevelStartViewController::OnLevelKindChanged() {
    // A level of no kind, or of a kind without a playable test, stays open whatever has changed.
    if (const LevelKinds::Entry* kind = LevelKinds::Of(*puzzle); kind && kind->playable && !kind->playable(*puzzle)) {
        HideDialog();
    }
}

void LevelStartViewController::OnViewHideBegin(Ref<GameObject> root) {
    // Unregistered as hiding begins, not when it ends, so the view's static calls no longer reach
    // a dialog on its way out.
    Registry<LevelStartView>::Instance().Unregister(LevelStartView::RegistryKey, root->GetComponent<LevelStartView>());
    if (const LevelKinds::Entry* kind = LevelKinds::Of(*puzzle); kind && kind->changed) {
        kind->changed() -= Bind(this, &LevelStartViewController::OnLevelKindChanged);
    }
    PuzzleConfig::OnLevelStartHide();
    OnLevelStartHide().Invoke();
}

void LevelStartViewController::SetupGoals(const Ref<GameObject>& goalsHolder) {
    // Patched before the goals are drawn, because they are read from this same puzzle.
    PuzzleManager::Patch(puzzle);
    ShowLevelGoals(goalsHolder, *puzzle);
}

const LevelCoinBonuses::Entry* LevelStartViewController::CoinBonus() const {
    return LevelCoinBonuses::Of(puzzle, false);
}

// False until SetupTutorial has found the tutorial view, and for good in a template without one.
bool LevelStartViewController::HasTutorial() const {
    return _boostTutorialView && _boostTutorialView->HasTutorial();
}

void LevelStartViewController::SetupTutorial() {
    _boostTutorialView = _view ? _view->GetComponentInChildren<LevelStartBoostTutorialView>(true) : nullptr;
    // Without a tutorial view the preselection of the bundle is skipped as well.
    if (!_boostTutorialView) {
        return;
    }
    const AppConfig::RewardList& bundle = AppConfig::InitialBoostBundleRewards();
    // Holds only between two tutorials: the bundle's own is complete, the choice of its boosts is
    // not. Completing the second one below makes this branch run once.
    if (UserAccount().IsNewPuzzleEngineAndEconomy() && !bundle.empty() &&
        HasCompletedTutorial(Tutorials::InitialBoostBundle) &&
        !HasCompletedTutorial(Tutorials::InitialBoostBundleSelect)) {
        std::vector<int> itemIds;
        for (const Ptr<RewardItemMessage>& reward : bundle) {
            itemIds.push_back(reward->id);
        }
        // The picker exists because the view sets up the boost row earlier in its Start.
        if (_boostsViewController) {
            _boostsViewController->SelectBoosts(itemIds);
        }
        _view->ShowInitialBoostBundleFTUE();
        UserTutorials().Complete(Tutorials::InitialBoostBundleSelect);
        return;
    }

    BoostController& boosts = BoostController::Instance();
    constexpr std::string_view prefix = "BonusType";
    // In order of precedence: the search ends at the first one that applies and leaves the view
    // with a tutorial.
    for (const Tutorials tutorial : {Tutorials::BonusTypeInfiniteBoost, Tutorials::BonusTypeExtraMoves}) {
        if (HasCompletedTutorial(tutorial)) {
            continue;
        }
        const std::string name = EnumName(tutorial);
        // The tutorial's name carries the bonus type: BonusTypeExtraMoves loses the 9 letters of
        // the prefix, and ExtraMoves is parsed as a BonusType. A name without the prefix, with
        // nothing after it or with an unknown type gives no value and is passed over, so renaming
        // an enumerator on one side only would silently drop its tutorial.
        const std::optional<BonusType> bonusType =
            name.size() > prefix.size() && name.starts_with(prefix)
                ? ParseEnum<BonusType>(std::string_view(name).substr(prefix.size()))
                : std::nullopt;
        if (!bonusType) {
            continue;
        }
        // For the infinite boost the question is whether the player holds one for any offered
        // item; for other types the boost's own type has to match.
        const bool applies = std::ranges::any_of(_preGameBoostIds, [&](int id) {
            const Ptr<Boost> boost = boosts.GetBoostForItemId(id, true);
            return boost && (*bonusType == BonusType::InfiniteBoost ? boosts.HasInfiniteBoost(boost)
                                                                    : boost->GetBonusType() == *bonusType);
        });
        if (applies) {
            _boostTutorialView->Configure(_view, tutorial, *bonusType);
            // Configure can leave the view without a tutorial; the next candidate then gets its
            // turn.
            if (_boostTutorialView->HasTutorial()) {
                return;
            }
        }
    }
}

bool LevelStartViewController::CanPlayLevel() const {
    return !LevelKinds::CostsEnergy(*puzzle) || UserLives().IsInfiniteEnergy() || UserLives().Energy() > 0;
}

void LevelStartViewController::SetupBoosts(const Ref<GameObject>& boostsHolder, const std::vector<int>& itemIds,
                                           const Ref<GameObject>& particle) {
    // Kept apart from the picker, because the tutorial search and the boost info need the ids
    // themselves.
    _preGameBoostIds = itemIds;
    // Drops the earlier picker and its subscription first, so that a repeated setup leaves one
    // picker listening.
    DisposeBoosts();
    _boostsViewController = New<BoostsViewController>();
    _boostsViewController->BoostsHolder = boostsHolder;
    _boostsViewController->ItemIds = itemIds;
    _boostsViewController->MultiSelect = true;
    _boostsViewController->particle = particle;
    _boostsViewController->Present();
    BoostController::Instance().OnBoostsUpdatedEvent +=
        Bind(_boostsViewController, &BoostsViewController::OnBoostsUpdatedCallback);
}

void LevelStartViewController::ShowBoostInfo() {
    BoostInfoView::Present(_preGameBoostIds);
}

void LevelStartViewController::DisposeBoosts() {
    // The member is emptied before the picker is disposed of, so a further call finds null and
    // does nothing.
    if (const Ptr<BoostsViewController> picker = std::exchange(_boostsViewController, nullptr)) {
        BoostController::Instance().OnBoostsUpdatedEvent -=
            Bind(picker, &BoostsViewController::OnBoostsUpdatedCallback);
        picker->Dispose();
    }
}

void LevelStartViewController::OnDismissed() {
    DisposeBoosts();
}

void LevelStartViewController::StageBoosts(int extraMovesID) {
    BoostController& boosts = BoostController::Instance();
    if (_boostsViewController) {
        // Unsubscribed before any staging, so the boosts added below do not call back into the
        // picker.
        boosts.OnBoostsUpdatedEvent -= Bind(_boostsViewController, &BoostsViewController::OnBoostsUpdatedCallback);
        boosts.StagePregameBoosts(_boostsViewController->SelectedBoosts());
    }
    // The rewarded video's item arrives this way; the plain play button passes 0 and skips it.
    if (extraMovesID > 0) {
        boosts.StagePregameBoosts({boosts.GetBoostForItemId(extraMovesID, true)});
    }

    for (const auto& event : Contributions<LevelStartBoosts>::All()) {
        std::vector<Ptr<Boost>> given;
        for (const int id : event.entry.given(*puzzle)) {
            // An item that the content lacks gives nothing, rather than a boost of no kind.
            if (const Ptr<Boost> boost = boosts.GetBoostForItemId(id, false)) {
                // One of the gift is added before it is staged with the others of its event.
                boosts.AddBoost(boost, 1, true);
                given.push_back(boost);
            }
        }
        boosts.StagePregameBoosts(given);
    }

    std::vector<Ptr<Boost>> infiniteBoosts;
    // Walks the level's own list, not the offered ids, so an infinite boost is staged even when
    // the row was empty or the player did not select it.
    for (int id : puzzle->preGameItemIds) {
        const Ptr<Boost> boost = boosts.GetBoostForItemId(id, true);
        if (!boost || !boosts.HasInfiniteBoost(boost)) {
            continue;
        }
        // The ordinary boost only tells whether the player holds the infinite form; what is added
        // and staged is the item's separate infinite boost.
        if (const Ptr<Boost> infinite = boosts.GetInfiniteBoostForItemId(id)) {
            boosts.AddBoost(infinite, 1, true);
            infiniteBoosts.push_back(infinite);
        }
    }
    boosts.StagePregameBoosts(infiniteBoosts);
}

void LevelStartViewController::PlayLevel(int extraMovesID) {
    // Tests and sets in one step: the first call finds false and goes on, while a second press, or
    // a play after closing, finds true and returns.
    if (std::exchange(_playedOrClosed, true)) {
        return;
    }
    StageBoosts(extraMovesID);
    _role->GetGameObject()->AddComponent<DialogHideWithoutAnimation>()->destructionDelay = kHideDelayOnPlay;
    // The kind's load routine has to be in place before the transition below begins.
    if (const LevelKinds::Entry* kind = LevelKinds::Of(*puzzle); kind && kind->starting) {
        ApplicationController::Instance().GameLoadRoutine = kind->starting(puzzle);
    }
    ApplicationController::Instance().TransitionToGame(puzzle);
}

void LevelStartViewController::ShowOutOfEnergyDialog(Action<> handler) {
    if (!LevelKinds::CostsEnergy(*puzzle)) {
        return;
    }
    const auto store = New<EnergyStoreViewController>();
    store->Origin = "levelStartOutOfEnergy";
    // The handler travels on to the view shown after a successful purchase; an empty one is what
    // the level-start buttons pass.
    store->PostPurchaseSuccessAction = [handler](auto purchase) { EnergyRefilledView::Present(handler, purchase); };
    store->Present();
}

void LevelStartViewController::HideDialog() {
    if (std::exchange(_playedOrClosed, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(_role);
    // A level apart from the career only fades its dialog out and leaves the home and the game
    // state alone.
    if (LevelKinds::ApartFromCareer(*puzzle)) {
        return;
    }
    // After a lost level the game is still the current state, so going home takes a transition,
    // with the quest toaster queued before it. Otherwise the home only has to be made active
    // again.
    if (ApplicationController::Instance().State() == ApplicationControllerState::Game) {
        if (const Ref<HomeController> home = HomeController::Instance()) {
            home->Dialogs().QueuedQuestToaster = true;
        }
        ApplicationController::Instance().TransitionToHome();
    } else {
        HomeController::Instance()->SetActive(true);
    }
}

} // namespace velmora
