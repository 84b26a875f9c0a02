#pragma once

#include "core/collections/HubPart.h"

namespace velmora {

class Animator;
class CountdownLabel;
class FontController;
class HUDView;
class Image;
class OtherCurrenciesView;

/// The HUD's figures: the player's level, gems, coins and lives with the lives' timer, the badges on the gems and the
/// settings, the gem sale's time left, and the top bar's cell of the events' currencies with its dropdown.
class HUDCounters : public HubPart<HUDView> {
public:
    explicit HUDCounters(HUDView& hud) : HubPart(hud) {}

    /// The figures of the home's HUD, while the home shows one; null elsewhere.
    static HUDCounters* AtHome();

    void SetLevel(int value);
    void SetGems(int value);
    void SetCoins(int value);
    void SetEnergy(int value);
    void UpdateEnergyAmount();
    void UpdateEnergyButton();
    void UpdateTimerText();
    void UpdateSettingsBadge();
    void UpdateGemsButtonBadge();
    /// The top bar's width for the events' currencies, their cell and the play button's pictures of them.
    void UpdateEventCurrency();
    /// The gem sale's time left under the gems, while a sale runs.
    void ShowGemSaleTimer();
    /// The same, for a sale that starts or ends while the home is shown.
    void UpdateGemSaleTimer();

    void OnCurrencyDropdownPressed();
    void SetCurrencyDropdown(bool show);
    /// Once a stretch, while the dropdown holds two currencies or more, it opens for a moment to show what it holds.
    void DemoCurrencyDropdown();
    void StopDemoCurrencyDropdown();
    /// Starts the demonstration that was asked for while the HUD was not running.
    void ResumeDemoCurrencyDropdown();

    /// Where the flights to the play button and to the lives end, in the world.
    Vec3 PuzzleButtonHudWorldCenter() const;
    Vec3 EnergyIconCenter() const;

private:
    friend class HUDView;

    Routine ShowCurrencyDropdownAnim();

    Ref<FontController> _levelText;
    Ref<FontController> _gemsText;
    Ref<FontController> _coinsText;
    Ref<FontController> _energyAmountText;
    Ref<FontController> _timerText;
    Ref<GameObject> _timerTextBackground;
    Ref<GameObject> _infiniteEnergyImage;
    Ref<GameObject> _energyIcon;
    Ref<GameObject> _gemsButtonBadge;
    Ref<FontController> _gemsButtonBadgeText;
    Ref<GameObject> _settingsButtonBadgeContainer;
    Ref<FontController> _settingsButtonBadgeText;
    std::vector<Ref<Image>> _puzzleButtonCurrencyIcons;
    Ref<GameObject> _gemSaleTimer;
    Ref<CountdownLabel> _gemSaleCountdownLabel;
    /// The events' currencies in the top bar.
    Ref<OtherCurrenciesView> _otherCurrenciesDropdown;
    Ref<GameObject> _currencyDropdownButton;
    Ref<Animator> _currencyDropdownAnimator;
    int _cachedLevel = -1;
    int _cachedGems = -1;
    int _cachedCoins = -1;
    int _cachedEnergy = -1;
    bool _showingCurrencyDropdown = false;
    Routine _currencyDropdownCoroutine;
};

} // namespace velmora
