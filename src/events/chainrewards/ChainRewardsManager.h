#pragma once

#include "engine/core/Ptr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class ChainRewardsNodeMessage;
class ChainRewardsView;
class RewardItemMessage;
class UserChainRewardsEventMessage;

/// The chain of rewards on offer for two days: nodes claimed strictly in turn, two free ones and then one to buy,
/// round and round the track until the time is up, when the next chain starts. It starts chains, paces the dialog's
/// own showing, grants the nodes and records the bought ones.
class ChainRewardsManager {
public:
    static constexpr int kMinLevel = 20;
    static constexpr int kDurationHours = 48;
    static constexpr int64_t kDuration = int64_t(kDurationHours) * 3600;
    static constexpr int64_t kShowRate = 1800;
    static constexpr int kVersion = 2;

    static ChainRewardsManager& Instance();

    /// The player's chain while the feature is on; null otherwise.
    Ptr<UserChainRewardsEventMessage> UserEvent() const;
    static bool HasBeenCompleted(const UserChainRewardsEventMessage& eventMessage);
    static bool IsEndlessLoop() { return true; }
    /// The track in use, built once until `Reset`.
    const std::vector<Ptr<ChainRewardsNodeMessage>>& Rewards();
    /// The node the player is on, within the track; 0 without a chain.
    int Index();
    void Reset();

    /// Starts a new chain when the last one is over and its products are known; true when it did.
    bool StartNextEventIfNeeded();
    bool CanBePurchased();
    /// The home's popup step.
    bool ShowPopupIfNeeded();
    bool ShowChainRewardsView();
    void CompleteFTUEIfNeeded();

    /// Claims the current node for the dialog that asked, which then plays the claim.
    void ClaimCurrentNode(const Ref<ChainRewardsView>& view);
    /// Grants a node and moves the chain on; false for a node with nothing to grant.
    bool AwardRewards(UserChainRewardsEventMessage& userEvent, const ChainRewardsNodeMessage& node);
    static std::vector<Ptr<RewardItemMessage>>&
    ConvertOldPuzzleEngineBoostsToNew(std::vector<Ptr<RewardItemMessage>>& rewardList);

    /// Whether the node is one to buy.
    static bool IsPaid(const ChainRewardsNodeMessage& node);
    /// Whether an order of `orderedProductId` pays for a node sold as `nodeProductId`, in either store.
    static bool Pays(const std::string& orderedProductId, const std::string& nodeProductId);
    /// The store's credit of an order: marks the first node from the current one on that the order pays for and that
    /// is not yet bought. False when there is none.
    bool MarkPurchased(const std::string& productId);
    /// A purchase was completed away from the dialog; an open dialog shows it.
    void PurchaseCompleted();

    /// The rewards that an ended chain still owes from the current node on, up to the first node to buy that was not
    /// bought, with the unwrapped index that granting them leaves; none before the pass reaches its first node to buy.
    std::vector<Ptr<RewardItemMessage>> UnclaimedRewards(int& indexAfter);
    /// Grants them and moves the chain on, in one step, and writes the save.
    void GrantUnclaimedRewards(const std::vector<Ptr<RewardItemMessage>>& rewards, int indexAfter);

    void SetOpenView(const Ref<ChainRewardsView>& view) { _openView = view; }

private:
    std::vector<Ptr<ChainRewardsNodeMessage>> _cachedProcessedRewards;
    bool _rewardsBuilt = false;
    int64_t _lastShownTime = 0;
    Ref<ChainRewardsView> _openView;
};

} // namespace velmora
