/*
 * Extends the recipe goal with the decisions about falling ingredients: whether another may enter
 * the board and of which type. Beside the base's remaining amounts it keeps its own pending
 * amounts, which are compared with the ingredients on the board to find the types in short supply.
 * The pending amounts start as a copy, are copied again when a level resumes, and are counted down
 * as tiles are removed.
 */
#include "puzzle/goals/GoalDrop.h"

#include "core/extensions/DictionaryExtensions.h"
#include "core/extensions/ListExtensions.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/board/Tile.h"

namespace velmora {

namespace {

constexpr int kMinPiecesBetweenIngredients = 3;

// With 3 pending, a type is listed while 2 are on the board but not once 3 are. A type missing
// from the counts is taken as 0 on the board.
std::vector<DropIngredientType> ShortTypes(const RecipeAmountMap& pending, const DropIngredientCounts& onScreen) {
    std::vector<DropIngredientType> types;
    for (const auto& [item, amount] : pending) {
        const DropIngredientType type = item->dropIngredientType;
        if (type != DropIngredientType::None && GetValueOrDefault(onScreen, type) < amount) {
            types.push_back(type);
        }
    }
    return types;
}

} // namespace

GoalDrop::GoalDrop(const PuzzleMessage& puzzle)
    : GoalRecipe(puzzle), _pendingItems(_remainingItems), _minAmount(puzzle.goal->drop->minAmount) {}

bool GoalDrop::ShouldAddDropIngredientTile(const DropIngredientCounts& onScreen,
                                           int piecesDroppedSinceLastIngredient) const {
    int total = 0;
    for (const auto& [type, count] : onScreen) {
        total += count;
    }
    // All four conditions must hold. With a minimum of 2, one ingredient on the board and 2 of its
    // type pending, the third piece since the last ingredient allows another; with two on the
    // board none is added.
    return piecesDroppedSinceLastIngredient >= kMinPiecesBetweenIngredients && !ReachedGoal() && total < _minAmount &&
           !ShortTypes(_pendingItems, onScreen).empty();
}

Ptr<TileMessage> GoalDrop::NextFallingDropIngredientDescriptor(const DropIngredientCounts& onScreen,
                                                               DropIngredientType lastCollectedType) const {
    const std::vector<DropIngredientType> types = ShortTypes(_pendingItems, onScreen);
    if (types.empty()) {
        return nullptr;
    }
    const auto ingredient = New<TilePropertyDropIngredientMessage>();
    // The type collected last is repeated while it is still short. The random pick relies on the
    // check above that the list is not empty.
    ingredient->type = ContainsItem(types, lastCollectedType) ? lastCollectedType : RandomElement(types);
    return TileMessage::Of(TilePropertyType::DropIngredient, ingredient);
}

void GoalDrop::InitializeRemainingItems(const RecipeAmountMap& remaining) {
    // The base goes first, because the copy below must take the resumed amounts.
    GoalRecipe::InitializeRemainingItems(remaining);
    _pendingItems = _remainingItems;
}

void GoalDrop::CompleteGoal() {
    // With nothing pending no type is short, so no further ingredient is asked for.
    _pendingItems.clear();
    GoalRecipe::CompleteGoal();
}

void GoalDrop::UpdateProgressWithTileRemoval(const Ptr<Tile>& tile, GameController& gameController,
                                             BoardController& boardController, const Ptr<Match>& match) {
    const int count = StaticUpdateProgressWithTileRemoval(*this, tile, gameController, boardController, match);
    // Pending amounts fall only when the removal counted towards the goal and the tile has a
    // recipe item.
    if (count > 0 && tile->RecipeItem()) {
        CountDown(_pendingItems, tile->RecipeItem(), count);
    }
}

} // namespace velmora
