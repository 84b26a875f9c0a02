#pragma once

#include "engine/core/Delegate.h"

namespace velmora {

class SeasonPassEventMessage;

/// Runs the season pass with its free and premium tracks.
// TODO(season-pass): the pass itself; none is running yet.
class SeasonPassManager {
public:
    enum class RewardType { Regular = 1, Premium = 2, Deluxe = 3 };

    static SeasonPassManager& Instance();

    /// The player's running pass with its pictures ready, or none.
    Ptr<SeasonPassEventMessage> GetActiveEvent(bool /*requireUnclaimedDIYReward*/) const { return nullptr; }
    /// The points that a level brings; 0 without a pass.
    /// Whether the player has the pass's best track: deluxe for a deluxe pass, else the premium one.
    bool IsUpgraded(const SeasonPassEventMessage& /*event*/) const { return false; }
    int GetPointsForLevel(int /*level*/, bool /*hardLevel*/, bool /*levelWon*/) const { return 0; }
    /// `purchaseCallback` runs after the pass was bought.
    void PresentSeasonPassPremiumInfoView(const Ptr<SeasonPassEventMessage>& event, const std::string& origin,
                                          const Action<int>& purchaseCallback, const Action<>& dismissCallback);
};

} // namespace velmora
