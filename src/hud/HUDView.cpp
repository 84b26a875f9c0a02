#include "hud/HUDView.h"

#include "app/App.h"
#include "app/control/ApplicationController.h"
#include "app/dialogs/EnergyRefilledView.h"
#include "app/dialogs/EnergyStoreViewController.h"
#include "app/dialogs/SettingsViewController.h"
#include "app/localization/LocalizationManager.h"
#include "app/state/GameState.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "decor/dailybonus/DailyBonusManager.h"
#include "engine/canvas/widgets/Button.h"
#include "events/EventManager.h"
#include "game/dialogs/LevelStartViewController.h"
#include "hud/HUDIcons.h"
#include "hud/IHUDIconView.h"
#include "hud/tasks/RoomTaskListModel.h"
#include "hud/tasks/RoomTaskListView.h"
#include "lte/LTEManager.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "services/assets/PrefabLoader.h"
#include "services/time/TimeUtils.h"
#include "store/CurrencyShopViewController.h"
#include "store/bundles/BundlePackManager.h"
#include "store/views/BundlePackButton.h"
#include "superrainbow/SuperRainbowFTUEView.h"
#include "superrainbow/SuperRainbowHUDIconView.h"
#include "superrainbow/SuperRainbowManager.h"
#include "ui/text/fonts/FontController.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora {

namespace {

constexpr float kWaitBeforeRewards = 0.8f;
constexpr float kEventRefreshSeconds = 0.4f;
constexpr const char* kSuperRainbowFTUEPath = "features/SuperRainbow/SuperRainbowFTUEView";
/// The rails are named in the template, and an icon's parent says which rail it is on.
constexpr std::string_view kLeftRail = "TopLeftSide";
constexpr std::string_view kRightRail = "TopRightSide";
/// The taller portrait layouts leave room for one more icon a rail.
constexpr int kIconsPerRail = 5;
constexpr int kIconsPerTallRail = 6;
/// Everything the HUD shows lies under this child.
constexpr std::string_view kContainer = "SafeArea";

void Show(const Ref<FontController>& label, const std::string& text) {
    if (label->GetText() != text) {
        label->SetText(text);
    }
}

std::string EnergyTimerText(AppUser& user) {
    if (user.IsInfiniteEnergy()) {
        return TimeUtils::FormatDayOrHMSString(user.TimeUntilInfiniteEnergyStop());
    }
    return user.Energy() >= user.MaxEnergy() ? Localize("HUD:FULL")
                                             : TimeUtils::TimerFromSeconds(user.TimeUntilNextEnergy());
}

/// Higher priorities first; among equals, the order in which they were offered.
void RefreshIconsViews(std::vector<Ref<IHUDIconView>>& icons, int maxCount) {
    std::ranges::stable_sort(icons, std::greater(), [](const Ref<IHUDIconView>& icon) { return icon->Priority(); });
    int shown = 0;
    for (const Ref<IHUDIconView>& icon : icons) {
        if (shown < maxCount && icon->Refresh(true)) {
            ++shown;
        } else {
            icon->Refresh(false);
        }
    }
}

} // namespace

void HUDView::Awake() {
    _superRainbowIcon->Refresh(false);
    AddContributedIcons();
}

void HUDView::AddContributedIcons() {
    for (const auto& item : Contributions<HUDIcons>::All()) {
        const Ref<GameObject> rail = FindRecursively(GetGameObject(), item.entry.rightRail ? kRightRail : kLeftRail);
        const Ref<GameObject> made = rail ? PrefabLoader::InstantiateOnObject(rail, item.entry.templatePath) : nullptr;
        if (!made) {
            Log::Error("HUDView: no rail or no template for the icon of {0}", item.name);
            continue;
        }
        for (const Ptr<Component>& component : made->Components()) {
            if (const Ref<IHUDIconView> icon = Ref<Component>(component).As<IHUDIconView>()) {
                icon->Refresh(false);
                _contributedIcons.emplace_back(component);
            }
        }
    }
}

void HUDView::OnEnable() {
    ApplicationController::OnApplicationWillEnterGame() += Bind(this, &HUDView::OnWillEnterGame);
    StartCoroutine(FlyQueuedRewards());
    StartCoroutine(RefreshEvents());
}

void HUDView::OnDisable() {
    ApplicationController::OnApplicationWillEnterGame() -= Bind(this, &HUDView::OnWillEnterGame);
}

