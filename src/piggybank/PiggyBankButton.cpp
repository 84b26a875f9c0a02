/*
 * Draws the home's icon for the persistent piggy bank and runs the tutorial that points at it.
 * Running pairs the active bank with the player's record, and without a record the button stays
 * hidden. Refresh sends the first showing through Setup, which sets a resting look, and later ones
 * through AnimateIfNecessary, which compares the record with the gems last played. The tutorial
 * counts as running while its container is active, and a press on the icon ends it before the bank
 * opens.
 */
#include "piggybank/PiggyBankButton.h"

#include "app/App.h"
#include "config/game/AppConfig.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/core/Global.h"
#include "home/HomeCells.h"
#include "home/HomeRoom.h"
#include "hud/HUDIcons.h"
#include "hud/HUDNote.h"
#include "hud/HUDView.h"
#include "hud/HomePopups.h"
#include "piggybank/PiggyBankGates.h"
#include "piggybank/PiggyBankManager.h"
#include "piggybank/PiggyBankView.h"
#include "store/StoreManagerCombined.h"
#include "ui/behaviours/FollowRectTransformUIObject.h"
#include "ui/text/fonts/FontController.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora {

namespace {

Global<Ref<PiggyBankButton>> current;
Global<Ref<PiggyBankFTUEView>> tutorial;

/// Shared by every instance of the icon: the gems that it last played, so that a new icon does not play them again,
/// and whether its animations wait for the HUD to show again.
struct SharedAnimation {
    int gems = 0;
    bool paused = false;
};
Global<SharedAnimation> shared;

// The record is null whenever the bank is, so a caller that has tested the record may use both.
// The reverse does not hold.
struct ShownBank {
    Ptr<PiggyBankEventMessage> bank;
    Ptr<UserPiggyBankMessage> record;
};

ShownBank Running() {
    if (!PiggyBankGates::IsPiggyBank()) {
        return {};
    }
    // Not a plain read: with no active bank, this call can start a new record in the player's
    // state, even during a redraw.
    const Ptr<PiggyBankEventMessage> bank =
        PiggyBankManager::Instance().GetActivePiggyBankEvent(PiggyBankType::Persistent);
    return {bank, bank ? PiggyBankManager::UserPiggyBank(*bank) : nullptr};
}

bool CanBeBought(const ShownBank& shown) {
    return shown.bank && App::Store().GetProduct(PiggyBankManager::ProductId(*shown.bank)) != nullptr;
}

bool IsFTUEActive() {
    return *tutorial && (*tutorial)->IsFTUEActive();
}

Ref<PiggyBankFTUEView> GetFTUE() {
    return ShowHUDNote(*tutorial);
}

/// The look of a bank that holds so many gems.
const char* StateTrigger(const PiggyBankEventMessage& bank, int gems) {
    if (gems <= 0) {
        return "State_None";
    }
    // With limits of 400 and 600, 399 gems are under the minimum, 400 to 599 above it, and 600 or
    // more at the maximum.
    if (gems < PiggyBankManager::MinGems(bank)) {
        return "State_UnderMin";
    }
    return gems < PiggyBankManager::MaxGems(bank) ? "State_AboveMin" : "State_AtMax";
}

/// What the last win did to the bank, as it is played.
const char* ChangeTrigger(PiggyBankTransitionState state) {
    switch (state) {
    case PiggyBankTransitionState::FirstAdd: return "Anim_FirstAdd";
    case PiggyBankTransitionState::UnderMin: return "Anim_UnderMin";
    case PiggyBankTransitionState::ReachMin: return "Anim_ReachMin";
    case PiggyBankTransitionState::AboveMin: return "Anim_AboveMin";
    case PiggyBankTransitionState::ReachMax: return "Anim_ReachMax";
    case PiggyBankTransitionState::AtMax: return "Anim_AtMax";
    default: return "State_None";
    }
}

} // namespace

bool ShowPiggyBankTutorialIfNeeded() {
    const Ref<PiggyBankButton> button = PiggyBankButton::Current();
    const Ref<HUDView> hud = HUDView::AtHome();
    // The note needs a visible button to point at and a product that the store knows. Running
    // comes after the visibility tests because it can start a bank.
    if (HasCompletedTutorial(Tutorials::PiggyBank) || !button || !button->ButtonObject() ||
        !button->ButtonObject()->ActiveInHierarchy() || !hud || !CanBeBought(Running()) || IsFTUEActive()) {
        return false;
    }
    const Ref<PiggyBankFTUEView> view = GetFTUE();
    if (!view) {
        return false;
    }
    hud->EnableHUDIcon(button);
    view->ShowPiggyBankTutorial();
    // This has to follow ShowPiggyBankTutorial: the container is active by then, so IsSpotlit is
    // true and Refresh lights the spotlight.
    button->Refresh(true);
    return true;
}

