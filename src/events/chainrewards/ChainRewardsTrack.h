#pragma once

#include "config/game/AppConfig.h"

namespace velmora {

class ChainRewardsNodeMessage;

/// The chain of rewards: its short track, the rewards that replace some of its nodes in the new puzzle engine, and the
/// products of its paid nodes.
namespace ChainRewardsTrack {

/// New objects on every call.
std::vector<Ptr<ChainRewardsNodeMessage>> ShortTrack();
/// Replacement rewards by position in the track.
OrderedMap<int, AppConfig::RewardList>& NewPuzzleEngineOverrides();
const OrderedMap<int, AppConfig::RewardList>& NewPuzzleEngineGemDripOverrides();

std::string Tier3ProductId();
std::string Tier5ProductId();
std::string Tier8ProductId();
std::string Tier15ProductId();
std::string Tier20ProductId();
std::string Tier30ProductId();
std::string Tier50ProductId();
std::string Tier100ProductId();

} // namespace ChainRewardsTrack

} // namespace velmora
