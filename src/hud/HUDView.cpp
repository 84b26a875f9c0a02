/*
 * Owns the home's HUD and its parts, and decides when it shows and when its buttons take presses.
 * Awake fills the template and Start begins the header loop, which refreshes the counters, rails
 * and pointers and brings the HUD in once nothing covers the home. Two flags steer that:
 * _showingHUD says the HUD is meant to be up, and inBackground asks the next free header pass to
 * show it. Presses are governed separately by a list of named holders, and the buttons come back
 * only when that list is empty. The description at the end ties the template's widgets and presses
 * to the HUD and its parts.
 */
#include "hud/HUDView.h"

#include "app/App.h"
#include "app/control/ApplicationController.h"
#include "app/localization/LocalizationManager.h"
#include "app/screens/PreGameLoginScreenView.h"
#include "app/state/GameState.h"
#include "config/game/AppConfig.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerWallet.h"
#include "core/collections/Contributions.h"
#include "core/collections/Registry.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Strings.h"
#include "home/HomeController.h"
#include "home/RoomCompletionAnimation.h"
#include "hud/HUDButtons.h"
#include "hud/HUDCounters.h"
#include "hud/HUDIcons.h"
#include "hud/HUDLayout.h"
#include "hud/HUDPopupChain.h"
#include "hud/HUDRails.h"
#include "hud/HUDRooms.h"
#include "hud/HUDTutorialGuide.h"
#include "hud/HUDViewController.h"
#include "hud/HomePopups.h"
#include "hud/RewardsQueue.h"
#include "hud/currencies/OtherCurrenciesView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "hud/tasks/RoomTaskListView.h"
#include "services/assets/PrefabLoader.h"
#include "ui/animation/AnimatorStateMachineAdapter.h"
#include "ui/orientation/DeviceOrientationEventManager.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/fonts/FontController.h"
#include "ui/views/ViewPresentationManager.h"
#include "ui/views/ViewRoles.h"

