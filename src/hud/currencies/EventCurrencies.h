#pragma once

#include "hud/currencies/OtherCurrenciesView.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

/// The events' currencies on the HUD, each told by its event from its own folder: whether it shows, its picture, the
/// rooms where its cell is the focused one, what its cell shows and what a tap on it does. A currency that no event has
/// contributed never shows.
struct EventCurrencies {
    /// What a cell shows: its picture (empty keeps the template's), the amount held less what is still flying in, and
    /// the time its event has left, if it ends.
    struct Shown {
        std::string icon;
        int amount = 0;
        std::optional<int64_t> secondsLeft;
    };

    struct Entry {
        OtherCurrenciesView::Currency currency = OtherCurrenciesView::Currency::None;
        /// The same currency in the numbering of the cells' templates.
        HUDCurrencyType cellType = HUDCurrencyType::LTE;
        /// The template of its focused cell.
        const char* cellTemplate = nullptr;
        /// Whether it shows: on the play button's row of currencies, else on the HUD.
        bool (*shows)(bool puzzleButton) = nullptr;
        std::string (*picture)() = nullptr;
        /// Whether its cell is the focused one while the home shows the room.
        bool (*focusesIn)(int64_t expansionId) = nullptr;
        /// Nothing when its event is over.
        std::optional<Shown> (*shown)() = nullptr;
        void (*tapped)() = nullptr;
        /// Whether the HUD's top bar widens for the currency now; missing for one that never widens it.
        bool (*widensTopBar)() = nullptr;
    };

    /// Whether a currency on the HUD asks for the wide top bar.
    static bool WidensTopBar();
    static const Entry* Of(OtherCurrenciesView::Currency currency);
    static const Entry* Of(HUDCurrencyType cellType);
};

} // namespace velmora
