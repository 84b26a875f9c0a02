#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class DooberBehaviour;

/// Amounts that are credited already but not yet shown at home. A counter shows its value less the queued total, and so
/// catches up as the pickups that carry the amounts land. Nothing here is saved, or changes the player.
class RewardsQueue {
public:
    enum class Kind {
        Coins,
        Gems,
        Tickets,
        Keys,
        SeasonPassPoints,
        PVPCurrency,
        GDTCurrency,
        VIPTickets,
        SweepstakesTickets,
        ThreeWinStreakRace,
        TotalWinsRace,
        ColorLeaderboard,
        LeaderboardScore,
        InfiniteEnergyScore,
        SuperRainbow,
        Count
    };

    /// The floating labels of the kinds presented at home stand this far apart: a label's plate and a little air, so
    /// that the kinds that land together stack rather than cover each other.
    static constexpr int kPresentedLabelGap = 120;
    static constexpr float kSecondsBetweenCoins = 0.5f;

    static RewardsQueue& Instance();

    /// Ignores an amount below 1.
    void Queue(Kind kind, int amount);
    /// What is pending, and what the pickups in flight still carry.
    int TotalQueued(Kind kind) const;
    void Clear(Kind kind);
    /// Discards everything, pending and in flight, so that every counter shows its full value.
    void ConsumeAllDoobers();
    /// A pickup has landed.
    void ConsumeDoober(const Ref<DooberBehaviour>& doober);

    /// One pickup for one amount; `yOffset` is the height of its floating label.
    void Add(Kind kind, int amount, int yOffset);
    void AddTickets(int amount, int yOffset);
    /// Turns the kind's pending amounts into pickups; coins go one at a time, the routine's caller hosting it.
    Routine AddQueuedCoins(int yOffset);
    void AddQueued(Kind kind, int yOffset);
    /// Flies what is queued to the home's counters, in their order, their labels stacked; answers the routine that
    /// sends the coins one by one, which `host` runs unless an earlier one still does (none without coins).
    Routine PresentAtHome(Component& host);

    void AddCoins(int amount, int yOffset) { Add(Kind::Coins, amount, yOffset); }
    void AddGems(int amount, int yOffset) { Add(Kind::Gems, amount, yOffset); }
    void AddKeys(int amount, int yOffset) { Add(Kind::Keys, amount, yOffset); }
    void AddPVPCurrency(int amount, int yOffset) { Add(Kind::PVPCurrency, amount, yOffset); }
    void AddGDTCurrency(int amount, int yOffset) { Add(Kind::GDTCurrency, amount, yOffset); }
    void AddVIPTickets(int amount, int yOffset) { Add(Kind::VIPTickets, amount, yOffset); }
    void AddThreeWinStreakRace(int amount, int yOffset) { Add(Kind::ThreeWinStreakRace, amount, yOffset); }
    void AddTotalWinsRace(int amount, int yOffset) { Add(Kind::TotalWinsRace, amount, yOffset); }
    void AddInfiniteEnergyScore(int amount, int yOffset) { Add(Kind::InfiniteEnergyScore, amount, yOffset); }
    void AddSuperRainbow(int amount, int yOffset) { Add(Kind::SuperRainbow, amount, yOffset); }
    void AddColorLeaderboard(int amount, int yOffset) { Add(Kind::ColorLeaderboard, amount, yOffset); }
    void AddLeaderboardScore(int amount, int yOffset) { Add(Kind::LeaderboardScore, amount, yOffset); }
    void AddQueuedGems(int yOffset) { AddQueued(Kind::Gems, yOffset); }
    void AddQueuedKeys(int yOffset) { AddQueued(Kind::Keys, yOffset); }
    void AddQueuedPVPCurrency(int yOffset) { AddQueued(Kind::PVPCurrency, yOffset); }
    void AddQueuedGDTCurrency(int yOffset) { AddQueued(Kind::GDTCurrency, yOffset); }
    void AddQueuedVIPTickets(int yOffset) { AddQueued(Kind::VIPTickets, yOffset); }
    void AddQueuedThreeWinStreakRace(int yOffset) { AddQueued(Kind::ThreeWinStreakRace, yOffset); }
    void AddQueuedTotalWinsRace(int yOffset) { AddQueued(Kind::TotalWinsRace, yOffset); }
    void AddQueuedInfiniteEnergyScore(int yOffset) { AddQueued(Kind::InfiniteEnergyScore, yOffset); }
    void AddQueuedSuperRainbow(int yOffset) { AddQueued(Kind::SuperRainbow, yOffset); }
    void AddQueuedColorLeaderboard(int yOffset) { AddQueued(Kind::ColorLeaderboard, yOffset); }
    void AddQueuedLeaderboardScore(int yOffset) { AddQueued(Kind::LeaderboardScore, yOffset); }
    void AddQueuedTickets(int yOffset) { AddQueued(Kind::Tickets, yOffset); }

