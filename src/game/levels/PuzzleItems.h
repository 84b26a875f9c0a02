#pragma once

#include "messages/content/PuzzleItemMessage.h"

namespace velmora {

/// Absent when the content has no such item.
Ptr<PuzzleItemMessage> FindPuzzleItem(int id);
/// Its price in gems, in this player's economy.
int FavorCost(const PuzzleItemMessage& item);
/// The former price, shown struck through when above 0.
int OriginalFavorCost(const PuzzleItemMessage& item);

} // namespace velmora