namespace velmora {

namespace {

// Templates may leave a button out, so null is accepted here and the callers need not check.
void SetButtonEnabled(const Ref<Button>& button, bool enabled) {
    if (button) {
        button->SetEnabled(enabled);
    }
}

// An object that is missing, or has no Button on it, is left alone.
void SetButtonOn(const Ref<GameObject>& object, bool enabled) {
    if (object) {
        SetButtonEnabled(object->GetComponent<Button>(), enabled);
    }
}

} // namespace

// Each part receives a reference to the HUD while it is still being built, so a part's constructor
// may keep that reference but must not reach through it for its sibling parts.
HUDView::HUDView()
    : _counters(std::make_unique<HUDCounters>(*this)),
      _rails(std::make_unique<HUDRails>(*this)),
      _layout(std::make_unique<HUDLayout>(*this)),
      _buttons(std::make_unique<HUDButtons>(*this)),
      _rooms(std::make_unique<HUDRooms>(*this)),
      _popups(std::make_unique<HUDPopupChain>(*this)),
      _guide(std::make_unique<HUDTutorialGuide>(*this)) {}

// Defined here because destroying the parts through their unique pointers needs their complete
// types.
HUDView::~HUDView() = default;

void HUDView::Awake() {
    for (const Ref<GameObject>& placeholder : _placeholders) {
        if (!placeholder) {
            continue;
        }
        // A placeholder names the template that takes its place; one that does not load stays.
        if (const Ref<GameObject> loaded = PrefabLoader::InstantiateOnObject(placeholder, placeholder->Name())) {
            // The template is first made under the placeholder, so it has to move up to the
            // placeholder's parent before the placeholder is destroyed, or it would go with it.
            // Taking over the sibling index keeps its place in the drawing order.
            const Ref<Transform> parent = placeholder->GetTransform()->Parent();
            loaded->GetTransform()->SetParent(parent, false);
            loaded->GetTransform()->SetSiblingIndex(placeholder->GetTransform()->SiblingIndex());
            Destroy(placeholder);
        }
    }
    if (_coinContainer) {
        for (const Ref<Button>& button : _coinContainer->GetComponentsInChildren<Button>(false)) {
            button->SetEnabled(false);
        }
    }
    // The rails are looked up before the two parts below set to work, and the layout notes them at
    // rest while they hold no contributed icons and no shape has been applied.
    _leftRail = FindRecursively(GetGameObject(), kLeftRailName);
    _rightRail = FindRecursively(GetGameObject(), kRightRailName);
    _layout->NoteRailsAtRest();
    _rails->AddContributedIcons();
    // The menu arrives through a callback, and until then _bottomMenuHUD is null; the code that
    // uses it checks for that.
    BottomMenuHudView::Create(GetGameObject(), Bind(this, [this](Ref<BottomMenuHudView> menu) {
                                  _bottomMenuHUD = menu;
                                  // It comes in with the rest of the HUD.
                                  menu->Hide();
                              }));
    // A phone may turn on its side once the HUD is up, as the landscape layouts turn it, and back.
    DeviceOrientationEventManager::Instance().DeviceOrientationChanged += Bind(this, &HUDView::LayOutForShape);
    // The event above reports changes only, so the shape the device already has is applied by
    // hand.
    LayOutForShape();
    // Nothing shows until the first header pass, or the show clip would enable buttons meant to stay off.
    SetActiveIfNotNull(_container, false);
}

// Setting inBackground makes the first header pass that finds the home uncovered bring the HUD in.
void HUDView::Start() {
    inBackground = true;
    headerCoroutine = StartCoroutine(UpdateHeader());
    _counters->ResumeDemoCurrencyDropdown();
}

// On the first enabling there is no header routine yet, so the restart below is skipped and Start
// makes one. Later enablings pick up the loop that OnDisable suspended.
void HUDView::OnEnable() {
    Registry<HUDView>::Instance().Register(RegistryKey, this);
    ApplicationController::OnApplicationWillEnterGame() += Bind(this, &HUDView::OnWillEnterGame);
    if (headerCoroutine && !headerCoroutine.IsRunning()) {
        // Deactivation ended the old loop; a fresh one goes on as it did.
        headerCoroutine = StartCoroutine(headerCoroutine.IsDone() ? UpdateHeader() : headerCoroutine);
    }
}

// The orientation manager outlives a HUD, so the binding must be removed. If the manager no longer
// exists, asking for its instance is avoided.
void HUDView::OnDestroy() {
    if (DeviceOrientationEventManager::IsInstantiated()) {
        DeviceOrientationEventManager::Instance().DeviceOrientationChanged -= Bind(this, &HUDView::LayOutForShape);
    }
}

// Mirrors OnEnable. The loop is suspended, not dropped, so that enabling again can carry on from
// it.
void HUDView::OnDisable() {
    Registry<HUDView>::Instance().Unregister(RegistryKey, this);
    ApplicationController::OnApplicationWillEnterGame() -= Bind(this, &HUDView::OnWillEnterGame);
    headerCoroutine.Suspend();
}

void HUDView::OnWillEnterGame(Ptr<PuzzleMessage>) {
    HomePopups::VisitEnded();
    GetComponent<RootView>()->Hide();
}

// Returns null when the prefab does not load, so callers have to check.
Ref<GameObject> HUDView::LoadHUDPrefabObject(const std::string& path) {
    const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(GetGameObject(), path);
    SetActiveIfNotNull(made, true);
    // A tutorial's note lies over the rest of the home, the counters' toasts included, and under any dialog.
    if (made && GetTransform()->Parent()) {
        Canvas::Raise(*made, *GetGameObject());
    }
    return made;
}

// Null both when there is no home and when the home has no HUD.
Ref<HUDView> HUDView::AtHome() {
    const Ref<HomeController> home = HomeController::Instance();
    return home ? home->HUD() : nullptr;
}

namespace {

// Takes the getter of one part, so that the AtHome functions below share one null check. The
// pointer returned is borrowed: the HUD owns the part, and the pointer must not be kept beyond the
// HUD's life.
template <class Part>
Part* PartAtHome(Part& (HUDView::*part)() const) {
    const Ref<HUDView> hud = HUDView::AtHome();
    return hud ? &((*hud).*part)() : nullptr;
}

} // namespace

HUDCounters* HUDCounters::AtHome() {
    return PartAtHome(&HUDView::Counters);
}

HUDRails* HUDRails::AtHome() {
    return PartAtHome(&HUDView::Rails);
}

HUDLayout* HUDLayout::AtHome() {
    return PartAtHome(&HUDView::Layout);
}

HUDButtons* HUDButtons::AtHome() {
    return PartAtHome(&HUDView::Buttons);
}

HUDRooms* HUDRooms::AtHome() {
    return PartAtHome(&HUDView::Rooms);
}

HUDPopupChain* HUDPopupChain::AtHome() {
    return PartAtHome(&HUDView::Popups);
}

HUDTutorialGuide* HUDTutorialGuide::AtHome() {
    return PartAtHome(&HUDView::Guide);
}

// The strip has to be made before the refresh, which sets its arrows, and the pointers are cleared
// before UpdateTutorialFTUE chooses one. That call comes last because it may hide the HUD again
// for a new player.
void HUDView::Configure(const Ptr<HUDViewController>& controller) {
    _controller = controller;
    if (_puzzleButton) {
        _puzzleButton->GetGameObject()->SetActive(true);
    }
    SetActiveIfNotNull(_coinContainer, true);
    _rooms->UpdateRoomTaskListButton();
    _counters->UpdateEventCurrency();
    _rooms->ConfigureRoomProgression();
    SetActiveIfNotNull(_guide->_playTutorialArrow, false);
    SetActiveIfNotNull(_guide->_playTutorialContainer, false);
    SetActiveIfNotNull(_guide->_decurseTutorialContainer, false);
    SetActiveIfNotNull(_flythroughSkipButton, false);
    SetActiveIfNotNull(_guide->_toolTip, false);
    _counters->ShowGemSaleTimer();
    _rooms->RefreshOnExpansionBuild(false, false);
    _guide->UpdateTutorialFTUE();
}

bool HUDView::IsPresenting() const {
    // The title screen lies over the home without being presented; the HUD comes in after it.
    return ViewPresentationManager::Instance().IsPresenting() || PreGameLoginScreenView::Instance();
}

// While a screen covers the home and the HUD is not showing, the loop rests at the first wait.
// Before the game state is ready it skips the pass but still waits out the interval, so it does
// not spin.
Routine HUDView::UpdateHeader() {
    while (true) {
        co_yield WaitUntil(Bind(this, [this] { return _showingHUD || !IsPresenting(); }));
        if (GameState::IsInitialized()) {
            HeaderPass();
        }
        co_yield WaitForSeconds(kHeaderSeconds);
    }
}

void HUDView::HeaderPass() {
    HUDCounters& counters = *_counters;
    counters.UpdateEnergyAmount();
    counters.UpdateEnergyButton();
    counters.UpdateTimerText();
    counters.UpdateSettingsBadge();
    _layout->UpdateBottomMenuHUD();
    // Rewards still in the queue are held back from the counters although the wallet already has
    // them. With 120 gems in the wallet and 20 queued the counter shows 100, and it reaches 120
    // when the queue has emptied.
    counters.SetGems(UserWallet().Gems() - RewardsQueue::Instance().TotalQueuedGems());
    counters.SetCoins(UserWallet().Coins() - RewardsQueue::Instance().TotalQueuedCoins());
    counters.UpdateGemsButtonBadge();
    for (const Ref<GameObject>& container : _iapEnabledContainers) {
        SetActiveIfNotNull(container, App::Config().IsIAPEnabled());
    }
    counters.SetLevel(PlayerLevel());
    counters.UpdateGemSaleTimer();
    _rails->UpdateEventHUD();
    if (UserRooms().CellCount() <= 1 && PlayerLevel() == 1) {
        SetActiveIfNotNull(_LTESlideIn, false);
    }
    _guide->UpdateTutorialHUD();
    // A popup shown here may cover the home, so IsPresenting is asked afresh below before the HUD
    // is brought in.
    if (!IsPresenting()) {
        _popups->ShowPopupsIfNeeded(false);
    }
    if (!IsPresenting() && inBackground) {
        ShowHUD();
        inBackground = false;
    }
}

// May be called at any time: it does nothing during the tap-a-cell tutorial, and turns into a
// request for the header loop while a screen covers the home.
void HUDView::ShowHUD() {
    if (_guide->IsShowingTutorialFTUE()) {
        return;
    }
    if (IsPresenting()) {
        // A press on the HUD while a screen still covers the home would be refused; the header brings the HUD in
        // once the screen has gone.
        inBackground = true;
        return;
    }
    _showingHUD = true;
    SetActiveIfNotNull(_container, true);
    SetActiveIfNotNull(_roomButton, true);
    // The show clip gives the buttons back as it fades in; a HUD that is already up, or stays so because it was shown
    // in the frame that hid it, plays no clip and takes presses at once.
    const bool clipWillPlay = _hudButtonsAc && (_hudButtonsAc->IsInState("Hidden") || _hudButtonsAc->IsInState("Hide"));
    // The animator's state was read before this trigger, since the trigger may move it on.
    // Clearing the opposite trigger keeps an unused Hide from playing after the HUD has come in.
    if (_hudButtonsAc) {
        _hudButtonsAc->SetTrigger("Show");
        _hudButtonsAc->ResetTrigger("Hide");
    }
    // With a clip on its way the hold stays, and GameLoaded ends it.
    if (!clipWillPlay) {
        EnableHUD(kHiddenHold);
    }
    if (_showHUDButtonAnimator && _showHUDButtonAnimator->GetGameObject()->ActiveInHierarchy()) {
        _showHUDButtonAnimator->SetBool("ShowUI", true);
    }
    if (_hideHUDButtonAnimator && _hideHUDButtonAnimator->GetGameObject()->ActiveInHierarchy()) {
        _hideHUDButtonAnimator->SetBool("HideUI", false);
    }
    if (_hideHUDButton) {
        _hideHUDButton->SetInteractable(true);
    }
    _rails->UpdateEventHUD();
    // Contributed tutorials hear of the showing after the rails have been filled, so the icons
    // they point at are already up to date.
    for (const auto& tutorial : Contributions<HUDTutorials>::All()) {
        if (tutorial.entry.hudShown) {
            tutorial.entry.hudShown();
        }
    }
    // The room button was switched on above and goes off again here, so it shows only where there
    // is no bottom menu.
    if (_bottomMenuHUD) {
        _bottomMenuHUD->Show();
        // The menu's own tabs lead to the list of rooms.
        SetActiveIfNotNull(_roomButton, false);
    }
    _counters->DemoCurrencyDropdown();
}

// `hideUI` also works the player's own hide button, and `autoShow` brings the HUD back after
// _showHUDWaitTime. With neither, the HUD stays away until something calls ShowHUD or sets
// inBackground.
void HUDView::HideHUD(bool hideUI, bool autoShow) {
    // Cleared first because EndHideAnimation, called directly below when there is no animator,
    // switches the container off only if this is false.
    _showingHUD = false;
    DisableHUD(kHiddenHold);
    if (_hudButtonsAc) {
        _hudButtonsAc->SetTrigger("Hide");
        _hudButtonsAc->ResetTrigger("Show");
    } else {
        EndHideAnimation();
    }
    SetActiveIfNotNull(_LTESlideIn, false);
    for (const auto& tutorial : Contributions<HUDTutorials>::All()) {
        if (tutorial.entry.hudHidden) {
            tutorial.entry.hudHidden();
        }
    }
    if (hideUI) {
        if (_hideHUDButtonAnimator) {
            _hideHUDButtonAnimator->SetBool("HideUI", true);
        }
        if (_hideHUDButton) {
            _hideHUDButton->SetInteractable(false);
        }
    }
    // Any earlier timer is stopped in every case, so that a return planned by a previous hide
    // cannot undo this one.
    _autoShowHUDCoroutine.Stop();
    if (autoShow) {
        _autoShowHUDCoroutine = StartCoroutine(AutoShowHUD(_showHUDWaitTime));
    }
    PauseHUDFeatureAnimations();
    _rooms->HideSecondaryExpansionTooltip();
    // Withdraws any request for the header loop to bring the HUD back, which would otherwise end
    // this hide at its next pass.
    inBackground = false;
    if (_bottomMenuHUD) {
        _bottomMenuHUD->Hide();
    }
    // A stopped demonstration stays held, so that the dropdown is not shown off again.
    _counters->StopDemoCurrencyDropdown();
    _counters->SetCurrencyDropdown(false);
}

Routine HUDView::AutoShowHUD(float seconds) {
    co_yield WaitForSeconds(seconds);
    ShowHUD();
}

// The flag must be set after HideHUD, which clears it. The header loop then shows the HUD again
// once nothing covers the home.
void HUDView::SendToBackground() {
    HideHUD(false, false);
    inBackground = true;
}

// If the HUD was called back while the hide clip still ran, _showingHUD is true again and the
// container stays on.
void HUDView::EndHideAnimation() {
    if (!_showingHUD) {
        SetActiveIfNotNull(_container, false);
    }
}

// Bound by name in the description below, so the template can call it. Downloads and icon
// animations start again even when the HUD is hidden; the buttons do not.
void HUDView::GameLoaded() {
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->ReadyForAssetDownloads = true;
    }
    ResumeHUDFeatureAnimations();
    // Only the hide's hold ends here: a tutorial that holds the buttons lets them go itself when it ends.
    if (_showingHUD) {
        EnableHUD(kHiddenHold);
    }
}

