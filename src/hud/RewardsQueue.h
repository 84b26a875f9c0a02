#pragma once

#include <array>
#include <vector>

namespace velmora {

/// Amounts that are credited already but not yet shown at home. A counter shows its value less the queued total, and so
/// catches up as the amounts arrive. Nothing here is saved, or changes the player.
// TODO(home): the pickups that fly to the counters (Add..., AddQueued..., ConsumeDoober), and their share of the
// totals.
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

    static RewardsQueue& Instance();

    /// Ignores an amount below 1.
    void Queue(Kind kind, int amount);
    int TotalQueued(Kind kind) const;
    void Clear(Kind kind);
    /// Discards everything, so that every counter shows its full value.
    void ConsumeAllDoobers();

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
    /// By kind, in the order of arrival.
    std::array<std::vector<int>, size_t(Kind::Count)> _queued;
};

} // namespace velmora