Ref<PiggyBankButton> PiggyBankButton::Current() {
    return *current;
}

void PiggyBankButton::Awake() {
    *current = this;
    if (!_animator) {
        _animator = GetComponent<Animator>();
    }
}

void PiggyBankButton::Start() {
    SetActiveIfNotNull(_buttonObject, false);
    Setup();
}

void PiggyBankButton::OnEnable() {
    // Until Setup has run once, the first showing is left to Start or Refresh.
    if (_initialized) {
        Setup();
    }
}

void PiggyBankButton::OnDestroy() {
    // A newer icon may have registered itself in Awake already; clearing without this test would
    // lose it.
    if (*current == Ref<PiggyBankButton>(this)) {
        *current = nullptr;
    }
}

void PiggyBankButton::PauseAnimation() {
    shared->paused = true;
}

void PiggyBankButton::ResumeAnimation() {
    shared->paused = false;
}

void PiggyBankButton::Setup() {
    const ShownBank shown = Running();
    // Set even when there is no bank to show, so that a later OnEnable looks again.
    _initialized = true;
    if (!shown.record) {
        SetActiveIfNotNull(_buttonObject, false);
        return;
    }
    SetActiveIfNotNull(_buttonObject, true);
    if (_animator) {
        // While the HUD is away the icon keeps the gems that it last played; it plays the rest once it is back.
        const int gems = shared->paused && shown.record->gems > 0 ? shared->gems : shown.record->gems;
        // If 100 gems were last played and the record now holds 130, a paused icon shows 100 and
        // the look for 100; otherwise it shows 130. An empty record shows 0 even while paused.
        SetTextIfNotNull(_gemsText, Concat(gems));
        _animator->SetTrigger(StateTrigger(*shown.bank, gems));
    }
    ShowParticles();
}

void PiggyBankButton::UpdateGemAmount() {
    if (const ShownBank shown = Running(); shown.record) {
        SetTextIfNotNull(_gemsText, Concat(shown.record->gems));
    }
}

