#pragma once

#include "engine/core/Ptr.h"

#include <string>

namespace velmora {

class ExpansionMessage;
class VIPEpisodeMessage;

/// What the player's VIP state says of one episode.
namespace VIPMessageExtensions {

/// That room of the player's chapter, else the episode's own.
int64_t GetExpansionId(const VIPEpisodeMessage& episode);
/// The content's room of that id; none when the content lacks it.
Ptr<ExpansionMessage> GetExpansion(const VIPEpisodeMessage& episode);
/// The player's chapter holds a room for the episode's place in it.
bool IsUnlocked(const VIPEpisodeMessage& episode);
/// The player has finished its room.
bool IsComplete(const VIPEpisodeMessage& episode);
/// It is the episode that the player plays now.
bool IsActive(const VIPEpisodeMessage& episode);
/// The active episode, still locked, whose price the tickets cover.
bool CanUnlock(const VIPEpisodeMessage& episode);
int RemainingUnlockCost(const VIPEpisodeMessage& episode);
/// The unlock and the cells still to buy, in 64 bits so that prices near the largest integer never wrap; nothing for a
/// room that is missing or has no cells.
int64_t RemainingCost(const VIPEpisodeMessage& episode);
bool CanCompleteRoom(const VIPEpisodeMessage& episode);
/// The cells that the tickets buy one after another, after the unlock.
int GetNumCellsCanBeCompleted(const VIPEpisodeMessage& episode);
/// The bundle of the episode's title.
std::string GetTitleBundleName(const VIPEpisodeMessage& episode);

} // namespace VIPMessageExtensions

} // namespace velmora
