/*
 * Keeps two tallies by item, what the level requires and what is still left, and treats an empty
 * second map as the goal reached. Tiles and slot properties that leave the board do not change the
 * tally here; they are handed to the game controller's Goals() as flying amounts, and
 * UpdateForItem lowers the tally when it is called. For this to work, an item with nothing left
 * must be erased, never kept at 0.
 */
#include "puzzle/goals/GoalRecipe.h"

#include "core/extensions/DictionaryExtensions.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/slots/SlotProperty.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "puzzle/tiles/blocks/TilePropertyPlastic.h"
#include "puzzle/tiles/pieces/TilePropertySplitter.h"

namespace velmora {

namespace {

std::vector<Ptr<RecipeItemMessage>> ItemsOf(const RecipeAmountMap& amounts) {
    std::vector<Ptr<RecipeItemMessage>> items;
    for (const auto& [item, amount] : amounts) {
        items.push_back(item);
    }
    return items;
}

int TotalOf(const RecipeAmountMap& amounts) {
    int total = 0;
    for (const auto& [item, amount] : amounts) {
        total += amount;
    }
    return total;
}

/// An item of which none is needed could never be counted, and would keep the goal from being reached.
RecipeAmountMap WithoutSpentItems(const RecipeAmountMap& amounts) {
    RecipeAmountMap needed;
    for (const auto& [item, amount] : amounts) {
        if (amount > 0) {
            needed[item] = amount;
        }
    }
    return needed;
}

/// These send their goal items themselves, or later.
bool IsCountedElsewhere(const Tile& tile) {
    // A special is judged by its own readiness alone and never reaches the tests below.
    if (const auto special = tile.PropertyForType<TilePropertySpecial>()) {
        return !special->ReadyToBeCollected();
    }
    if (const auto plastic = tile.PropertyForType<TilePropertyPlastic>()) {
        return plastic->CollectFragments();
    }
    // In Collapse this holds for every huge breakable, in Arctic only for one that has a colour.
    return tile.Type() == TilePropertyType::HugeBreakable &&
           (PuzzleConfig::IsCollapse() || (PuzzleConfig::IsArctic() && tile.Property()->GetColor() != TileColor::None));
}

/// How long the pieces of a match take to merge into the special, in the Arctic ruleset.
float MergeTime(SpecialTileType created) {
    switch (created) {
    case SpecialTileType::RowBlaster:
    case SpecialTileType::ColumnBlaster:
    case SpecialTileType::Bomb: return 0.28333333f;
    case SpecialTileType::TypeDestroyer: return 0.6f;
    case SpecialTileType::Rocket: return 0.25f;
    default: return 0;
    }
}

/// The number that a piece or a special shows in the Candy and Garden rulesets.
std::optional<int> ShownCount(const Tile& tile) {
    // A jumbo is worth at least 1 even when its count is 0, while a plain piece with count 0 is
    // worth nothing. That 0 differs from an absent answer, which lets the caller keep its own
    // count.
    if (const auto colored = tile.PropertyForType<TilePropertyColored>()) {
        return std::max(colored->Count(), colored->Jumbo() ? 1 : 0);
    }
    if (const auto special = tile.PropertyForType<TilePropertySpecial>()) {
        return std::max(special->Count(), 0);
    }
    return std::nullopt;
}

} // namespace

// The second map is built from the first, so _requiredItems must stay declared before
// _remainingItems. Amounts of 0 stay in the required map and are left out of the remaining one.
GoalRecipe::GoalRecipe(const PuzzleMessage& puzzle)
    : _requiredItems(puzzle.RecipeAmounts()), _remainingItems(WithoutSpentItems(_requiredItems)) {}

int GoalRecipe::StaticUpdateProgressWithTileRemoval(Goal& goal, const Ptr<Tile>& tile, GameController& gameController,
                                                    BoardController&, const Ptr<Match>& match) {
    if (IsCountedElsewhere(*tile)) {
        return 0;
    }
    const auto splitter = tile->PropertyForType<TilePropertySplitter>();
    int count = splitter ? std::max(splitter->CollectionAmount, 1) : 1;
    float delay = match ? match->RemovalDelay() : 0;
    Vec3 start = tile->WorldPosition();
    int countPerFlight = 1;

    // Arctic is tested first, so its merge delay applies even where the Candy test would hold as
    // well. A removal delay of 0.2 with a Rocket to create gives 0.45, and the flight starts from
    // the slot of the new special.
    if (PuzzleConfig::IsArctic()) {
        if (const auto created = match ? match->specialToCreate : nullptr; created && created->slot) {
            start = created->slot->WorldPosition();
            delay += MergeTime(created->specialTileType);
        }
    } else if (PuzzleConfig::IsCandy()) {
        // One flight carries the whole number here: a piece showing 6 sends a single flight of 6,
        // whereas a splitter worth 3 in another ruleset sends three flights of 1. When the number
        // is 0 the step is 0 too, but the loop below ends before its first pass.
        count = countPerFlight = ShownCount(*tile).value_or(count);
    }
    for (int sent = 0; sent < count; sent += countPerFlight) {
        gameController.Goals().AddFlyingRecipeAmount(goal, tile->RecipeItem(), start, delay, 1, 1, countPerFlight);
    }
    return count;
}

std::vector<Ptr<RecipeItemMessage>> GoalRecipe::RequiredItems() const {
    return ItemsOf(_requiredItems);
}

std::vector<Ptr<RecipeItemMessage>> GoalRecipe::RemainingItems() const {
    return ItemsOf(_remainingItems);
}

int GoalRecipe::RemainingForItem(const Ptr<RecipeItemMessage>& item) const {
    return item ? GetValueOrDefault(_remainingItems, item) : 0;
}

int GoalRecipe::RequiredForItem(const Ptr<RecipeItemMessage>& item) const {
    return item ? GetValueOrDefault(_requiredItems, item) : 0;
}

int GoalRecipe::Remaining() const {
    return TotalOf(_remainingItems);
}

int GoalRecipe::Required() const {
    return TotalOf(_requiredItems);
}

void GoalRecipe::CountDown(RecipeAmountMap& amounts, const Ptr<RecipeItemMessage>& item, int count) {
    // The key is looked up before it is indexed, because indexing would insert an entry of 0 and
    // keep the goal open. Taking more than is left also erases the item: 2 minus 5 is below 1. The
    // win check that follows runs even when the item is null or not in the map.
    if (item && amounts.contains(item) && (amounts[item] -= count) < 1) {
        amounts.erase(item);
    }
    if (ReachedGoal()) {
        GameController::Instance().WinGame();
    }
}

void GoalRecipe::UpdateForItem(const Ptr<RecipeItemMessage>& item, int count) {
    CountDown(_remainingItems, item, count);
}

bool GoalRecipe::AddToRecipe(const Ptr<RecipeItemMessage>& item, int amount) {
    // An item that is already finished, or was never asked for, is not brought back. The required
    // amount stays as it was, so more can remain than was required.
    if (RemainingForItem(item) == 0) {
        return false;
    }
    _remainingItems[item] += amount;
    return true;
}

void GoalRecipe::InitializeRemainingItems(const RecipeAmountMap& remaining) {
    _remainingItems = WithoutSpentItems(remaining);
}

void GoalRecipe::CompleteGoal() {
    // The map is cleared first, so that ReachedGoal is already true when WinGame runs.
    _remainingItems.clear();
    GameController::Instance().WinGame();
}

void GoalRecipe::UpdateProgressWithMatchAtSlot(const Ref<Slot>& slot, GameController& gameController, BoardController&,
                                               const Ptr<Match>& match) {
    for (const auto& [type, property] : slot->Properties()) {
        // Only properties that are due to go are counted, so this has to run while they are still
        // on the slot.
        if (property->ShouldBeRemoved()) {
            gameController.Goals().AddFlyingRecipeAmount(*this, property->RecipeItem(), slot->WorldPosition(),
                                                         match ? match->RemovalDelay() : 0);
        }
    }
}

void GoalRecipe::UpdateProgressWithTileRemoval(const Ptr<Tile>& tile, GameController& gameController,
                                               BoardController& boardController, const Ptr<Match>& match) {
    StaticUpdateProgressWithTileRemoval(*this, tile, gameController, boardController, match);
}

bool GoalRecipe::CanProgressBeCompleteWithMatch(const Ptr<Match>& match) const {
    RecipeAmountMap counts;
    for (const Ref<Slot>& slot : match->Slots) {
        if (const auto item = slot->HasTile() ? slot->GetTile()->RecipeItem() : nullptr) {
            ++counts[item];
        }
    }
    // The match's own items are the ones compared: three of an item with 3 left pass, and two do
    // not. An item with nothing remaining passes with any number.
    return std::ranges::all_of(counts,
                               [this](const auto& entry) { return entry.second >= RemainingForItem(entry.first); });
}

} // namespace velmora
