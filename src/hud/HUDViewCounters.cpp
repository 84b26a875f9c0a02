#include "hud/HUDView.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Slider.h"
#include "hud/HUDViewController.h"
#include "hud/menu/BottomMenuHudView.h"
#include "referral/SocialReferralManager.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

/// The top bar widens to 800 while an event's currency sits in it.
constexpr float kTopBarWidth = 600;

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

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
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
    Write(_gemsText, _cachedGems, value, LocalizationManager::Instance().GetStringForNumber(value));
}

void HUDView::SetCoins(int value) {
    value = std::max(value, 0);
    Write(_coinsText, _cachedCoins, value, LocalizationManager::Instance().GetStringForNumber(value));
}

void HUDView::SetEnergy(int value) {
    value = std::max(value, 0);
    Write(_energyAmountText, _cachedEnergy, value, std::to_string(value));
}

void HUDView::UpdateEnergyAmount() {
    AppUser& user = App::User();
    const bool infinite = user.IsInfiniteEnergy();
    if (!infinite) {
        SetEnergy(user.Energy());
    }
    if (_energyAmountText) {
        _energyAmountText->GetGameObject()->SetActive(!infinite);
    }
    SetActive(_infiniteEnergyImage, infinite);
}

void HUDView::UpdateEnergyButton() {
    AppUser& user = App::User();
    if (_energyButton) {
        _energyButton->SetInteractable(!user.IsInfiniteEnergy() && user.Energy() < user.MaxEnergy());
    }
}

void HUDView::UpdateTimerText() {
    AppUser& user = App::User();
    const bool full = !user.IsInfiniteEnergy() && user.Energy() >= user.MaxEnergy();
    if (_timerText) {
        _timerText->GetGameObject()->SetActive(!full);
    }
    SetActive(_timerTextBackground, !full);
    if (!full) {
        SetText(_timerText, HUDViewController::GetFormattedEnergyCountdownString());
    }
}

void HUDView::UpdateSettingsBadge() {
    const int count = SocialReferralManager::Instance().BadgeCount();
    SetActive(_settingsButtonBadgeContainer, count > 0);
    if (count > 0) {
        SetText(_settingsButtonBadgeText, std::to_string(count));
    }
}

void HUDView::UpdateBottomMenuHUD() {
    if (_bottomMenuHUD) {
        _bottomMenuHUD->Refresh();
    }
}

// TODO(piggy-bank): refresh the piggy bank button under its holder.
void HUDView::UpdatePiggyBankButton() {}

// TODO(room-task-list): the task list button shows from the second cell or level 2, with the active room's counts.
void HUDView::UpdateRoomTaskListButton() {}

// TODO(lte): the wide top bar and the "ShowLTE" flag while an event's currency is on the HUD.
// TODO(other-currencies): the dropdown of other currencies, its toggle and the play button's currency icons.
void HUDView::UpdateEventCurrency() {
    if (_topCenterHUDContainer) {
        if (auto* rect = dynamic_cast<RectTransform*>(_topCenterHUDContainer->GetTransform())) {
            rect->SetWidth(kTopBarWidth);
        }
    }
    for (const Ref<Image>& icon : _puzzleButtonCurrencyIcons) {
        if (icon) {
            icon->GetGameObject()->SetActive(false);
        }
    }
}

// TODO(room-progress): load "home/ui/RoomProgressView" under the bottom centre and take its arrows and tooltip.
void HUDView::ConfigureRoomProgression() {}

// TODO(room-progress): the arrows between the rooms of a set and the bar's "1/3".
void HUDView::RefreshOnExpansionBuild(bool resetDIYRotation, bool /*isDIYPlacement*/) {
    SetActive(_secondaryExpansionTutorialContainer, false);
    if (resetDIYRotation && App::User().Level() >= 2) {
        ResetDIYRotation();
    }
    UpdateEventHUD();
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

// TODO(other-currencies): demonstrate the dropdown once it holds two currencies or more.
void HUDView::DemoCurrencyDropdown() {}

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
