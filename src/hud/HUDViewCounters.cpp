#include "hud/HUDView.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerLives.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Slider.h"
#include "home/HomeController.h"
#include "home/RoomDownloads.h"
#include "hud/HUDViewController.h"
#include "hud/RoomSets.h"
#include "hud/SettingsBadges.h"
#include "hud/currencies/EventCurrencies.h"
#include "hud/currencies/GemBadges.h"
#include "hud/currencies/OtherCurrenciesView.h"
#include "hud/episodes/RoomThumbnailView.h"
#include "hud/menu/BottomMenuHudView.h"
#include "hud/tasks/RoomTaskListModel.h"
#include "hud/tasks/RoomTaskListView.h"
#include "messages/content/ExpansionMessage.h"
#include "services/ads/RewardedVideoManager.h"
#include "services/assets/PrefabLoader.h"
#include "ui/animation/AnimatorStateMachineAdapter.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

/// The top bar widens while an event's currency sits in it, as far as the screen goes.
constexpr float kTopBarWidth = 600;
constexpr float kWideTopBarWidth = 800;
/// The play button's height over the bottom of the screen, with and without the bottom menu under it. Without the menu
/// the first level's hint hangs under the button, so it stands a little lower only.
constexpr float kPlayAboveMenuY = 226;
constexpr float kPlayY = 206;

/// Writes a counter only when what it shows changed: its value, or the language that writes it. A balance below what
/// is still queued shows 0.
void Write(const Ref<FontController>& label, int& cached, int value, const std::string& text) {
    cached = value;
    if (label && label->GetText() != text) {
        label->SetText(text);
    }
}

void SetText(const Ref<FontController>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

/// The point half a rectangle away from its pivot, towards its centre for the play button and past it for the energy
/// icon, in the world.
Vec3 HalfwayFromPivot(const Ref<GameObject>& object, float sign) {
    if (!object) {
        return {};
    }
    Transform* transform = object->GetTransform();
    const Vec3 position = transform->Position();
    const auto* rect = dynamic_cast<const RectTransform*>(transform);
    if (!rect) {
        return position;
    }
    const Vec2 size = rect->RectSize();
    return position + sign * 0.5f * transform->TransformVector({size.x, -size.y, 0});
}

} // namespace

void HUDView::SetLevel(int value) {
    value = std::max(value, 0);
    Write(_levelText, _cachedLevel, value, Localize("LEVEL_START:LEVEL", value));
}

void HUDView::SetGems(int value) {
    value = std::max(value, 0);
    Write(_gemsText, _cachedGems, value, LocalizationManager::Instance().GetCounterStringForNumber(value));
}

void HUDView::SetCoins(int value) {
    value = std::max(value, 0);
    Write(_coinsText, _cachedCoins, value, LocalizationManager::Instance().GetCounterStringForNumber(value));
}

void HUDView::SetEnergy(int value) {
    value = std::max(value, 0);
    Write(_energyAmountText, _cachedEnergy, value, std::to_string(value));
}

void HUDView::UpdateEnergyAmount() {
    AppUser& user = App::User();
    const bool infinite = user.Lives().IsInfiniteEnergy();
    if (!infinite) {
        SetEnergy(user.Lives().Energy());
    }
    if (_energyAmountText) {
        _energyAmountText->GetGameObject()->SetActive(!infinite);
    }
    SetActiveIfNotNull(_infiniteEnergyImage, infinite);
}

void HUDView::UpdateEnergyButton() {
    AppUser& user = App::User();
    if (_energyButton) {
        _energyButton->SetInteractable(!user.Lives().IsInfiniteEnergy() &&
                                       user.Lives().Energy() < user.Lives().MaxEnergy());
    }
}

void HUDView::UpdateTimerText() {
    AppUser& user = App::User();
    const bool full = !user.Lives().IsInfiniteEnergy() && user.Lives().Energy() >= user.Lives().MaxEnergy();
    if (_timerText) {
        _timerText->GetGameObject()->SetActive(!full);
    }
    SetActiveIfNotNull(_timerTextBackground, !full);
    if (!full) {
        SetText(_timerText, HUDViewController::GetFormattedEnergyCountdownString());
    }
}

