#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/scene/Component.h"

namespace velmora {

class FontController;
class HUDCurrencyCellView;
class Image;

/// The event currencies of the HUD's cells, in the numbering their templates use.
NAMED_ENUM(HUDCurrencyType, LTE = 0, PVP = 1, VIP = 2, GDT = 3);

/// One of the currencies of the events on the HUD: its icon, the amount held less what is still flying in, and the
/// time its event has left. A tap leads to the event.
class HUDCurrencyCellView : public Component {
    DESCRIBED(HUDCurrencyCellView, Component)
public:
    using CurrencyType = HUDCurrencyType;

    /// Redraws only the values that changed.
    void UpdateValues();
    void OnTap();
    CurrencyType Type() const { return _type; }
    int ShownAmount() const { return _lastAmount; }

private:
    void Show(const std::string& icon, int amount, std::optional<int64_t> secondsLeft);

    Ref<Image> _icon;
    Ref<FontController> _amount;
    Ref<FontController> _timer;
    CurrencyType _type = CurrencyType::LTE;
    int _lastAmount = -1;
    int64_t _lastTime = -1;
    std::string _lastIcon;
};

/// The HUD's currencies of the events that the player is in: a focused cell for the room the player is in, or the
/// first that can be shown, and a dropdown with the others.
class OtherCurrenciesView : public Component {
    DESCRIBED(OtherCurrenciesView, Component)
public:
    enum class Currency : int32_t { None = 0, LTE = 1, PVP = 2, GDT = 3, VIP = 4 };
    static constexpr std::array kCurrencies = {Currency::LTE, Currency::PVP, Currency::GDT, Currency::VIP};

    static bool CanShow(Currency type, bool puzzleButton);
    static int GetNumCurrencies(bool puzzleButton);
    static std::vector<std::string> GetVisibleCurrencyPaths(bool puzzleButton);
    static Currency GetShowableCurrency();
    /// The template of the focused cell of a currency; empty for `None`.
    static std::string CellTemplate(Currency type);

    void UpdateValues();
    bool IsFocused(Currency type) const { return type == _activeCurrency; }
    Currency ActiveCurrency() const { return _activeCurrency; }
    const Ref<HUDCurrencyCellView>& FocusedCell() const { return _focusedCell; }

private:
    void UpdateFocused();
    void UpdateDropdown();

    Ref<GameObject> _currencyDropdownFocusedParent;
    Ref<GameObject> _currencyDropdownLTEContainer;
    Ref<GameObject> _currencyDropdownPVPContainer;
    Ref<GameObject> _currencyDropdownGDTContainer;
    Ref<GameObject> _currencyDropdownVIPContainer;
    std::vector<Ref<HUDCurrencyCellView>> _dropdownCells;
    Ref<HUDCurrencyCellView> _focusedCell;
    Currency _activeCurrency = Currency::None;
};

} // namespace velmora