// Switches the buttons without looking at the holders, so it is to be reached through
// ApplyButtonHolds, which also handles the coins button and the spotlit icon.
void HUDView::SetButtonsEnabled(bool enabled) {
    if (enabled) {
        Log::Info("EnableHUD()");
    } else {
        Log::Info("DisableHUD(): held by {0}", Join(_buttonHolders, ", "));
    }
    SetButtonOn(_roomButton, enabled);
    SetButtonEnabled(_energyButton, enabled);
    SetButtonEnabled(_gemsButton, enabled);
    SetButtonEnabled(_puzzleButton, enabled);
    SetButtonEnabled(_settingsButton, enabled);
    SetButtonOn(_piggyBankButton, enabled);
    SetButtonOn(_bluePrintButton, enabled);
    if (_bottomMenuHUD) {
        _bottomMenuHUD->Enabled(enabled);
    }
    _rails->SetIconsTappable(enabled);
}

// Ends one holder's claim and no other. If both the hide and a tutorial hold the buttons, ending
// the hide's hold leaves them off until the tutorial ends its own. Releasing a hold that was never
// taken does no harm.
void HUDView::EnableHUD(std::string_view holder) {
    std::erase(_buttonHolders, holder);
    if (holder == kTutorialHold) {
        _spotlitIcon = nullptr;
    }
    ApplyButtonHolds();
}

