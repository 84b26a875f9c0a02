/*
 * Picks tiles for collapse levels from weighted groups instead of the tables. For a falling tile,
 * the groups are first narrowed to those available at the entrance's column, then a group is drawn
 * by weight, then a tile within it. Ingredients handed out are subtracted from _ingredients, which
 * later availability checks read again. The first fill takes its group from the slot's index and
 * skips those checks.
 */
#include "puzzle/picker/ColorPicker.h"

#include "core/extensions/DictionaryExtensions.h"
#include "core/extensions/ListExtensions.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/LevelMoves.h"

namespace velmora {

namespace {

// Limits the redraws in DrawFromGroups, where a drawn group may turn out to have no usable tile.
constexpr int kMaxGroupDraws = 20;

/// The keys of a group's conditions.
enum class GroupCondition { MovesLeftBelow = 1, MovesLeftAbove, FirstKindCountBelow };

// Reads the group's first tile for the count condition, so the group must not be empty. An unknown
// key counts as met.
bool ConditionHolds(GroupCondition condition, int value, const CollapsePickerMessage& group, const PuzzleBoard& board) {
    switch (condition) {
    case GroupCondition::MovesLeftBelow: return LevelMoves::OfLevel().MovesLeft() < value;
    case GroupCondition::MovesLeftAbove: return LevelMoves::OfLevel().MovesLeft() > value;
    case GroupCondition::FirstKindCountBelow:
        return board.GetPropertyTypeCount(group.tiles.front()->tile->property->type) < value;
    }
    return true;
}

/// Absent when the weights add up to nothing.
template <class Choice, class Generator>
Ptr<Choice> DrawByWeight(const std::vector<Ptr<Choice>>& choices, Generator& random) {
    int pick = random.Next(Sum(choices, [](const Ptr<Choice>& choice) { return choice->weight; }));
    // Walks the choices in order and takes the one that brings the pick below zero. With weights
    // 2, 3 and 5 and a pick of 4, the first leaves 2 and the second gives -1, so the second wins.
    // A weight of zero is passed over.
    return GetFirst(choices, [&](const Ptr<Choice>& choice) { return (pick -= choice->weight) < 0; });
}

} // namespace

// Colours have no limit, ingredients are limited by what is left to bring, and other types by the
// goal's count compared with the board's.
bool ColorPicker::CanBring(const TilePropertyMessage& tile, const PuzzleBoard& board) const {
    switch (tile.type) {
    case TilePropertyType::Colored: return true;
    case TilePropertyType::DropIngredient: return GetValueOrDefault(_ingredients, tile.dropIngredient->type) > 0;
    default:
        return board.GetPropertyTypeCount(tile.type) <
               LevelGoals::OfLevel().RecipeCount(RecipeItemMessage::ForTile(tile.type));
    }
}

bool ColorPicker::IsGroupAvailable(const CollapsePickerMessage& group, const PuzzleBoard& board, int column) const {
    const auto canBring = [&](const auto& choice) { return CanBring(*choice->tile->property, board); };
    const auto holds = [&](const auto& condition) {
        return ConditionHolds(static_cast<GroupCondition>(condition.first), condition.second, group, board);
    };
    // The order matters: any_of is false for a group without tiles, so ConditionHolds is not
    // reached with an empty list. An empty column list means every column.
    return group.useForDrop && (group.columns.empty() || ContainsItem(group.columns, column)) &&
           std::ranges::any_of(group.tiles, canBring) && std::ranges::all_of(group.conditions, holds);
}

// Needs at least one group, and each must have a tile, because the fallbacks use front().
// NextFallingTileCollapse ensures both.
Ptr<TileMessage> ColorPicker::DrawFromGroups(const std::vector<Ptr<CollapsePickerMessage>>& groups,
                                             const PuzzleBoard& board) {
    for (int attempt = 0; attempt < kMaxGroupDraws; ++attempt) {
        const Ptr<CollapsePickerMessage> group = DrawByWeight(groups, Random::Shared());
        std::vector<Ptr<CollapsePickerTileMessage>> usable = (group ? group : groups.front())->tiles;
        std::erase_if(usable, [&](const Ptr<CollapsePickerTileMessage>& choice) {
            const TilePropertyMessage& tile = *choice->tile->property;
            const bool limited =
                tile.type == TilePropertyType::DropIngredient || tile.type == TilePropertyType::Plastic;
            // IsGroupAvailable asks for just one tile that can be brought, so ingredients and
            // plastics past their limit are still removed here. Other types stay.
            return limited && !CanBring(tile, board);
        });
        if (usable.empty()) {
            continue;
        }
        if (const auto winner = DrawByWeight(usable, Random::Shared())) {
            return winner->tile;
        }
        Log::Info("NextFallingTile Error - cannot pick winner from group");
    }
    Log::Info("NextFallingTile Error - cannot pick winner");
    return groups.front()->tiles.front()->tile;
}

Ptr<TileMessage> ColorPicker::NextFallingTileCollapse(PuzzleBoard& board, const Ref<Slot>& entrance) {
    if (!entrance) {
        return nullptr;
    }
    std::vector<Ptr<CollapsePickerMessage>> groups = _settings->collapsePickers;
    // Filters a copy of the list, so the level's settings keep all groups for the next entrance.
    std::erase_if(groups, [&](const auto& group) { return !IsGroupAvailable(*group, board, entrance->X); });
    if (groups.empty()) {
        Log::Info("NextFallingTile Error - no available group");
        return nullptr;
    }
    return CountIngredientBrought(DrawFromGroups(groups, board));
}

// Draws a whole tile and keeps only its colour; None stands for no tile or one that isn't Colored.
TileColor ColorPicker::NextFallingColorCollapse(PuzzleBoard& board, const Ref<Slot>& entrance) {
    const Ptr<TileMessage> tile = NextFallingTileCollapse(board, entrance);
    return tile && tile->property->type == TilePropertyType::Colored ? tile->property->colored->color : TileColor::None;
}

Ptr<TileMessage> ColorPicker::NextInitialTileCollapse(const Ref<Slot>& slot, PuzzleBoard& board) {
    // Cells are numbered down each column in turn: on a board of height 9, X 2 and Y 3 give 21. A
    // cell that no group lists uses the first group.
    const int index = slot->X * board.Height() + slot->Y;
    const Ptr<CollapsePickerMessage> group = GetFirst(
        _settings->collapsePickers, [&](const auto& candidate) { return ContainsItem(candidate->slotIndexes, index); },
        GetFirst(_settings->collapsePickers));
    if (!group || group->tiles.empty()) {
        return nullptr;
    }
    const auto winner = DrawByWeight(group->tiles, _random);
    return CountIngredientBrought((winner ? winner : group->tiles.front())->tile);
}

} // namespace velmora
