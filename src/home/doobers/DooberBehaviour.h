#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Image;

/// One reward pickup that flies over the home into its HUD counter, carrying the amount that it delivers there.
/// Exactly one kind of amount is non-zero.
class DooberBehaviour : public Component {
    DESCRIBED(DooberBehaviour, Component)
public:
    static constexpr float kFlightSeconds = 0.7f;

    void Clear();
    void SetupWithCoin(int amount, int yOffset);
    void SetupWithGem(int amount, int yOffset);
    void SetupWithKey(int amount, int yOffset);
    void SetupWithVIPTickets(int amount, int yOffset);
    void SetupWithPVPCurrency(int amount, int yOffset);
    void SetupWithGDTCurrency(int amount, int yOffset);
    /// The limited-time event's tickets, shown one picture a ticket.
    void SetupWithTicket(int amount, int yOffset, bool includeAmountInTotal);
    void SetupWithThreeWinStreakRace(int amount, int yOffset, const std::string& imagePath);
    void SetupWithTotalWinsRace(int amount, int yOffset, const std::string& imagePath);
    void SetupWithInfiniteEnergyBoost(int amount, int yOffset, const std::string& imagePath);
    void SetupWithColorLeaderboard(int amount, int yOffset, const std::string& imagePath);
    void SetupWithSuperRainbow(int amount, int yOffset, const std::string& imagePath);
    void SetupWithLeaderboardScore(int amount, int yOffset, const std::string& imagePath);
    /// The landing.
    void ConsumeDoober();
    void ShowFloatyText();

    int CoinAmount = 0;
    int GemAmount = 0;
    int TicketAmount = 0;
    int KeyAmount = 0;
    int PVPCurrencyAmount = 0;
    int GDTCurrencyAmount = 0;
    int VIPTicketAmount = 0;
    int ThreeWinStreakRaceAmount = 0;
    int TotalWinsRaceAmount = 0;
    int InfiniteEnergyBoostAmount = 0;
    int ColorLeaderboardAmount = 0;
    int SuperRainbowAmount = 0;
    int LeaderboardScoreAmount = 0;
    int YOffset = 0;

protected:
    /// Moves the pickup under the main canvas, with its sound, and sets it flying.
    void Setup();
    virtual void StartFlight();

private:
    /// What every setup shares: only this amount set, then the pictures, then the placement.
    void SetupWith(int& amount, int value, int yOffset, const std::string& imagePath = "");
    Routine Fly();
    Routine DestroyLater();

    /// Whether the pickup carries tickets, whose amount its floating text then shows.
    bool _carriesTickets = false;
    std::vector<Ref<Image>> _ticketImages;
    /// The HUD object, by tag, that the pickup lands on.
    std::string _targetTag;
    bool _landed = false;
};

} // namespace velmora
