#pragma once

#include "hud/currencies/EventCurrencies.h"

namespace velmora {

/// The HUD's cell of a match's currency and of a tournament round's: both show while the round that pays them runs,
/// with the round's picture, the amount held less what is still flying home, and the round's time left. `Event` reads
/// the player's event, `Round` the part of it whose time runs out; `Picture`, `Amount` and `Queued` what the cell
/// shows.
template <auto Event, auto Round, auto Picture, auto Amount, auto Queued>
struct MatchHUDCurrency {
    static bool Shows(bool /*puzzleButton*/) { return !IsExpired(Round(Event())); }

    static std::string CurrentPicture() { return Picture(Event()); }

    static std::optional<EventCurrencies::Shown> Shown() {
        const auto event = Event();
        const auto round = Round(event);
        if (IsExpired(round)) {
            return std::nullopt;
        }
        return EventCurrencies::Shown{
            .icon = Picture(event), .amount = Amount(event) - Queued(), .secondsLeft = TimeRemaining(round)};
    }

    static constexpr EventCurrencies::Entry Entry(OtherCurrenciesView::Currency currency, HUDCurrencyType cellType,
                                                  const char* cellTemplate, bool (*focusesIn)(int64_t expansionId)) {
        return {.currency = currency,
                .cellType = cellType,
                .cellTemplate = cellTemplate,
                .shows = &Shows,
                .picture = &CurrentPicture,
                .focusesIn = focusesIn,
                .shown = &Shown};
    }
};

} // namespace velmora
