#pragma once

#include "messages/puzzle/BoardEnums.h"

#include <cstdint>

namespace velmora {

/// How the rest of the game tells the active quests what the player has done.
namespace UpdateQuestProgress {

// TODO(quests): pass it on to the active quests.
inline void ColoredTilesCollected(TileColor, int /*count*/) {}
inline void SpecialTileCreated(SpecialTileType) {}
inline void SpecialSlotCreated(SpecialSlotType) {}
inline void BoostUsed(bool /*preGame*/) {}
inline void LevelUpdated() {}
inline void CellCompleted() {}
inline void PiggyBankPurchased() {}
inline void StreakChestPurchased() {}
inline void RainbowCharged() {}
inline void MovesPurchased() {}
inline void BuyGems() {}
inline void CoinBonusLevelWinFirstAttempt() {}
inline void ExpansionCompleted(int64_t /*expansionId*/) {}

} // namespace UpdateQuestProgress

} // namespace velmora