void HUDView::OnWillEnterGame(Ptr<PuzzleMessage>) {
    GetComponent<RootView>()->Hide();
}

void HUDView::Update() {
    if (!GameState::IsInitialized()) {
        return;
    }
    AppUser& user = App::User();
    const LocalizationManager& texts = LocalizationManager::Instance();
    Show(_coinsText, texts.GetStringForNumber(std::max(user.Coins() - RewardsQueue::Instance().TotalQueuedCoins(), 0)));
    Show(_gemsText, texts.GetStringForNumber(std::max(user.Gems() - RewardsQueue::Instance().TotalQueuedGems(), 0)));
    Show(_energyText, EnergyStoreViewController::CurrentEnergyAsString());
    Show(_energyTimerText, EnergyTimerText(user));
    Show(_levelText, Localize("LEVEL_START:LEVEL", user.Level()));
}

Routine HUDView::FlyQueuedRewards() {
    co_yield WaitForSeconds(kWaitBeforeRewards);
    RewardsQueue::Instance().PresentAtHome(*this);
}

Routine HUDView::RefreshEvents() {
    while (true) {
        if (GameState::IsInitialized()) {
            UpdateEventHUD();
            UpdateRoomTaskListButton();
            ShowPopupsIfNeeded();
        }
        co_yield WaitForSeconds(kEventRefreshSeconds);
    }
}

template <class T>
void HUDView::AddIconView(const Ref<T>& icon) {
    if (!icon) {
        return;
    }
    const Ref<Transform> parent = icon->GetTransform()->Parent();
    const std::string rail = parent ? parent->GetGameObject()->Name() : "";
    if (rail == kLeftRail) {
        _leftIconViews.emplace_back(icon.template As<IHUDIconView>());
    } else if (rail == kRightRail) {
        _rightIconViews.emplace_back(icon.template As<IHUDIconView>());
    }
}

// TODO(home): waits for the first finished cell, once there are rooms; the event currencies, the head-to-head and
// tournament widgets, the furniture slider, the blueprint button and the events' icons.
void HUDView::UpdateEventHUD() {
    if (App::User().Level() < 1) {
        return;
    }
    _leftIconViews.clear();
    _rightIconViews.clear();
    AddIconView(_superRainbowIcon);
    AddIconView(_bundlePackButton);
    for (const Ref<Component>& icon : _contributedIcons) {
        AddIconView(icon);
    }
    const int maxCount = App::Config().GetPortraitMode() < PortraitMode::V2 ? kIconsPerRail : kIconsPerTallRail;
    RefreshIconsViews(_leftIconViews, maxCount);
    // TODO(piggy-bank): its button takes one place on the right rail while it shows.
    RefreshIconsViews(_rightIconViews, maxCount);
}

void HUDView::UpdateRoomTaskListButton() {
    if (!_roomTaskListButton) {
        return;
    }
    AppUser& user = App::User();
    const bool shown = user.CellCount() >= 2 || user.Level() > 1;
    _roomTaskListButton->GetGameObject()->SetActive(shown);
    if (shown) {
        const RoomTaskListViewModel model = RoomTaskListDataBuilder::BuildForExpansion(user.ActiveExpansionID());
        _roomTaskListButton->Refresh(model.completedTasks, model.totalTasks, model.notificationCount);
    }
}

// TODO(home): the ban notice, the navigation tutorial, queued toasts and actions, the high-priority event and offer
// dialogs, the gate of a finished cell, the other feature tutorials, the tooltips and the low-priority popups.
bool HUDView::ShowPopupsIfNeeded() {
    if (ViewPresentationManager::Instance().IsPresenting() || TutorialActive() ||
        !EventManager::CanShowEventPopup(true)) {
        return false;
    }
    // TODO(home): the high-priority steps of the other features come before the bundle pack's.
    if (EventManager::Instance().ShowHighPriorityPopupsIfNeeded({}, false)) {
        EventManager::RecordEventPopup();
        return true;
    }
    if (BundlePackManager::Instance().ShowPopupIfNeeded()) {
        EventManager::RecordEventPopup();
        return true;
    }
    // TODO(home): the gate of a finished cell, level 2 and the limited-time rooms, before the feature tutorials.
    if (ShowSuperRainbowFTUEIfNeeded()) {
        EventManager::RecordEventPopup();
        return true;
    }
    // TODO(home): the chain of the features' popups, of which the daily bonus is one.
    if (DailyBonusManager::Instance().ShowPopupIfNeeded()) {
        EventManager::RecordEventPopup();
        return true;
    }
    return false;
}

