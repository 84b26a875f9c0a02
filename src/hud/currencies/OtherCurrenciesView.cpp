/*
 * Decides which event currency has the HUD's focused cell, which ones stand in the dropdown, and
 * what each cell shows. What it knows of a currency comes from its EventCurrencies entry, so one
 * without an entry is passed over. UpdateValues settles the focus first and then the dropdown,
 * which leaves out the focused currency; both share _activeCurrency. A cell asks its entry for
 * fresh values and redraws only those that differ from the last ones shown.
 */
#include "hud/currencies/OtherCurrenciesView.h"

#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "home/HomeRoom.h"
#include "hud/currencies/EventCurrencies.h"
#include "services/assets/PrefabLoader.h"
#include "services/time/TimeUtils.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

using Currency = OtherCurrenciesView::Currency;

int64_t ActiveRoom() {
    return HomeRoomId();
}

} // namespace

// The flag is passed on to the entry: true asks about the play button's row, false about the HUD.
// A currency without an entry or without a shows function cannot show.
bool OtherCurrenciesView::CanShow(Currency type, bool puzzleButton) {
    const EventCurrencies::Entry* currency = EventCurrencies::Of(type);
    return currency && currency->shows && currency->shows(puzzleButton);
}

int OtherCurrenciesView::GetNumCurrencies(bool puzzleButton) {
    return static_cast<int>(
        std::ranges::count_if(kCurrencies, [puzzleButton](Currency type) { return CanShow(type, puzzleButton); }));
}

std::vector<std::string> OtherCurrenciesView::GetVisibleCurrencyPaths(bool puzzleButton) {
    std::vector<std::string> paths;
    for (const Currency type : kCurrencies) {
        // A picture is needed here as well, so the result can be shorter than GetNumCurrencies,
        // which counts a currency that shows without one.
        if (const EventCurrencies::Entry* currency = EventCurrencies::Of(type);
            currency && currency->picture && CanShow(type, puzzleButton)) {
            paths.push_back(currency->picture());
        }
    }
    return paths;
}

Currency OtherCurrenciesView::GetShowableCurrency() {
    // The order of kCurrencies is the order of preference: with PVP and VIP both showable, PVP is
    // taken.
    const auto found = std::ranges::find_if(kCurrencies, [](Currency type) { return CanShow(type, false); });
    return found != kCurrencies.end() ? *found : Currency::None;
}

std::string OtherCurrenciesView::CellTemplate(Currency type) {
    const EventCurrencies::Entry* currency = EventCurrencies::Of(type);
    return currency && currency->cellTemplate ? currency->cellTemplate : "";
}

void OtherCurrenciesView::UpdateValues() {
    // The focus must be settled first, because UpdateDropdown hides the row of the focused
    // currency and would otherwise go by the previous one.
    UpdateFocused();
    UpdateDropdown();
}

void OtherCurrenciesView::UpdateFocused() {
    const int64_t room = ActiveRoom();
    std::string path;
    // A path is set only when the currency changes, so an unchanged focus keeps its cell instead
    // of building it again at each update.
    const auto focus = [&](Currency type) {
        if (_activeCurrency != type) {
            path = CellTemplate(type);
        }
        _activeCurrency = type;
    };
    bool inEventRoom = false;
    for (const Currency type : kCurrencies) {
        const EventCurrencies::Entry* currency = EventCurrencies::Of(type);
        if (currency && currency->focusesIn && currency->focusesIn(room)) {
            focus(type);
            inEventRoom = true;
        }
    }
    // The first showable currency is only a fallback; a currency whose event claims the current
    // room keeps the focus even if an earlier one in the order could show.
    if (!inEventRoom) {
        if (const Currency showable = GetShowableCurrency(); showable != _activeCurrency) {
            _activeCurrency = showable;
            path = CellTemplate(showable);
        }
    }
    // An empty path means that there is no new cell to build, either because the focus is
    // unchanged or because the currency has no template. An existing cell then only refreshes its
    // values.
    if (path.empty()) {
        if (_focusedCell) {
            _focusedCell->UpdateValues();
        }
        return;
    }
    // The old cell goes before the new one is made, so that the parent holds one focused cell at a
    // time.
    DestroyAllChildren(_currencyDropdownFocusedParent);
    const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(_currencyDropdownFocusedParent, path);
    if (const Ref<HUDCurrencyCellView> cell = made ? made->GetComponent<HUDCurrencyCellView>() : nullptr) {
        _focusedCell = cell;
        _focusedCell->UpdateValues();
    }
}

void OtherCurrenciesView::UpdateDropdown() {
    // The rows must stand in the order of kCurrencies, since one index serves both: index 2 is GDT
    // in each. HUDCurrencyType numbers VIP and GDT the other way round and cannot be used as the
    // index here.
    const std::array rows = {_currencyDropdownLTEContainer, _currencyDropdownPVPContainer,
                             _currencyDropdownGDTContainer, _currencyDropdownVIPContainer};
    for (size_t i = 0; i < rows.size(); ++i) {
        SetActiveIfNotNull(rows[i], !IsFocused(kCurrencies[i]) && CanShow(kCurrencies[i], false));
    }
    for (const Ref<HUDCurrencyCellView>& cell : _dropdownCells) {
        if (cell) {
            cell->UpdateValues();
        }
    }
}

void HUDCurrencyCellView::UpdateValues() {
    const EventCurrencies::Entry* currency = EventCurrencies::Of(_type);
    if (!currency || !currency->shown) {
        return;
    }
    // When the event is over there is nothing to show, and the cell keeps the values it drew last.
    if (const std::optional<EventCurrencies::Shown> shown = currency->shown()) {
        Show(shown->icon, shown->amount, shown->secondsLeft);
    }
}

void HUDCurrencyCellView::Show(const std::string& icon, int amount, std::optional<int64_t> secondsLeft) {
    if (!icon.empty() && icon != _lastIcon) {
        _lastIcon = icon;
        LoadSprite(_icon, icon);
    }
    // The last amount starts at -1, so a first amount of 0 counts as a change and is drawn.
    if (amount != _lastAmount) {
        _lastAmount = amount;
        SetTextIfNotNull(_amount, LocalizationManager::Instance().GetStringForNumber(amount));
    }
    // A currency without an end leaves the timer's text as it is. The time is formatted again only
    // when the number of seconds changes, however often the cell is updated.
    if (secondsLeft && *secondsLeft != _lastTime) {
        _lastTime = *secondsLeft;
        SetTextIfNotNull(_timer, TimeUtils::FormatTwoDigitDHMSString(*secondsLeft));
    }
}

// A currency of an event leads to its event, as that event's own button does.
void HUDCurrencyCellView::OnTap() {
    if (const EventCurrencies::Entry* currency = EventCurrencies::Of(_type); currency && currency->tapped) {
        currency->tapped();
    }
}

DESCRIBE(HUDCurrencyCellView) {
    OPTIONAL_FIELD(_icon);
    FIELD(_amount);
    OPTIONAL_FIELD(_timer);
    OPTIONAL_FIELD(_type);
    HANDLER(OnTap);
}

DESCRIBE(OtherCurrenciesView) {
    FIELD(_currencyDropdownFocusedParent);
    FIELD(_currencyDropdownLTEContainer);
    FIELD(_currencyDropdownPVPContainer);
    FIELD(_currencyDropdownGDTContainer);
    FIELD(_currencyDropdownVIPContainer);
    OPTIONAL_FIELD(_dropdownCells);
    HANDLER(UpdateValues);
}

} // namespace velmora
