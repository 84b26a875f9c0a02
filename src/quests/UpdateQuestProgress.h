#pragma once

#include "engine/core/Ptr.h"
#include "messages/puzzle/BoardEnums.h"
#include "messages/puzzle/LevelEnums.h"
#include "quests/QuestsService.h"

#include <cstdint>
#include <vector>

namespace velmora {

class TeamMemberJson;
class UserQuestProgressMessage;

/// How the rest of the game tells the active quests what the player has done. Each entry hands the event to every
/// active quest's wrapper, which decides whether it counts.
namespace UpdateQuestProgress {

void ColoredTilesCollected(TileColor color, int count);
void SpecialTileCreated(SpecialTileType tileType);
void SpecialSlotCreated(SpecialSlotType slotType);
void RainbowCharged();
void BoostUsed(bool preGame);
void LevelWon(bool hard, int attemptNumber, int movesRemaining);
void LevelStarted();
void LevelFinished(LevelOutcome levelOutcome);
void LevelUpdated();
void CellCompleted();
void BuyGems();
void QuestCompleted();
void StreakChestPurchased();
void CoinBonusLevelWinFirstAttempt();
void DailyGemPackPurchased();
void PiggyBankPurchased();
void MovesPurchased();
void ExpansionCompleted(int64_t expansionId);
void UpdateExpansionTotals();
void TVTokensUpdated();
void TVTokensCollected(int amount);
void PVPMatchStarted();
void PVPMatchEnded();
void PVPSeasonEnded();
void GDTEnded();
void SweepstakesEnded();
void SweepstakesRewardCollected();
void SeasonPassPurchased(int purchaseType);
void TeamContestUpdate(const TeamMemberJson& member);
void TeamJoined();
using ExpansionCounts = QuestsService::RoomCounts;
ExpansionCounts CompletedRoomCounts();

/// A new list of the active quests, in their order, for the entries whose handlers may change the active list.
std::vector<Ptr<UserQuestProgressMessage>> GetUpdateableQuests();

} // namespace UpdateQuestProgress

} // namespace velmora