// Holds are not counted: a holder that asks twice appears once, and a single EnableHUD with its
// name ends the hold.
void HUDView::DisableHUD(std::string_view holder) {
    if (std::ranges::find(_buttonHolders, holder) == _buttonHolders.end()) {
        _buttonHolders.emplace_back(holder);
    }
    ApplyButtonHolds();
}

// The order matters: SetButtonsEnabled turns the icons off along with the rest, and only then is
// the spotlit one turned on again. Run the other way round, the one icon the tutorial waits on
// would be dead.
void HUDView::ApplyButtonHolds() {
    const bool free = _buttonHolders.empty();
    SetButtonsEnabled(free);
    SetButtonEnabled(_coinsButton, free);
    if (free || !_spotlitIcon) {
        return;
    }
    // A spotlight's shade holds only what is drawn before it, and an icon on the other rail stands above it.
    _spotlitIcon->SetEnabled(true);
    for (const Ref<Button>& button : _spotlitIcon->GetComponentsInChildren<Button>(true)) {
        button->SetEnabled(true);
    }
}

// The icon is noted before the hold is taken, because DisableHUD applies the holds at once and
// must already know which icon to spare. EnableHUD with the tutorial hold forgets it again.
void HUDView::EnableHUDIcon(const Ref<Component>& icon) {
    _spotlitIcon = icon;
    DisableHUD(kTutorialHold);
}