    void QueueCoins(int amount) { Queue(Kind::Coins, amount); }
    void QueueGems(int amount) { Queue(Kind::Gems, amount); }
    void QueueTickets(int amount) { Queue(Kind::Tickets, amount); }
    void QueueKeys(int amount) { Queue(Kind::Keys, amount); }
    void QueueSeasonPassPoints(int amount) { Queue(Kind::SeasonPassPoints, amount); }
    void QueuePVPCurrency(int amount) { Queue(Kind::PVPCurrency, amount); }
    void QueueGDTCurrency(int amount) { Queue(Kind::GDTCurrency, amount); }
    void QueueVIPTickets(int amount) { Queue(Kind::VIPTickets, amount); }
    void QueueSweepstakesTickets(int amount) { Queue(Kind::SweepstakesTickets, amount); }
    void QueueThreeWinStreakRace(int amount) { Queue(Kind::ThreeWinStreakRace, amount); }
    void QueueTotalWinsRace(int amount) { Queue(Kind::TotalWinsRace, amount); }
    void QueueColorLeaderboard(int amount) { Queue(Kind::ColorLeaderboard, amount); }
    void QueueLeaderboardScore(int amount) { Queue(Kind::LeaderboardScore, amount); }
    void QueueInfiniteEnergyScore(int amount) { Queue(Kind::InfiniteEnergyScore, amount); }
    void QueueSuperRainbow(int amount) { Queue(Kind::SuperRainbow, amount); }

    int TotalQueuedCoins() const { return TotalQueued(Kind::Coins); }
    int TotalQueuedGems() const { return TotalQueued(Kind::Gems); }
    int TotalQueuedTickets() const { return TotalQueued(Kind::Tickets); }
    int TotalQueuedKeys() const { return TotalQueued(Kind::Keys); }
    int TotalQueuedSeasonPassPoints() const { return TotalQueued(Kind::SeasonPassPoints); }
    int TotalQueuedPVPCurrency() const { return TotalQueued(Kind::PVPCurrency); }
    int TotalQueuedGDTCurrency() const { return TotalQueued(Kind::GDTCurrency); }
    int TotalQueuedVIPTickets() const { return TotalQueued(Kind::VIPTickets); }
    int TotalQueuedSweepstakesTickets() const { return TotalQueued(Kind::SweepstakesTickets); }
    int TotalQueuedThreeWinStreakRace() const { return TotalQueued(Kind::ThreeWinStreakRace); }
    int TotalQueuedTotalWinsRace() const { return TotalQueued(Kind::TotalWinsRace); }
    int TotalQueuedColorLeaderboard() const { return TotalQueued(Kind::ColorLeaderboard); }
    int TotalQueuedLeaderboardScore() const { return TotalQueued(Kind::LeaderboardScore); }
    int TotalQueuedInfiniteEnergyScore() const { return TotalQueued(Kind::InfiniteEnergyScore); }
    int TotalQueuedSuperRainbow() const { return TotalQueued(Kind::SuperRainbow); }

    void ClearSeasonPassPoints() { Clear(Kind::SeasonPassPoints); }
    void ClearSweepstakesTickets() { Clear(Kind::SweepstakesTickets); }
    void ClearThreeWinStreakRace() { Clear(Kind::ThreeWinStreakRace); }
    void ClearTotalWinsRace() { Clear(Kind::TotalWinsRace); }
    void ClearLeaderboardScore() { Clear(Kind::LeaderboardScore); }
    void ClearInfiniteEnergyScore() { Clear(Kind::InfiniteEnergyScore); }

private:
    std::vector<int>& Pending(Kind kind) { return _queued.at(size_t(kind)); }

    /// By kind, in the order of arrival.
    std::array<std::vector<int>, size_t(Kind::Count)> _queued;
    /// The pickups that have not landed, in the order in which they left.
    std::vector<Ref<DooberBehaviour>> _doobers;
    /// The coins stay pending until the last has left: a second flight meanwhile would send them again.
    Routine _coinsFlight;
};

} // namespace velmora