void PiggyBankButton::AnimateIfNecessary() {
    const ShownBank shown = Running();
    // Leaving here does not touch the shared gems, so the change is still there for a later
    // refresh to play.
    if (shared->paused || !_animator || !shown.record || !GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    const PiggyBankTransitionState state = PiggyBankManager::TransitionState(*shown.bank, *shown.record);
    // Nothing new to play, though a bank that was already full before the last win repeats its
    // full animation at every such refresh.
    if (shown.record->gems == shared->gems) {
        if (state == PiggyBankTransitionState::AtMax) {
            _animator->SetTrigger("Anim_AtMax");
        }
        return;
    }
    shared->gems = shown.record->gems;
    // In the other states the label waits for the animation to call UpdateGemAmount as the gem
    // lands. None has no drop, so the label is written at once.
    if (state == PiggyBankTransitionState::None) {
        UpdateGemAmount();
    }
    _animator->SetTrigger(ChangeTrigger(state));
}

void PiggyBankButton::ShowParticles() {
    SetActiveIfNotNull(_particleEffects, !ViewPresentationManager::Instance().IsPresenting());
}

bool PiggyBankButton::Refresh(bool shouldShow) {
    const ShownBank shown = Running();
    if (!shouldShow || !shown.record) {
        SetActiveIfNotNull(_buttonObject, false);
        return false;
    }
    // Setup does not mark the gems as played, so after a first showing the next Refresh still
    // animates a change that is pending.
    if (_buttonObject && _buttonObject->ActiveSelf() && _initialized) {
        AnimateIfNecessary();
    } else {
        Setup();
        UpdateGemAmount();
    }
    // AnimateIfNecessary gives up without an animator, which would leave the label at its old
    // figure.
    if (!_animator) {
        UpdateGemAmount();
    }
    ShowParticles();
    const bool waiting = App::Store().HasPendingPiggyPurchase();
    SetActiveIfNotNull(_badge, waiting || shown.record->gems >= PiggyBankManager::MinGems(*shown.bank));
    SetTextIfNotNull(_badgeText, "!");
    const bool taught = IsSpotlit();
    SetActiveIfNotNull(_tutorialSpotlight, taught);
    if (taught) {
        SetButtonsEnabled(GetGameObject(), true);
    }
    // Both the tutorial and a press need the product, so it is requested now for a later refresh
    // to find.
    if (!CanBeBought(shown)) {
        App::Store().Fetch();
    }
    return true;
}

bool PiggyBankButton::IsSpotlit() const {
    return IsFTUEActive();
}

/// A bank that can be broken open, or whose purchase waits at the store.
bool PiggyBankButton::HasSomethingToCollect() const {
    const ShownBank shown = Running();
    return shown.record &&
           (App::Store().HasPendingPiggyPurchase() || shown.record->gems >= PiggyBankManager::MinGems(*shown.bank));
}

void PiggyBankButton::OnButtonPressed() {
    if (!PiggyBankGates::IsPiggyBank()) {
        return;
    }
    // Runs before the product is checked, so a press completes the tutorial even if the bank
    // cannot open yet. With no tutorial showing it does nothing.
    if (*tutorial) {
        (*tutorial)->FinishPiggyBankTutorial();
    }
    const ShownBank shown = Running();
    if (!shown.record) {
        return;
    }
    if (CanBeBought(shown)) {
        return PiggyBankView::Present(PiggyBankType::Persistent);
    }
    PiggyBankView::ShowErrorDialogIfNeeded();
    App::Store().Fetch();
}

void PiggyBankFTUEView::Config(const Ref<HUDView>& hud) {
    _hud = hud;
    SetActiveIfNotNull(_piggyBankTutorialContainer, false);
    FollowRectTransformUIObject::PinUnder(_piggyBankTutorialContainer, PiggyBankButton::Current());
}

void PiggyBankFTUEView::ShowPiggyBankTutorial() {
    // The exchange sets the flag and returns its old value. Nothing resets it, so a view starts
    // its tutorial once.
    if (std::exchange(_inTutorial, true)) {
        return;
    }
    SetActiveIfNotNull(_piggyBankTutorialContainer, true);
    if (HomeCells* cells = HomeCells::AtHome()) {
        cells->HideAllCTA();
    }
}

void PiggyBankFTUEView::FinishPiggyBankTutorial() {
    if (!IsFTUEActive()) {
        return;
    }
    // Hidden before the button is refreshed, so that IsSpotlit is false by then and the spotlight
    // goes out. The test above has shown that the container is not null.
    _piggyBankTutorialContainer->SetActive(false);
    UserTutorials().Complete(Tutorials::PiggyBank);
    if (_hud) {
        _hud->EnableHUD();
    }
    if (const Ref<PiggyBankButton> button = PiggyBankButton::Current()) {
        SetActiveIfNotNull(button->ButtonObject(), true);
        button->Refresh(true);
    }
    RefreshHome(true, true);
}

bool PiggyBankFTUEView::IsFTUEActive() const {
    return _piggyBankTutorialContainer && _piggyBankTutorialContainer->ActiveSelf();
}

void PiggyBankFTUEView::OnTap() {
    if (const Ref<PiggyBankButton> button = PiggyBankButton::Current()) {
        button->OnButtonPressed();
    }
}

DESCRIBE(PiggyBankButton) {
    FIELD(_buttonObject);
    FIELD(_gemsText);
    FIELD(_badge);
    OPTIONAL_FIELD(_badgeText);
    OPTIONAL_FIELD(_tutorialSpotlight);
    OPTIONAL_FIELD(_animator);
    OPTIONAL_FIELD(_particleEffects);
    HANDLER(OnButtonPressed);
    HANDLER(UpdateGemAmount);
}

DESCRIBE(PiggyBankFTUEView) {
    FIELD(_piggyBankTutorialContainer);
    HANDLER(OnTap);
}

CONTRIBUTE(HUDIcons, 1350, "piggy bank",
           {.templatePath = PiggyBankButton::kTemplatePath,
            .rightRail = true,
            .pause = &PiggyBankButton::PauseAnimation,
            .resume = &PiggyBankButton::ResumeAnimation});
CONTRIBUTE(HomePopups, 350, "piggy bank tutorial",
           {.stage = HomePopups::Stage::Tutorial, .show = &ShowPiggyBankTutorialIfNeeded});
// This is the free function, which also answers false while no note has been made.
CONTRIBUTE(HUDTutorials, 350, "piggy bank", {.active = &IsFTUEActive});

} // namespace velmora