void HUDView::HideRestOfHUD() {
    SetActiveIfNotNull(_restOfHUDcontainer, false);
}

// The player's own hiding of the HUD, which ends by itself when the wait time is over.
void HUDView::OnHideHUDPress() {
    HideHUD(true, true);
}

void HUDView::ShowFlythroughSkipButton() {
    SetActiveIfNotNull(_flythroughSkipButton, true);
}

void HUDView::HideFlythroughSkipButton() {
    SetActiveIfNotNull(_flythroughSkipButton, false);
}

void HUDView::OnPlaythroughSkipPressed() {
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->CompletionAnimation().EndFlythrough();
    }
}

// Called on every hide and matched by the resume in GameLoaded. Features without the callback are
// passed over.
void HUDView::PauseHUDFeatureAnimations() {
    for (const auto& item : Contributions<HUDIcons>::All()) {
        if (item.entry.pause) {
            item.entry.pause();
        }
    }
}

void HUDView::ResumeHUDFeatureAnimations() {
    for (const auto& item : Contributions<HUDIcons>::All()) {
        if (item.entry.resume) {
            item.entry.resume();
        }
    }
}

void HUDView::LateUpdate() {
    _rails->RaiseSpotlights();
}

// Forwards to the layout part so that the orientation event has a method of the HUD to bind, one
// that OnDestroy can name again to take the binding off.
void HUDView::LayOutForShape() {
    _layout->LayOutForShape();
}

