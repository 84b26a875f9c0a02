#include "config/player/PlayerEvents.h"
#include "quests/UpdateQuestProgress.h"

namespace velmora {

namespace {

void CountCell(const CellCompleted&) {
    UpdateQuestProgress::CellCompleted();
}

void CountRoom(const RoomCompleted& room) {
    UpdateQuestProgress::ExpansionCompleted(room.expansionId);
}

struct PurchaseCount {
    std::string_view kind;
    void (*count)();
};

constexpr PurchaseCount kPurchaseCounts[] = {{"gems", &UpdateQuestProgress::BuyGems},
                                             {"piggy bank", &UpdateQuestProgress::PiggyBankPurchased},
                                             {"daily gem pack", &UpdateQuestProgress::DailyGemPackPurchased},
                                             {"streak chest", &UpdateQuestProgress::StreakChestPurchased},
                                             {"moves", &UpdateQuestProgress::MovesPurchased}};

void CountPurchase(const PurchaseCredited& purchase) {
    for (const PurchaseCount& entry : kPurchaseCounts) {
        if (entry.kind == purchase.kind) {
            entry.count();
        }
    }
}

} // namespace

LISTEN(CellCompleted, 100, "quests", &CountCell);
LISTEN(RoomCompleted, 200, "quests", &CountRoom);
LISTEN(PurchaseCredited, 100, "quests", &CountPurchase);

} // namespace velmora
