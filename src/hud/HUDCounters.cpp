#include "hud/HUDCounters.h"

#include "app/localization/LocalizationManager.h"
#include "config/player/PlayerLives.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/Button.h"
#include "hud/HUDView.h"
#include "hud/HUDViewController.h"
#include "hud/SettingsBadges.h"
#include "hud/currencies/EventCurrencies.h"
#include "hud/currencies/GemBadges.h"
#include "hud/currencies/GemSales.h"
#include "hud/currencies/OtherCurrenciesView.h"
#include "services/ads/RewardedVideoManager.h"
#include "services/time/TimeUtils.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

/// The top bar widens while an event's currency sits in it, as far as the screen goes.
constexpr float kTopBarWidth = 600;
constexpr float kWideTopBarWidth = 800;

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

void HUDCounters::SetLevel(int value) {
    value = std::max(value, 0);
    Write(_levelText, _cachedLevel, value, Localize("LEVEL_START:LEVEL", value));
}

void HUDCounters::SetGems(int value) {
    value = std::max(value, 0);
    Write(_gemsText, _cachedGems, value, LocalizationManager::Instance().GetCounterStringForNumber(value));
}

void HUDCounters::SetCoins(int value) {
    value = std::max(value, 0);
    Write(_coinsText, _cachedCoins, value, LocalizationManager::Instance().GetCounterStringForNumber(value));
}

void HUDCounters::SetEnergy(int value) {
    value = std::max(value, 0);
    Write(_energyAmountText, _cachedEnergy, value, std::to_string(value));
}

void HUDCounters::UpdateEnergyAmount() {
    const bool infinite = UserLives().IsInfiniteEnergy();
    if (!infinite) {
        SetEnergy(UserLives().Energy());
    }
    if (_energyAmountText) {
        _energyAmountText->GetGameObject()->SetActive(!infinite);
    }
    SetActiveIfNotNull(_infiniteEnergyImage, infinite);
}

void HUDCounters::UpdateEnergyButton() {
    if (const Ref<Button>& button = Owner()._energyButton) {
        button->SetInteractable(!UserLives().IsInfiniteEnergy() && UserLives().Energy() < UserLives().MaxEnergy());
    }
}

void HUDCounters::UpdateTimerText() {
    const bool full = !UserLives().IsInfiniteEnergy() && UserLives().Energy() >= UserLives().MaxEnergy();
    if (_timerText) {
        _timerText->GetGameObject()->SetActive(!full);
    }
    SetActiveIfNotNull(_timerTextBackground, !full);
    if (!full) {
        SetText(_timerText, HUDViewController::GetFormattedEnergyCountdownString());
    }
}

void HUDCounters::UpdateSettingsBadge() {
    const int count = SettingsBadges::Count();
    SetActiveIfNotNull(_settingsButtonBadgeContainer, count > 0);
    if (count > 0) {
        SetText(_settingsButtonBadgeText, std::to_string(count));
    }
}

void HUDCounters::UpdateGemsButtonBadge() {
    RewardedVideoManager::Instance().Setup();
    const bool videoReady = GemBadges::VideoReady();
    const bool purchasePending = GemBadges::PurchasePending();
    SetActiveIfNotNull(_gemsButtonBadge, videoReady || purchasePending);
    // A purchase still to be credited outranks the free video.
    SetText(_gemsButtonBadgeText, purchasePending ? "!"
                                  : videoReady    ? LocalizationManager::Instance().GetStringForNumber(1)
                                                  : "");
}

void HUDCounters::UpdateEventCurrency() {
    const int count = _otherCurrenciesDropdown ? OtherCurrenciesView::GetNumCurrencies(false) : 0;
    if (const Ref<GameObject>& bar = Owner()._topCenterHUDContainer) {
        if (auto* rect = dynamic_cast<RectTransform*>(bar->GetTransform())) {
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

void HUDCounters::ShowGemSaleTimer() {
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

void HUDCounters::UpdateGemSaleTimer() {
    if (_gemSaleTimer && _gemSaleTimer->ActiveSelf() != (GemSales::SecondsLeft() > 0)) {
        ShowGemSaleTimer();
    }
}

void HUDCounters::SetCurrencyDropdown(bool show) {
    _showingCurrencyDropdown = show;
    if (_currencyDropdownAnimator) {
        _currencyDropdownAnimator->SetBool("Show", show);
    }
}

void HUDCounters::OnCurrencyDropdownPressed() {
    SetCurrencyDropdown(!_showingCurrencyDropdown);
}

// Once a stretch, while the dropdown holds two currencies or more, it opens for a moment to show what it holds.
void HUDCounters::DemoCurrencyDropdown() {
    if (!_otherCurrenciesDropdown || _currencyDropdownCoroutine || OtherCurrenciesView::GetNumCurrencies(false) < 2) {
        return;
    }
    _currencyDropdownCoroutine = ShowCurrencyDropdownAnim();
    if (Owner().IsActiveAndEnabled()) {
        Owner().StartCoroutine(_currencyDropdownCoroutine);
    }
}

Routine HUDCounters::ShowCurrencyDropdownAnim() {
    if (_showingCurrencyDropdown) {
        _currencyDropdownCoroutine = nullptr;
        co_return;
    }
    SetCurrencyDropdown(true);
    co_yield WaitForSeconds(2);
    SetCurrencyDropdown(false);
    _currencyDropdownCoroutine = nullptr;
}

void HUDCounters::StopDemoCurrencyDropdown() {
    _currencyDropdownCoroutine.Stop();
}

void HUDCounters::ResumeDemoCurrencyDropdown() {
    if (_currencyDropdownCoroutine) {
        _currencyDropdownCoroutine.Stop();
        _currencyDropdownCoroutine = Owner().StartCoroutine(ShowCurrencyDropdownAnim());
    }
}

Vec3 HUDCounters::PuzzleButtonHudWorldCenter() const {
    return HalfwayFromPivot(Owner()._puzzleButtonHUDContainer, -1);
}

Vec3 HUDCounters::EnergyIconCenter() const {
    return HalfwayFromPivot(_energyIcon, 1);
}

} // namespace velmora