// The template binds the parts' widgets and presses by their own names, as if they were the HUD's.
#define PART_FIELD(part, member) NAMED_FIELD(#member, part->member)
// Registers a press under the method's bare name and forwards it to the part. The value that comes
// with the press is ignored, so this suits only methods that can be called without arguments.
#define PART_HANDLER(part, method)                                                                                     \
    type.AddHandler(#method, nullptr, [](void* owner, const Value&) -> Routine {                                       \
        VELMORA_SELF(owner)->part->method();                                                                           \
        return {};                                                                                                     \
    })

// The member names double as the keys the template binds by, so renaming a field or handler here
// breaks its link to the template unless the template changes too. Two parts must not use the same
// name, since all of them share the HUD's single set of names.
DESCRIBE(HUDView) {
    OPTIONAL_FIELD(_container);
    OPTIONAL_FIELD(_topCenterHUDContainer);
    PART_FIELD(_rails, _featureWidgetContainer);
    OPTIONAL_FIELD(_bottomCenterHUDContainer);
    OPTIONAL_FIELD(_puzzleButtonHUDContainer);
    OPTIONAL_FIELD(_restOfHUDcontainer);
    OPTIONAL_FIELD(_coinContainer);
    PART_FIELD(_rooms, _roomTaskListButton);
    OPTIONAL_FIELD(_iapEnabledContainers);
    OPTIONAL_FIELD(_placeholders);
    OPTIONAL_FIELD(_destroyObjectsInPartnerMode);
    PART_FIELD(_buttons, _DIYSliderContainer);
    PART_FIELD(_buttons, _DIYSlider);
    OPTIONAL_FIELD(_puzzleButton);
    OPTIONAL_FIELD(_energyButton);
    OPTIONAL_FIELD(_gemsButton);
    OPTIONAL_FIELD(_coinsButton);
    OPTIONAL_FIELD(_settingsButton);
    OPTIONAL_FIELD(_hideHUDButton);
    OPTIONAL_FIELD(_roomButton);
    OPTIONAL_FIELD(_roomButtonsColumn);
    OPTIONAL_FIELD(_bluePrintButton);
    OPTIONAL_FIELD(_piggyBankButton);
    PART_FIELD(_counters, _currencyDropdownButton);
    OPTIONAL_FIELD(_flythroughSkipButton);
    PART_FIELD(_rooms, _secondaryExpansionNextButtonTooltip);
    PART_FIELD(_rooms, _secondaryExpansionTutorialContainer);
    PART_FIELD(_rooms, _bottomSecondaryExpansionTutorialContainer);
    PART_FIELD(_counters, _gemsButtonBadge);
    PART_FIELD(_counters, _gemsButtonBadgeText);
    PART_FIELD(_counters, _settingsButtonBadgeContainer);
    PART_FIELD(_counters, _settingsButtonBadgeText);
    PART_FIELD(_counters, _levelText);
    PART_FIELD(_counters, _gemsText);
    PART_FIELD(_counters, _coinsText);
    PART_FIELD(_counters, _energyAmountText);
    PART_FIELD(_counters, _timerText);
    PART_FIELD(_counters, _timerTextBackground);
    PART_FIELD(_counters, _infiniteEnergyImage);
    PART_FIELD(_counters, _energyIcon);
    PART_FIELD(_counters, _puzzleButtonCurrencyIcons);
    OPTIONAL_FIELD(_LTESlideIn);
    PART_FIELD(_guide, _toolTip);
    PART_FIELD(_guide, _toolTipText);
    PART_FIELD(_guide, _toolTipCoupon);
    PART_FIELD(_counters, _gemSaleTimer);
    PART_FIELD(_counters, _gemSaleCountdownLabel);
    OPTIONAL_FIELD(_hudButtonsAc);
    OPTIONAL_FIELD(_hudButtonAnimatorAdapter);
    OPTIONAL_FIELD(_showHUDButtonAnimator);
    OPTIONAL_FIELD(_hideHUDButtonAnimator);
    PART_FIELD(_counters, _currencyDropdownAnimator);
    PART_FIELD(_counters, _otherCurrenciesDropdown);
    PART_FIELD(_guide, _decurseTutorialContainer);
    PART_FIELD(_guide, _playTutorialContainer);
    PART_FIELD(_guide, _playTutorialArrow);
    PART_FIELD(_guide, _blueprintTutorialContainer);
    OPTIONAL_FIELD(_newLTENotif);
    FIELD(_showHUDWaitTime);
    HANDLER(GameLoaded);
    HANDLER(EndHideAnimation);
    // These presses go straight to HUDButtons; the HUD adds no check of its own.
    PART_HANDLER(_buttons, OnPlayButtonPressed);
    PART_HANDLER(_buttons, OnRoomButtonPressed);
    PART_HANDLER(_buttons, OnBluePrintButtonPressed);
    PART_HANDLER(_buttons, OnEnergyButtonPressed);
    PART_HANDLER(_buttons, OnGemsButtonPressed);
    PART_HANDLER(_buttons, OnCoinButtonPressed);
    PART_HANDLER(_buttons, OnSettingsButtonPressed);
    PART_HANDLER(_buttons, OnRoomTaskListButtonPressed);
    PART_HANDLER(_buttons, OnSecondaryNextButtonPressed);
    PART_HANDLER(_buttons, OnSecondaryPreviousButtonPressed);
    HANDLER(OnHideHUDPress);
    HANDLER(OnPlaythroughSkipPressed);
    PART_HANDLER(_counters, OnCurrencyDropdownPressed);
    // Written out by hand because the slider's value has to be passed on as a float, which the
    // macro above does not do.
    type.AddHandler("RotateDIY", &FieldTypeOf<float>(), [](void* owner, const Value& value) -> Routine {
        VELMORA_SELF(owner)->_buttons->RotateDIY(FromValue<float>(value));
        return {};
    });
}

#undef PART_HANDLER
#undef PART_FIELD

} // namespace velmora
