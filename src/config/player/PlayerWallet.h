#pragma once

#include "config/player/PlayerPart.h"

#include <string>

namespace velmora {

class ClientEventData;

/// The player's coins and gems, and the rewards that are granted into them. `details` say what the gems were for, as
/// in `ClientEventData("spend", "moves")`: up to eight values for an earning and twenty for a spending, and the notes.
class PlayerWallet : public PlayerPart {
public:
    explicit PlayerWallet(AppUser& owner) : PlayerPart(owner) {}

    int Coins() const;
    void SetCoins(int coins);
    int Gems() const;
    void EarnGems(int quantity, bool paid, const ClientEventData& details);
    /// Free gems from play. A payer's are reported in batches.
    void EarnGemsForUserAction(const std::string& action, int quantity);
    /// Takes free gems first. The caller checks that there are enough.
    void SpendGems(int quantity, const ClientEventData& details);
    void FlushGemActions();
    /// Grants one item of a bundle.
    void ApplyReward(int itemId, int quantity, const std::string& v1, const std::string& v2);
    void FixBoostInventory();

    void DebugSetGems(int gems);
};

/// The player's wallet, which the player's facade owns; reaching it needs this header alone.
PlayerWallet& UserWallet();

} // namespace velmora