void HUDView::UpdateSettingsBadge() {
    const int count = SettingsBadges::Count();
    SetActiveIfNotNull(_settingsButtonBadgeContainer, count > 0);
    if (count > 0) {
        SetText(_settingsButtonBadgeText, std::to_string(count));
    }
}

void HUDView::UpdateGemsButtonBadge() {
    RewardedVideoManager::Instance().Setup();
    const bool videoReady = GemBadges::VideoReady();
    const bool purchasePending = GemBadges::PurchasePending();
    SetActiveIfNotNull(_gemsButtonBadge, videoReady || purchasePending);
    // A purchase still to be credited outranks the free video.
    SetText(_gemsButtonBadgeText, purchasePending ? "!"
                                  : videoReady    ? LocalizationManager::Instance().GetStringForNumber(1)
                                                  : "");
}

void HUDView::UpdateBottomMenuHUD() {
    if (_bottomMenuHUD) {
        _bottomMenuHUD->Refresh();
        // The dock follows the tabs that show, whether or not the rails are laid out on this pass.
        ArrangeBottomMenuForShape();
        ArrangeBluePrintButtonForShape();
    }
    // The play button stands on the bottom menu, and lower where there is none, clear of the room's icons.
    const bool menuShows = _bottomMenuHUD && _bottomMenuHUD->GetGameObject()->ActiveSelf();
    if (auto* play = _puzzleButtonHUDContainer ? dynamic_cast<RectTransform*>(_puzzleButtonHUDContainer->GetTransform())
                                               : nullptr) {
        play->SetY(menuShows ? kPlayAboveMenuY : kPlayY);
        // The buttons' look of a running event glows behind the play button, wherever it stands.
        if (auto* look = _hudButtonAnimatorAdapter
                             ? dynamic_cast<RectTransform*>(_hudButtonAnimatorAdapter->GetTransform())
                             : nullptr) {
            look->SetY(play->Y());
        }
    }
}

void HUDView::UpdateRoomTaskListButton() {
    if (!_roomTaskListButton) {
        return;
    }
    AppUser& user = App::User();
    const bool shown = user.Rooms().CellCount() >= 2 || PlayerLevel() > 1;
    _roomTaskListButton->GetGameObject()->SetActive(shown);
    if (shown) {
        const RoomTaskListViewModel model =
            RoomTaskListDataBuilder::BuildForExpansion(user.Rooms().ActiveExpansionID());
        _roomTaskListButton->Refresh(model.completedTasks, model.totalTasks, model.notificationCount);
    }
}

void HUDView::UpdateEventCurrency() {
    const int count = _otherCurrenciesDropdown ? OtherCurrenciesView::GetNumCurrencies(false) : 0;
    if (_topCenterHUDContainer) {
        if (auto* rect = dynamic_cast<RectTransform*>(_topCenterHUDContainer->GetTransform())) {
            // The currencies' cell stands beside the gems, in the room that the wide bar leaves before the settings.
            const bool wide = EventCurrencies::WidensTopBar() || count > 0;
            const float width = wide ? kWideTopBarWidth : kTopBarWidth;
            const RectTransform* parent = rect->ParentRect();
            rect->SetWidth(width);
            // A screen narrower than the bar takes all of it a little smaller, rather than cover part of it.
            const float scale = parent && parent->Width() < width ? parent->Width() / width : 1.0f;
            if (rect->LocalScale().x != scale) {
                rect->SetLocalScale({scale, scale, 1});
            }
        }
    }
    if (!_otherCurrenciesDropdown) {
        return;
    }
    _otherCurrenciesDropdown->GetGameObject()->SetActive(count > 0);
    SetActiveIfNotNull(_currencyDropdownButton, count > 1);
    if (count > 0) {
        _otherCurrenciesDropdown->UpdateValues();
    }
    if (_currencyDropdownAnimator) {
        _currencyDropdownAnimator->SetInteger("Currencies", OtherCurrenciesView::GetNumCurrencies(true));
    }
    // The play button wears the picture of each currency that a level brings in now.
    const std::vector<std::string> paths = OtherCurrenciesView::GetVisibleCurrencyPaths(true);
    for (size_t i = 0; i < _puzzleButtonCurrencyIcons.size(); ++i) {
        const Ref<Image>& icon = _puzzleButtonCurrencyIcons[i];
        if (!icon) {
            continue;
        }
        icon->GetGameObject()->SetActive(i < paths.size());
        if (i < paths.size()) {
            LoadSprite(icon, paths[i]);
        }
    }
}

