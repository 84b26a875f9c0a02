#pragma once

namespace velmora {

/// When the chain of rewards is open to the player.
namespace ChainRewardsGates {

/// The server can close it.
bool IsChainRewards();

} // namespace ChainRewardsGates

} // namespace velmora
