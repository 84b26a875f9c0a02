#include "home/rooms/ExpansionCostManager.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerExpansions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "home/rooms/RoomQueries.h"
#include "messages/user/UserFlags.h"
#include "messages/user/UserStateMessage.h"
#include "puzzle/control/PuzzleConfig.h"

namespace velmora {

namespace {

constexpr const char* kFallbackKey = "e5";

// Costs rise over a player's first rooms, then stay level, and rise again towards the last room.
constexpr int kLevelTier = 5;
constexpr int kLastRoomsTier = 12;
constexpr int kBeyondLastRoomTier = 13;
constexpr int kRoomsPerLateTier = 15;
/// With gradual costs, the room counts at which tiers 2 to 5 begin.
constexpr int kGradualTierStarts[] = {3, 8, 13, 18};

constexpr int kLastRoomInPortrait = 264;
constexpr int kRoomsAfterLast = 7;

Global<ExpansionCostManager> instance;

/// Which of the player's rooms this is, from 1.
int RoomNumber(int64_t expansionId) {
    int count = 1;
    if (const Ptr<UserStateMessage> user = App::User().User()) {
        for (const auto& [id, held] : user->expansions) {
            if (id == expansionId) {
                break;
            }
            count += ExpansionMessage::IsNormalExpansion(id) && id != ExpansionCostManager::kUncountedRoom &&
                     App::Context()->GetExpansion(id);
        }
    }
    const int capped = UserRooms().CappedCostExpansionCount();
    return capped >= 1 && count > capped ? count - capped : count;
}

int Tier(int count) {
    const int last = App::Config().GetPortraitMode() < PortraitMode::V2
                         ? int(App::Context()->availableExpansions.size()) - kRoomsAfterLast
                         : kLastRoomInPortrait;
    const Ptr<UserStateMessage> user = App::User().User();
    // A player's first rooms climb the first tiers however short the list of rooms is. Counted back from the end of a
    // short list, a tablet, whose end lies a few rooms off, would price a new player's first room as the last one.
    const bool pastFirstRooms = count > kLevelTier;
    if (pastFirstRooms && count >= last && user && user->HasFlag(UserFlags::ExpansionCostSchedule10Migrated)) {
        return kBeyondLastRoomTier;
    }
    for (int tier = kLastRoomsTier; pastFirstRooms && tier > kLevelTier; --tier) {
        if (count >= last - (kLastRoomsTier - tier + 1) * kRoomsPerLateTier) {
            return tier;
        }
    }
    if (Experiment811_MoreGradualExpansionCost::Enabled()) {
        return 1 + int(std::ranges::count_if(kGradualTierStarts, [&](int start) { return count >= start; }));
    }
    return std::min(count, kLevelTier);
}

} // namespace

ExpansionCostManager& ExpansionCostManager::Instance() {
    return *instance;
}

std::string ExpansionCostManager::GetExpansionItemCostScheduleKey(int64_t currentExpansionId) const {
    return ScheduleKeyForPlace(RoomNumber(currentExpansionId));
}

std::string ExpansionCostManager::ScheduleKeyForPlace(int place) const {
    const std::string key = Concat(PuzzleConfig::IsArctic() ? "a" : "e", Tier(place));
    return App::Context()->itemCostSchedule.contains(key) ? key : kFallbackKey;
}

void ExpansionCostManager::FixUpExpansionItemCost(const Ptr<ExpansionMessage>& expansion,
                                                  std::string costScheduleKey) const {
    const bool normal = expansion && ExpansionMessage::IsNormalExpansion(expansion->id);
    if (!normal && !(expansion && ExpansionMessage::IsVIP(expansion->id))) {
        return;
    }
    if (costScheduleKey.empty()) {
        costScheduleKey = GetExpansionItemCostScheduleKey(expansion->id);
    }
    const std::vector<int> schedule = GetValueOrDefault(App::Context()->itemCostSchedule, costScheduleKey);
    if (schedule.empty()) {
        return;
    }

    std::vector<Ptr<CellMessage>> cells;
    for (const auto& [id, cell] : Cells(*expansion)) {
        cells.push_back(cell);
    }
    std::ranges::stable_sort(cells, {}, [](const Ptr<CellMessage>& cell) { return std::pair(cell->cost, cell->id); });
    for (size_t i = 0; i < cells.size(); ++i) {
        const float share = i == 0 ? 0 : float(i) / float(cells.size() - 1);
        const int cost = schedule.at(RoundToInt(share * float(schedule.size() - 1)));
        cells[i]->cost = normal ? Experiment809_NewGemEconomy::GetModifiedCoins(cost) : cost;
    }
}

} // namespace velmora