void HUDView::ConfigureRoomProgression() {
    if (!_bottomCenterHUDContainer || _roomProgressView) {
        return;
    }
    const Ref<GameObject> made =
        PrefabLoader::InstantiateOnObject(_bottomCenterHUDContainer, RoomProgressView::kPrefabName);
    const Ref<RoomProgressView> bar = made ? made->GetComponent<RoomProgressView>() : nullptr;
    if (!bar) {
        return;
    }
    if (_bottomSecondaryExpansionTutorialContainer) {
        _secondaryExpansionTutorialContainer = _bottomSecondaryExpansionTutorialContainer;
    }
    _roomProgressView = bar;
    _secondaryExpansionNextButtonOn = bar->SecondaryExpansionNextButtonOn();
    _secondaryExpansionNextButtonOff = bar->SecondaryExpansionNextButtonOff();
    _secondaryExpansionPrevButtonOn = bar->SecondaryExpansionPrevButtonOn();
    _secondaryExpansionPrevButtonOff = bar->SecondaryExpansionPrevButtonOff();
    for (const Ref<GameObject>& next : {_secondaryExpansionNextButtonOn, _secondaryExpansionNextButtonOff}) {
        if (const Ref<Button> button = next ? next->GetComponent<Button>() : nullptr) {
            button->onClick.AddListener(Bind(this, &HUDView::OnSecondaryNextButtonPressed));
        }
    }
    for (const Ref<GameObject>& previous : {_secondaryExpansionPrevButtonOn, _secondaryExpansionPrevButtonOff}) {
        if (const Ref<Button> button = previous ? previous->GetComponent<Button>() : nullptr) {
            button->onClick.AddListener(Bind(this, &HUDView::OnSecondaryPreviousButtonPressed));
        }
    }
    _secondaryExpansionNextButtonTooltip = bar->SecondaryExpansionNextButtonTooltip();
    _secondaryExpansionNextButtonTooltipText = bar->SecondaryExpansionNextButtonTooltipText();
    SetTextIfNotNull(_secondaryExpansionNextButtonTooltipText, Localize("LTE:MULTIPART_MSG"));
    made->SetActive(false);
}

namespace {

/// Where the career room at home stands in its set of rooms; none for a room without a second one.
std::optional<RoomSets::Place> CareerPlace(bool pointerDismissed) {
    const Ref<HomeController> home = HomeController::Instance();
    AppUser& user = App::User();
    Ptr<ExpansionMessage> room = home ? App::Context()->GetExpansion(home->ActiveExpansionID()) : nullptr;
    room = room ? room : user.Rooms().Expansion();
    if (!room || room->secondaryExpansionId <= 0) {
        return std::nullopt;
    }
    RoomSets::Place place;
    const int64_t primary = room->primaryExpansionId >= 1 ? room->primaryExpansionId : room->id;
    const int64_t third = room->thirdExpansionId;
    const bool roomsBuild = App::Config().IsRoomsBuild();
    place.total = third > 0 ? 3 : 2;
    const auto nextOf = [&](int64_t next) {
        if (roomsBuild) {
            place.next = true;
        } else if (user.Rooms().IsExpansionDone(room->id)) {
            place.next = true;
            if (!user.Rooms().HasExpansion(next) && !pointerDismissed) {
                home->Downloads().DownloadExpansionAssets(next);
                place.pointer = true;
            }
        }
    };
    if (room->id == primary) {
        place.current = 1;
        nextOf(room->secondaryExpansionId);
        return place;
    }
    place.previous = true;
    if (room->id == room->secondaryExpansionId && third > 0) {
        place.current = 2;
        nextOf(third);
        return place;
    }
    place.current = room->id == room->secondaryExpansionId ? 2 : 3;
    place.nextShown = false;
    return place;
}

} // namespace

