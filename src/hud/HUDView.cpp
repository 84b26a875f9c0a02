#include "hud/HUDView.h"

#include "app/App.h"
#include "app/control/ApplicationController.h"
#include "app/localization/LocalizationManager.h"
#include "app/screens/PreGameLoginScreenView.h"
#include "app/state/GameState.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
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
#include "hud/HUDIcons.h"
#include "hud/HUDViewController.h"
#include "hud/HomePopups.h"
#include "hud/IHUDIconView.h"
#include "hud/currencies/GemSales.h"
#include "hud/currencies/OtherCurrenciesView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "hud/tasks/RoomTaskListView.h"
#include "services/assets/PrefabLoader.h"
#include "services/time/TimeUtils.h"
#include "ui/animation/AnimatorStateMachineAdapter.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/fonts/FontController.h"
#include "ui/views/ViewPresentationManager.h"
#include "ui/views/ViewRoles.h"

namespace velmora {

namespace {

/// The pickups leave once the HUD has come in.

void SetButtonEnabled(const Ref<Button>& button, bool enabled) {
    if (button) {
        button->SetEnabled(enabled);
    }
}

void SetButtonOn(const Ref<GameObject>& object, bool enabled) {
    if (object) {
        SetButtonEnabled(object->GetComponent<Button>(), enabled);
    }
}

} // namespace

void HUDView::Awake() {
    for (const Ref<GameObject>& placeholder : _placeholders) {
        if (!placeholder) {
            continue;
        }
        // A placeholder names the template that takes its place; one that does not load stays.
        if (const Ref<GameObject> loaded = PrefabLoader::InstantiateOnObject(placeholder, placeholder->Name())) {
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
    _leftRail = FindRecursively(GetGameObject(), kLeftRailName);
    _rightRail = FindRecursively(GetGameObject(), kRightRailName);
    for (const Ref<GameObject>& rail : {_leftRail, _rightRail}) {
        if (const auto* rect = rail ? dynamic_cast<RectTransform*>(rail->GetTransform()) : nullptr) {
            _railRestX.emplace_back(rail, rect->AnchoredPosition().x);
        }
    }
    AddContributedIcons();
    BottomMenuHudView::Create(GetGameObject(), Bind(this, [this](Ref<BottomMenuHudView> menu) {
                                  _bottomMenuHUD = menu;
                                  // It comes in with the rest of the HUD.
                                  menu->Hide();
                              }));
    // A phone may turn on its side once the HUD is up, as the landscape layouts turn it, and back.
    SubscribeToShape();
    LayOutForShape();
    // Nothing shows until the first header pass, or the show clip would enable buttons meant to stay off.
    SetActiveIfNotNull(_container, false);
}

void HUDView::AddContributedIcons() {
    std::vector<Ref<Component>> headIcons;
    int headsLeft = 0;
    int headsRight = 0;
    for (const auto& item : Contributions<HUDIcons>::All()) {
        const Ref<GameObject> rail = item.entry.rightRail ? _rightRail : _leftRail;
        const Ref<GameObject> made = rail ? PrefabLoader::InstantiateOnObject(rail, item.entry.templatePath) : nullptr;
        if (!made) {
            Log::Error("HUDView: no rail or no template for the icon of {0}", item.name);
            continue;
        }
        if (item.entry.headOfRail) {
            int& placed = item.entry.rightRail ? headsRight : headsLeft;
            made->GetTransform()->SetSiblingIndex(placed++);
        }
        for (const Ptr<Component>& component : made->Components()) {
            if (const Ref<IHUDIconView> icon = Ref<Component>(component).As<IHUDIconView>()) {
                icon->Refresh(false);
                (item.entry.headOfRail ? headIcons : _contributedIcons).emplace_back(component);
            }
        }
    }
    _contributedIcons.insert(_contributedIcons.end(), headIcons.begin(), headIcons.end());
}

void HUDView::Start() {
    inBackground = true;
    headerCoroutine = StartCoroutine(UpdateHeader());
    if (_currencyDropdownCoroutine) {
        _currencyDropdownCoroutine.Stop();
        _currencyDropdownCoroutine = StartCoroutine(ShowCurrencyDropdownAnim());
    }
}

void HUDView::OnEnable() {
    Registry<HUDView>::Instance().Register(RegistryKey, this);
    ApplicationController::OnApplicationWillEnterGame() += Bind(this, &HUDView::OnWillEnterGame);
    if (headerCoroutine && !headerCoroutine.IsRunning()) {
        // Deactivation ended the old loop; a fresh one goes on as it did.
        headerCoroutine = StartCoroutine(headerCoroutine.IsDone() ? UpdateHeader() : headerCoroutine);
    }
}

void HUDView::OnDestroy() {
    UnsubscribeFromShape();
}

void HUDView::OnDisable() {
    Registry<HUDView>::Instance().Unregister(RegistryKey, this);
    ApplicationController::OnApplicationWillEnterGame() -= Bind(this, &HUDView::OnWillEnterGame);
    headerCoroutine.Suspend();
}

void HUDView::OnWillEnterGame(Ptr<PuzzleMessage>) {
    HomePopups::VisitEnded();
    GetComponent<RootView>()->Hide();
}

Ref<GameObject> HUDView::LoadHUDPrefabObject(const std::string& path) {
    const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(GetGameObject(), path);
    SetActiveIfNotNull(made, true);
    // A tutorial's note lies over the rest of the home, the counters' toasts included, and under any dialog.
    if (made && GetTransform()->Parent()) {
        Canvas::Raise(*made, *GetGameObject());
    }
    return made;
}

Ref<HUDView> HUDView::AtHome() {
    const Ref<HomeController> home = HomeController::Instance();
    return home ? home->HUD() : nullptr;
}

void HUDView::Configure(const Ptr<HUDViewController>& controller) {
    _controller = controller;
    if (_puzzleButton) {
        _puzzleButton->GetGameObject()->SetActive(true);
    }
    SetActiveIfNotNull(_coinContainer, true);
    UpdateRoomTaskListButton();
    UpdateEventCurrency();
    ConfigureRoomProgression();
    SetActiveIfNotNull(_playTutorialArrow, false);
    SetActiveIfNotNull(_playTutorialContainer, false);
    SetActiveIfNotNull(_decurseTutorialContainer, false);
    SetActiveIfNotNull(_flythroughSkipButton, false);
    SetActiveIfNotNull(_toolTip, false);
    ShowGemSaleTimer();
    RefreshOnExpansionBuild(false, false);
    UpdateTutorialFTUE();
}

void HUDView::ShowGemSaleTimer() {
    const int64_t left = GemSales::SecondsLeft();
    SetActiveIfNotNull(_gemSaleTimer, left > 0);
    if (left > 0 && _gemSaleCountdownLabel) {
        _gemSaleCountdownLabel->SetupCountdown(
            left,
            // The pill says what its time is for: alone under the gems, a red time read as a warning of nothing.
            [](int seconds) { return Localize("GEM_SALE:HUD_TIMER", TimeUtils::FormatTwoDigitDHMSString(seconds)); },
            nullptr, nullptr);
    }
}

bool HUDView::IsPresenting() const {
    // The title screen lies over the home without being presented; the HUD comes in after it.
    return ViewPresentationManager::Instance().IsPresenting() || PreGameLoginScreenView::Instance();
}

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
    AppUser& user = App::User();
    UpdateEnergyAmount();
    UpdateEnergyButton();
    UpdateTimerText();
    UpdateSettingsBadge();
    UpdateBottomMenuHUD();
    SetGems(user.Wallet().Gems() - RewardsQueue::Instance().TotalQueuedGems());
    SetCoins(user.Wallet().Coins() - RewardsQueue::Instance().TotalQueuedCoins());
    UpdateGemsButtonBadge();
    for (const Ref<GameObject>& container : _iapEnabledContainers) {
        SetActiveIfNotNull(container, App::Config().IsIAPEnabled());
    }
    SetLevel(PlayerLevel());
    // A sale that starts or ends while the home is shown.
    if (_gemSaleTimer && _gemSaleTimer->ActiveSelf() != (GemSales::SecondsLeft() > 0)) {
        ShowGemSaleTimer();
    }
    UpdateEventHUD();
    if (user.Rooms().CellCount() <= 1 && PlayerLevel() == 1) {
        SetActiveIfNotNull(_LTESlideIn, false);
    }
    UpdateTutorialHUD();
    if (!IsPresenting()) {
        ShowPopupsIfNeeded(false);
    }
    if (!IsPresenting() && inBackground) {
        ShowHUD();
        inBackground = false;
    }
}

void HUDView::ShowHUD() {
    if (_decurseTutorialContainer && _decurseTutorialContainer->ActiveInHierarchy()) {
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
    if (_hudButtonsAc) {
        _hudButtonsAc->SetTrigger("Show");
        _hudButtonsAc->ResetTrigger("Hide");
    }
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
    UpdateEventHUD();
    for (const auto& tutorial : Contributions<HUDTutorials>::All()) {
        if (tutorial.entry.hudShown) {
            tutorial.entry.hudShown();
        }
    }
    if (_bottomMenuHUD) {
        _bottomMenuHUD->Show();
        // The menu's own tabs lead to the list of rooms.
        SetActiveIfNotNull(_roomButton, false);
    }
    DemoCurrencyDropdown();
}

void HUDView::HideHUD(bool hideUI, bool autoShow) {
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
    _autoShowHUDCoroutine.Stop();
    if (autoShow) {
        _autoShowHUDCoroutine = StartCoroutine(AutoShowHUD(_showHUDWaitTime));
    }
    PauseHUDFeatureAnimations();
    SetActiveIfNotNull(_secondaryExpansionNextButtonTooltip, false);
    inBackground = false;
    if (_bottomMenuHUD) {
        _bottomMenuHUD->Hide();
    }
    // A stopped demonstration stays held, so that the dropdown is not shown off again.
    _currencyDropdownCoroutine.Stop();
    SetCurrencyDropdown(false);
}

Routine HUDView::AutoShowHUD(float seconds) {
    co_yield WaitForSeconds(seconds);
    ShowHUD();
}

void HUDView::SendToBackground() {
    HideHUD(false, false);
    inBackground = true;
}

void HUDView::EndHideAnimation() {
    if (!_showingHUD) {
        SetActiveIfNotNull(_container, false);
    }
}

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
    for (const Ref<Component>& icon : _contributedIcons) {
        if (icon) {
            const Ref<IHUDIconView> view = icon.As<IHUDIconView>();
            const bool spotlit = view && view->IsSpotlit();
            if (view && view->SetTappable(enabled || spotlit)) {
                continue;
            }
            for (const Ref<Button>& button : icon->GetComponentsInChildren<Button>(true)) {
                button->SetEnabled(enabled || spotlit);
            }
        }
    }
}

void HUDView::EnableHUD(std::string_view holder) {
    std::erase(_buttonHolders, holder);
    if (holder == kTutorialHold) {
        _spotlitIcon = nullptr;
    }
    ApplyButtonHolds();
}

void HUDView::DisableHUD(std::string_view holder) {
    if (std::ranges::find(_buttonHolders, holder) == _buttonHolders.end()) {
        _buttonHolders.emplace_back(holder);
    }
    ApplyButtonHolds();
}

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

void HUDView::EnableHUDIcon(const Ref<Component>& icon) {
    _spotlitIcon = icon;
    DisableHUD(kTutorialHold);
}

void HUDView::HideRestOfHUD() {
    SetActiveIfNotNull(_restOfHUDcontainer, false);
}

void HUDView::ShowRestOfHUD() {
    SetActiveIfNotNull(_restOfHUDcontainer, true);
}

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

DESCRIBE(HUDView) {
    OPTIONAL_FIELD(_container);
    OPTIONAL_FIELD(_topCenterHUDContainer);
    OPTIONAL_FIELD(_featureWidgetContainer);
    OPTIONAL_FIELD(_bottomCenterHUDContainer);
    OPTIONAL_FIELD(_puzzleButtonHUDContainer);
    OPTIONAL_FIELD(_restOfHUDcontainer);
    OPTIONAL_FIELD(_coinContainer);
    OPTIONAL_FIELD(_roomTaskListButton);
    OPTIONAL_FIELD(_iapEnabledContainers);
    OPTIONAL_FIELD(_placeholders);
    OPTIONAL_FIELD(_destroyObjectsInPartnerMode);
    OPTIONAL_FIELD(_DIYSliderContainer);
    OPTIONAL_FIELD(_DIYSlider);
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
    OPTIONAL_FIELD(_currencyDropdownButton);
    OPTIONAL_FIELD(_flythroughSkipButton);
    OPTIONAL_FIELD(_secondaryExpansionNextButtonTooltip);
    OPTIONAL_FIELD(_secondaryExpansionTutorialContainer);
    OPTIONAL_FIELD(_bottomSecondaryExpansionTutorialContainer);
    OPTIONAL_FIELD(_gemsButtonBadge);
    OPTIONAL_FIELD(_gemsButtonBadgeText);
    OPTIONAL_FIELD(_settingsButtonBadgeContainer);
    OPTIONAL_FIELD(_settingsButtonBadgeText);
    OPTIONAL_FIELD(_levelText);
    OPTIONAL_FIELD(_gemsText);
    OPTIONAL_FIELD(_coinsText);
    OPTIONAL_FIELD(_energyAmountText);
    OPTIONAL_FIELD(_timerText);
    OPTIONAL_FIELD(_timerTextBackground);
    OPTIONAL_FIELD(_infiniteEnergyImage);
    OPTIONAL_FIELD(_energyIcon);
    OPTIONAL_FIELD(_puzzleButtonCurrencyIcons);
    OPTIONAL_FIELD(_LTESlideIn);
    OPTIONAL_FIELD(_toolTip);
    OPTIONAL_FIELD(_toolTipText);
    OPTIONAL_FIELD(_toolTipCoupon);
    OPTIONAL_FIELD(_gemSaleTimer);
    OPTIONAL_FIELD(_gemSaleCountdownLabel);
    OPTIONAL_FIELD(_hudButtonsAc);
    OPTIONAL_FIELD(_hudButtonAnimatorAdapter);
    OPTIONAL_FIELD(_showHUDButtonAnimator);
    OPTIONAL_FIELD(_hideHUDButtonAnimator);
    OPTIONAL_FIELD(_currencyDropdownAnimator);
    OPTIONAL_FIELD(_otherCurrenciesDropdown);
    OPTIONAL_FIELD(_decurseTutorialContainer);
    OPTIONAL_FIELD(_playTutorialContainer);
    OPTIONAL_FIELD(_playTutorialArrow);
    OPTIONAL_FIELD(_blueprintTutorialContainer);
    OPTIONAL_FIELD(_newLTENotif);
    FIELD(_showHUDWaitTime);
    HANDLER(GameLoaded);
    HANDLER(EndHideAnimation);
    HANDLER(OnPlayButtonPressed);
    HANDLER(OnRoomButtonPressed);
    HANDLER(OnBluePrintButtonPressed);
    HANDLER(OnEnergyButtonPressed);
    HANDLER(OnGemsButtonPressed);
    HANDLER(OnCoinButtonPressed);
    HANDLER(OnSettingsButtonPressed);
    HANDLER(OnRoomTaskListButtonPressed);
    HANDLER(OnSecondaryNextButtonPressed);
    HANDLER(OnSecondaryPreviousButtonPressed);
    HANDLER(OnHideHUDPress);
    HANDLER(OnPlaythroughSkipPressed);
    HANDLER(OnCurrencyDropdownPressed);
    HANDLER(RotateDIY);
}

} // namespace velmora
