#pragma once

#include <string>

namespace velmora {

class PuzzleItemMessage;

/// The time of unlimited lives that a pack's line gives: in the item's own words when it has them, else in hours.
std::string InfiniteEnergyText(const PuzzleItemMessage& item, int quantity);

} // namespace velmora
