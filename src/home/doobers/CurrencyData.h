#pragma once

namespace velmora {

/// The kinds of currency that a screen can show as a picture with an amount.
enum class CurrencyType {
    Coins = 0,
    Gems = 1,
    Tickets = 2,
    Keys = 3,
    LTECurrency = 4,
    DIYCurrency = 5,
    PVPCurrency = 6,
    GDTCurrency = 7,
    VIPTickets = 8,
    ThreeWinStreakRace = 9,
    TotalWinsRace = 10,
    InfiniteEnergyScore = 11,
    ColorLeaderboard = 12,
    SuperRainbow = 13,
    SeasonPassPoints = 14,
    SweepstakesTickets = 15
};

/// An amount of one kind of currency.
struct CurrencyData {
    CurrencyType currencyType;
    int amount;
};

} // namespace velmora