// TODO(home): the tutorials of the other features' icons and buttons, and of the rooms.
bool HUDView::TutorialActive() const {
    return IsSuperRainbowFTUEActive();
}

Ref<SuperRainbowFTUEView> HUDView::GetSuperRainbowFTUE() {
    if (!_superRainbowFTUE) {
        const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(GetGameObject(), kSuperRainbowFTUEPath);
        _superRainbowFTUE = made ? made->GetComponent<SuperRainbowFTUEView>() : nullptr;
        if (!_superRainbowFTUE) {
            return nullptr;
        }
        _superRainbowFTUE->Config(this);
    }
    _superRainbowFTUE->GetGameObject()->SetActive(true);
    return _superRainbowFTUE;
}

bool HUDView::IsSuperRainbowFTUEActive() const {
    return _superRainbowFTUE && _superRainbowFTUE->GetGameObject()->ActiveInHierarchy();
}

bool HUDView::ShowSuperRainbowFTUEIfNeeded() {
    if (!SuperRainbowManager::IsFeatureEnabled() || App::User().IsTutorialCompleted(Tutorials::SuperRainbow)) {
        return false;
    }
    _superRainbowIcon->GetGameObject()->SetActive(true);
    GetSuperRainbowFTUE();
    _superRainbowIcon->ShowFTUESpotlight();
    return true;
}

Ref<GameObject> HUDView::Container() const {
    const Ref<Transform> container = GetTransform()->Find(kContainer);
    return container ? container->GetGameObject() : nullptr;
}

// TODO(home): the room button, the bottom menu, the hide-HUD button's animation and the timed re-show.
void HUDView::ShowHUD() {
    _showingHUD = true;
    if (const Ref<GameObject> container = Container()) {
        container->SetActive(true);
    }
    UpdateEventHUD();
}

// TODO(home): the hide animation, the limited-time slide-in, the bottom menu and the timed re-show.
void HUDView::HideHUD(bool /*hideUI*/, bool /*autoShow*/) {
    _showingHUD = false;
    DisableHUD();
    if (const Ref<GameObject> container = Container()) {
        container->SetActive(false);
    }
}

void HUDView::SetButtonsInteractable(bool interactable) {
    for (const Ref<Button>& button : GetComponentsInChildren<Button>(true)) {
        button->SetInteractable(interactable);
    }
}

void HUDView::EnableHUD() {
    SetButtonsInteractable(true);
}

void HUDView::DisableHUD() {
    SetButtonsInteractable(false);
}

void HUDView::PlayPressed() {
    HandlePlayButtonPressed(true);
}

// TODO(home): the home's popups first, at most once in 10 s, and the feature tutorials' play steps.
void HUDView::HandlePlayButtonPressed(bool /*fromButtonPress*/) {
    const auto levelStart = New<LevelStartViewController>();
    levelStart->puzzle = LTEManager::Instance().GetPuzzleAtHome(true);
    if (levelStart->puzzle) {
        levelStart->Present(false);
    }
}

void HUDView::EnergyPressed() {
    if (App::User().Energy() < App::User().MaxEnergy()) {
        const auto store = New<EnergyStoreViewController>();
        store->Origin = "hudOutOfEnergy";
        store->PostPurchaseSuccessAction = [](auto purchase) { EnergyRefilledView::Present({}, purchase); };
        store->Present();
    }
}

void HUDView::GemsPressed() {
    if (App::Config().IsIAPEnabled()) {
        New<CurrencyShopViewController>()->Present();
    }
}

void HUDView::SettingsPressed() {
    New<SettingsViewController>()->Present();
}

DESCRIBE(HUDView) {
    FIELD(_coinsText);
    FIELD(_gemsText);
    FIELD(_energyText);
    FIELD(_energyTimerText);
    FIELD(_levelText);
    FIELD(_superRainbowIcon);
    FIELD(_bundlePackButton);
    OPTIONAL_FIELD(_roomTaskListButton);
    HANDLER(PlayPressed);
    HANDLER(EnergyPressed);
    HANDLER(GemsPressed);
    HANDLER(SettingsPressed);
}

} // namespace velmora
