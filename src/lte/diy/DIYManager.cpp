/*
 * Keeps the player's saved list of furniture pieces and answers questions about it by joining each
 * entry with the catalogue in the app context. Awards append to that list; the queries read it
 * afresh on each call, so a new piece counts at once. For a room, the code works from the cells'
 * custom categories to the pieces that could fit, those in use, and those to load under a
 * device-dependent cap. Whether pieces other than rewarded furniture count as options depends on
 * gates that other features contribute.
 */
#include "lte/diy/DIYManager.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "core/collections/Contributions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "core/extensions/ListExtensions.h"
#include "engine/core/Global.h"
#include "home/HomeController.h"
#include "lte/LTE.h"
#include "lte/LTEManager.h"
#include "lte/diy/CustomOptionGates.h"
#include "messages/content/CellMessage.h"
#include "messages/content/DIYMessages.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/user/UserExpansionMessage.h"

#include <algorithm>

namespace velmora {

namespace {

Global<DIYManager> instance;

constexpr int64_t kLastSmallNormalRoom = 80;
constexpr int64_t kFirstLargeNormalRoom = 200;
constexpr int64_t kRoomIdRange = 10'000;
constexpr int64_t kFirstFeatureRoom = 1'000;

// Room ids below 80 pass. From 200 up, the remainder after dividing by 10,000 decides: 10,250
// leaves 250 and passes, while 11,500 leaves 1,500 and fails. An id such as 150 meets neither
// condition.
bool IsNormalRoom(int64_t id) {
    return id < kLastSmallNormalRoom || (id >= kFirstLargeNormalRoom && id % kRoomIdRange < kFirstFeatureRoom);
}

Ptr<DIYItemMessage> CatalogueItem(int64_t diyItemId) {
    return DIYManager::CatalogueItem(diyItemId);
}

bool IsRewardedFurniture(const UserDIYItemMessage& owned) {
    const Ptr<DIYItemMessage> item = CatalogueItem(owned.diyItemId);
    return item && item->IsRewardedFurniture();
}

void AddOnce(std::vector<int64_t>& list, int64_t id) {
    if (!ContainsItem(list, id)) {
        list.push_back(id);
    }
}

// The low-end cap needs both conditions: a low-end device without bundle management still gets the
// high-end cap.
int PlacementCap() {
    const AppConfig& config = App::Config();
    return config.UseBundleManagement() && config.IsLowEndDevice() ? DIYManager::MaxDIYPlacementsLowEnd
                                                                   : DIYManager::MaxDIYPlacementsHighEnd;
}

// A piece that the cell already shows is accepted even if the cell's exclusion list names it, so a
// choice made earlier keeps working. Otherwise the list decides, and an empty list excludes
// nothing.
bool CellTakes(const CellMessage& cell, const DIYItemMessage& item) {
    const int option = UserCells().GetCellOption(cell.id, 0);
    return option == item.expansionId || cell.diyExpansionsExcluded.empty() ||
           !ContainsItem(cell.diyExpansionsExcluded, item.expansionId);
}

} // namespace

DIYManager& DIYManager::Instance() {
    return *instance;
}

bool DIYManager::IsDiyExpansion(int64_t expansionId) {
    return ExpansionMessage::IsDIY(expansionId);
}

// Returns the saved list itself, not a copy, although the method is const: GiveDIYAward pushes
// into it through this reference. Don't add to it while iterating, since growth can invalidate the
// iterators.
std::vector<Ptr<UserDIYItemMessage>>& DIYManager::UserDIYItems() const {
    return App::User().Saved(kSavedDIYItems);
}

bool DIYManager::UserOwnsDIYItem(int64_t diyItemId) const {
    return UserDIYItemMessage::Owns(UserDIYItems(), diyItemId);
}

// Null when there is no app context or the id isn't in the catalogue, so callers test the result
// before using it.
Ptr<DIYItemMessage> DIYManager::CatalogueItem(int64_t diyItemId) {
    const Ptr<AppContext> context = App::Context();
    return context ? GetValueOrDefault(context->diyItems, diyItemId) : nullptr;
}

int64_t DIYManager::DIYTutorialCell() {
    constexpr int kTutorialCellNumber = 5;
    return CellMessage::IdInExpansion(AppConfig::TutorialRoomID(), kTutorialCellNumber);
}

bool DIYManager::IsDIYCustomOptions() {
    return CustomOptionGates::Open();
}

// While the custom option gates are closed, only rewarded furniture passes. The result is a new
// vector in the saved order, oldest award first, which callers may reorder freely.
std::vector<Ptr<UserDIYItemMessage>> DIYManager::UserItemsInCategory(int category) const {
    std::vector<Ptr<UserDIYItemMessage>> result;
    const bool customOptions = IsDIYCustomOptions();
    for (const Ptr<UserDIYItemMessage>& owned : UserDIYItems()) {
        if (!owned) {
            continue;
        }
        const Ptr<DIYItemMessage> item = CatalogueItem(owned->diyItemId);
        if (item && item->category == category && (customOptions || item->IsRewardedFurniture())) {
            result.push_back(owned);
        }
    }
    return result;
}

// Lists what the catalogue offers for the room's categories, whether or not the player owns it.
// Rooms that fail IsNormalRoom give an empty list.
std::vector<int64_t> DIYManager::DIYItemsInExpansion(int64_t expansionId) const {
    std::vector<int64_t> result;
    const Ptr<AppContext> context = App::Context();
    const Ptr<ExpansionMessage> room = context ? context->GetExpansion(expansionId) : nullptr;
    if (!room || !IsNormalRoom(expansionId)) {
        return result;
    }
    for (const auto& [cellId, cell] : room->cells) {
        if (!cell) {
            continue;
        }
        for (const int category : cell->customCategories) {
            for (const auto& [itemId, item] : context->diyItems) {
                if (item && item->category == category) {
                    // Several cells can share a category, so the same piece may come up
                    // repeatedly.
                    AddOnce(result, item->expansionId);
                }
            }
        }
    }
    return result;
}

std::vector<int64_t> DIYManager::DIYItemsCurrentlyUsedInExpansion(int64_t expansionId) const {
    std::vector<int64_t> result;
    const Ptr<UserExpansionMessage> held = GetValueOrDefault(UserRooms().Expansions(), expansionId);
    if (!held) {
        return result;
    }
    for (const int option : held->options) {
        // Options up to and including DIYStartingId are not counted as furniture pieces.
        if (option > DIYStartingId) {
            AddOnce(result, option);
        }
    }
    return result;
}

std::vector<int64_t> DIYManager::DIYItemsToAddInExpansion(int64_t expansionId) const {
    std::vector<int64_t> result = DIYItemsCurrentlyUsedInExpansion(expansionId);
    if (const Ref<HomeController> home = HomeController::Instance(); home && home->DIYItem()) {
        AddOnce(result, home->DIYItem()->id);
    }
    // What is in use or being placed always loads; the cap only limits what fits besides.
    int remaining = std::max(PlacementCap() - int(result.size()), 0);
    const Ptr<AppContext> context = App::Context();
    const Ptr<ExpansionMessage> room = context ? context->GetExpansion(expansionId) : nullptr;
    if (!room) {
        return result;
    }
    for (const auto& [cellId, cell] : room->cells) {
        if (!cell) {
            continue;
        }
        for (const int category : cell->customCategories) {
            std::vector<Ptr<UserDIYItemMessage>> owned = UserItemsInCategory(category);
            // Awards are appended, so reversing puts the newest first: with two places left and
            // pieces A, B, C owned, C and B are taken. This reorders the local copy, not the saved
            // list.
            std::ranges::reverse(owned);
            for (const Ptr<UserDIYItemMessage>& each : owned) {
                // Ends only the innermost loop; later categories and cells stop here at once too.
                // The count is clamped to zero beforehand because a negative one would never equal
                // zero and would lift the limit.
                if (remaining == 0) {
                    break;
                }
                const Ptr<DIYItemMessage> item = each ? CatalogueItem(each->diyItemId) : nullptr;
                if (!item || ContainsItem(result, item->id) || !CellTakes(*cell, *item)) {
                    continue;
                }
                result.push_back(item->id);
                --remaining;
            }
        }
    }
    return result;
}

void DIYManager::GiveDIYAward(const DIY& diy, int part) {
    if (diy.DIYItem() > 0) {
        GiveDIYAward(diy.id, diy.DIYItem(), part);
    }
}

void DIYManager::GiveDIYAward(int64_t diyId, int64_t diyItemId, int part) {
    // Only part 1 refuses a piece already owned. Any other part appends another entry, so the list
    // can hold the same piece several times.
    if (part == 1 && UserOwnsDIYItem(diyItemId)) {
        return;
    }
    auto owned = New<UserDIYItemMessage>();
    owned->diyItemId = diyItemId;
    owned->diyId = diyId;
    UserDIYItems().push_back(owned);
}

// No value means the player owns no pieces at all; an empty vector means there are pieces, but
// none is rewarded furniture.
std::optional<std::vector<Ptr<UserDIYItemMessage>>> DIYManager::UserRewardedFurnitureItems() const {
    const std::vector<Ptr<UserDIYItemMessage>>& all = UserDIYItems();
    if (all.empty()) {
        return std::nullopt;
    }
    std::vector<Ptr<UserDIYItemMessage>> result;
    std::ranges::copy_if(all, std::back_inserter(result),
                         [](const Ptr<UserDIYItemMessage>& owned) { return owned && IsRewardedFurniture(*owned); });
    return result;
}

// One open gate is enough, and with no gates contributed the answer is false.
bool CustomOptionGates::Open() {
    return std::ranges::any_of(Contributions<CustomOptionGates>::All(),
                               [](const auto& gate) { return gate.entry.open(); });
}

bool DIYManager::UserHasRewardedFurnitureItems() const {
    return std::ranges::any_of(
        UserDIYItems(), [](const Ptr<UserDIYItemMessage>& owned) { return owned && IsRewardedFurniture(*owned); });
}

int DIYManager::NumCellsCanBeCompleted() const {
    const Ptr<LTE> diy = LTEManager::Instance().ActiveDIY();
    return diy && !diy->IsExpired() ? diy->CellsCanBeCompleted() : 0;
}

} // namespace velmora