void HUDView::RefreshOnExpansionBuild(bool resetDIYRotation, bool /*isDIYPlacement*/) {
    SetActiveIfNotNull(_secondaryExpansionTutorialContainer, false);
    for (const Ref<GameObject>& arrow : {_secondaryExpansionNextButtonOn, _secondaryExpansionNextButtonOff,
                                         _secondaryExpansionPrevButtonOn, _secondaryExpansionPrevButtonOff}) {
        SetActiveIfNotNull(arrow, false);
    }
    if (_roomProgressView) {
        _roomProgressView->GetGameObject()->SetActive(false);
    }
    // The task list counts the room now built, not the one before it.
    UpdateRoomTaskListButton();
    if (resetDIYRotation && PlayerLevel() >= 2) {
        ResetDIYRotation();
    }
    if (PlayerLevel() >= 2) {
        std::optional<RoomSets::Place> place = RoomSets::PlaceOfTheRoomAtHome(_hideSecondaryExpansionTutorial);
        place = place ? place : CareerPlace(_hideSecondaryExpansionTutorial);
        if (place && place->total >= 2) {
            ShowRoomSetPlace(*place);
        }
    }
    UpdateEventHUD();
}

void HUDView::ShowRoomSetPlace(const RoomSets::Place& place) {
    SetActiveIfNotNull(_secondaryExpansionNextButtonOn, place.nextShown && place.next);
    SetActiveIfNotNull(_secondaryExpansionNextButtonOff, place.nextShown && !place.next);
    SetActiveIfNotNull(_secondaryExpansionPrevButtonOn, place.previous);
    SetActiveIfNotNull(_secondaryExpansionTutorialContainer, place.pointer);
    if (!_roomProgressView) {
        return;
    }
    const bool any = place.previous || place.nextShown;
    _roomProgressView->GetGameObject()->SetActive(any);
    if (any) {
        _roomProgressView->SetRoomProgressCount(Format("{0}/{1}", place.current, place.total));
    }
}

void HUDView::ResetDIYRotation() {
    if (!_DIYSlider) {
        return;
    }
    _rotateCallback = false;
    _DIYSlider->SetValue(0.5f);
    _rotateCallback = true;
}

void HUDView::SetCurrencyDropdown(bool show) {
    _showingCurrencyDropdown = show;
    if (_currencyDropdownAnimator) {
        _currencyDropdownAnimator->SetBool("Show", show);
    }
}

void HUDView::OnCurrencyDropdownPressed() {
    SetCurrencyDropdown(!_showingCurrencyDropdown);
}

// Once a stretch, while the dropdown holds two currencies or more, it opens for a moment to show what it holds.
void HUDView::DemoCurrencyDropdown() {
    if (!_otherCurrenciesDropdown || _currencyDropdownCoroutine || OtherCurrenciesView::GetNumCurrencies(false) < 2) {
        return;
    }
    _currencyDropdownCoroutine = ShowCurrencyDropdownAnim();
    if (IsActiveAndEnabled()) {
        StartCoroutine(_currencyDropdownCoroutine);
    }
}

Routine HUDView::ShowCurrencyDropdownAnim() {
    if (_showingCurrencyDropdown) {
        _currencyDropdownCoroutine = nullptr;
        co_return;
    }
    SetCurrencyDropdown(true);
    co_yield WaitForSeconds(2);
    SetCurrencyDropdown(false);
    _currencyDropdownCoroutine = nullptr;
}

void HUDView::StopDemoCurrencyDropdown() {
    _currencyDropdownCoroutine.Stop();
}

Vec3 HUDView::PuzzleButtonHudWorldCenter() const {
    return HalfwayFromPivot(_puzzleButtonHUDContainer, -1);
}

Vec3 HUDView::EnergyIconCenter() const {
    return HalfwayFromPivot(_energyIcon, 1);
}

} // namespace velmora
