#pragma once

#include "engine/core/Ptr.h"

namespace velmora {

class WatchHistoryMessasge;

/// The player's latest watches of each placement, kept in the saved player, and the caps that they count against.
namespace WatchHistoryManager {

constexpr size_t kMaxWatchHistoryCount = 10;

/// Records a show that is starting, whatever becomes of it. The caller fills the record in as the show goes on.
Ptr<WatchHistoryMessasge> CreateNewWatchHistory(const std::string& placement);
bool IsPlacementCapped(const std::string& placement);

} // namespace WatchHistoryManager

} // namespace velmora
