#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class ExpansionMessage;
class VIPEpisodeMessage;

/// What the player's VIP state says of one episode.
namespace VIPMessageExtensions {

/// The player's chapter holds a room for the episode's place in it.
bool IsUnlocked(const VIPEpisodeMessage& episode);
/// That room, else the episode's own.
int64_t GetExpansionId(const VIPEpisodeMessage& episode);
/// The content's room of that id; none when the content lacks it.
Ptr<ExpansionMessage> GetExpansion(const VIPEpisodeMessage& episode);

} // namespace VIPMessageExtensions

} // namespace velmora
