/*
 * Adapts a level's definition to the ruleset it is played under. Patch picks at most one branch:
 * Arctic limits specials and fills in missing amounts, the collapse rulesets simplify the goal's
 * items, and candy levels with glass have their glass cells joined into shaped groups that become
 * the goal. The glass branch works on a deep copy and puts it in the caller's pointer, while the
 * others write to the object they are given.
 */
#include "game/levels/PuzzleManager.h"

#include "engine/core/Random.h"
#include "messages/puzzle/LevelGoalMessage.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/puzzle/PuzzleSettingsMessage.h"
#include "messages/puzzle/SlotMessage.h"
#include "messages/puzzle/SlotPropertiesMessage.h"
#include "messages/puzzle/TileKindMessages.h"
#include "messages/puzzle/TileMessage.h"

namespace velmora {

namespace {

using enum SpecialTileType;

constexpr SpecialTileType kArcticSpecials[] = {RowBlaster, ColumnBlaster, TypeDestroyer, Bomb, Rocket};

struct GlassOption {
    int width;
    int height;
    GlassType type;
};

/// The largest first; the last takes whatever is left.
constexpr GlassOption kGlassOptions[] = {
    {6, 3, GlassType::Rectangle}, {4, 4, GlassType::Square},    {3, 3, GlassType::Square}, {4, 2, GlassType::Rectangle},
    {2, 2, GlassType::Square},    {2, 1, GlassType::Rectangle}, {1, 1, GlassType::Square},
};

/// The glass cells that belong to no group yet, column by column.
using FreeGlass = std::map<std::pair<int, int>, Ptr<SlotMessage>>;

void PatchSpecials(PuzzleMessage& puzzle) {
    for (const Ptr<SlotMessage>& slot : puzzle.slots) {
        if (Ptr<TilePropertySpecialMessage> special = slot->tileProperty ? slot->tileProperty->special : nullptr) {
            // Every special loses its colour, and a type outside the list above turns into a Bomb.
            special->color = TileColor::None;
            special->specialType =
                std::ranges::count(kArcticSpecials, special->specialType) ? special->specialType : Bomb;
        }
    }
}

void PatchDropIngredients(PuzzleMessage& puzzle) {
    if (puzzle.settings->ingredients && puzzle.goal && puzzle.goal->drop) {
        // The drop goal's minimum is set to the most ingredients the settings allow on the board.
        puzzle.goal->drop->minAmount = puzzle.settings->ingredients->maxOnBoard;
    }
}

void PatchSplitters(PuzzleMessage& puzzle) {
    if (Ptr<SplitterAttributeMessage> splitters = puzzle.splitterAttributes) {
        // A size of 0 is raised to 1; other sizes stay as they are.
        splitters->fallSize = splitters->fallSize == 0 ? 1 : splitters->fallSize;
        splitters->fillSize = splitters->fillSize == 0 ? 1 : splitters->fillSize;
    }
}

bool HasGlass(const Ptr<SlotMessage>& slot) {
    return slot->properties && slot->properties->glass;
}

/// The cells of an option with its corner at `corner`; empty unless all are free.
std::vector<Ptr<SlotMessage>> CellsOfOption(const FreeGlass& free, std::pair<int, int> corner,
                                            const GlassOption& option) {
    std::vector<Ptr<SlotMessage>> cells;
    for (int x = 0; x < option.width; ++x) {
        for (int y = 0; y < option.height; ++y) {
            auto cell = free.find({corner.first + x, corner.second + y});
            // One cell that is missing or already taken rules out the whole shape at this corner.
            if (cell == free.end()) {
                return {};
            }
            cells.push_back(cell->second);
        }
    }
    return cells;
}

void JoinGroup(SlotMessage& slot, int groupId, const GlassOption& option) {
    auto glass = New<SlotPropertyGlassMessage>();
    // The count is carried over before the cell's old glass message is replaced below.
    glass->count = slot.properties->glass->count;
    glass->groupId = groupId;
    glass->width = option.width;
    glass->height = option.height;
    glass->glassType = option.type;
    // Only rectangles draw a rotation; squares keep 0.
    glass->rotation = option.type == GlassType::Rectangle ? Random::Shared().Next(2) : 0;
    slot.properties->glass = glass;
}

/// Answers how many groups there are of each type.
std::map<GlassType, int> AssignGlassGroups(PuzzleMessage& puzzle) {
    FreeGlass free;
    for (const Ptr<SlotMessage>& slot : puzzle.slots) {
        // Glass with a count of 0 joins no group and does not count towards the goal.
        if (HasGlass(slot) && slot->properties->glass->count > 0) {
            free[{slot->x, slot->y}] = slot;
        }
    }
    std::map<GlassType, int> groups;
    int groupId = 0;
    // Larger shapes claim cells before smaller ones see them. On a field 7 wide and 3 high, the 6
    // by 3 rectangle takes 18 cells; the remaining column is too narrow for anything but 1 by 1,
    // which gives three squares. The answer is one Rectangle group and three Square groups.
    for (const GlassOption& option : kGlassOptions) {
        // Walks a snapshot because cells are erased from free inside the loop. A corner that an
        // earlier group took is still visited, but CellsOfOption no longer finds it in free and
        // answers empty.
        for (const auto& [corner, cornerSlot] : FreeGlass(free)) {
            std::vector<Ptr<SlotMessage>> cells = CellsOfOption(free, corner, option);
            if (!cells.empty()) {
                ++groupId;
                ++groups[option.type];
            }
            // Does nothing when the shape did not fit, as cells is then empty.
            for (const Ptr<SlotMessage>& cell : cells) {
                JoinGroup(*cell, groupId, option);
                free.erase({cell->x, cell->y});
            }
        }
    }
    return groups;
}

void ConvertToFishLevel(PuzzleMessage& puzzle) {
    LevelGoalMessage& goal = *puzzle.goal;
    // A recipe level becomes a glass level but keeps its recipe items, to which the glass groups
    // are added below. Patch has checked that goal.glass is present.
    if (goal.levelType == LevelType::Recipe) {
        goal.glass->items->data = goal.recipe->items->data;
        goal.levelType = LevelType::Glass;
    }
    for (const auto& [type, count] : AssignGlassGroups(puzzle)) {
        Ptr<RecipeItemMessage> item = RecipeItemMessage::ForSlotProperty(SlotPropertyType::Glass);
        item->glassType = type;
        // The amount is the number of groups of that type, not of cells: a single 3 by 3 square
        // asks for 1.
        goal.glass->items->data[item] = count;
    }
}

// Folds the numbered art variants of a tile into one item without a variant. Amounts of 4 for
// variant 1 and 5 for variant 3 become a single 9, and a missing variant adds 0.
void MergeArtVariants(RecipeAmountMap& amounts, TilePropertyType type, TileColor color, int variants) {
    int total = 0;
    for (int variant = 1; variant <= variants; ++variant) {
        Ptr<RecipeItemMessage> item = RecipeItemMessage::ForTile(type, color);
        item->artVariant = variant;
        total += amounts.contains(item) ? amounts.at(item) : 0;
        amounts.erase(item);
    }
    // With no variant in the goal, nothing is written, so no empty goal item appears.
    if (total >= 1) {
        amounts[RecipeItemMessage::ForTile(type, color)] = total;
    }
}

void ReplaceFragments(RecipeAmountMap& amounts, const PuzzleMessage& puzzle, TileColor color) {
    // erase answers how many entries it removed, so a goal without this fragment item is left
    // untouched.
    if (!amounts.erase(RecipeItemMessage::ForTile(TilePropertyType::BreakableFragment, color))) {
        return;
    }
    auto count = std::ranges::count_if(puzzle.slots, [&](const Ptr<SlotMessage>& slot) {
        const Ptr<TilePropertyMessage>& tile = slot->tileProperty;
        // The two comparisons must agree: for None only breakables without a colour count, and for
        // Any only those with one, whichever it is.
        return tile && tile->type == TilePropertyType::Breakable && tile->breakable &&
               (tile->breakable->color == TileColor::None) == (color == TileColor::None);
    });
    // The fragment amount is not carried over; the new amount is the number of matching breakables
    // in the slots. With none there, the item is gone from the goal.
    if (count >= 1) {
        amounts[RecipeItemMessage::ForTile(TilePropertyType::Breakable, color)] = static_cast<int>(count);
    }
}

void PatchCollapse(PuzzleMessage& puzzle) {
    // These two rulesets keep their art variants and fragments as separate goal items.
    if (puzzle.ruleset == Ruleset::CollapseBeta || puzzle.ruleset == Ruleset::Avalanche || !puzzle.goal->Items()) {
        return;
    }
    RecipeAmountMap& amounts = puzzle.goal->Items()->data;
    MergeArtVariants(amounts, TilePropertyType::Plastic, TileColor::None, 3);
    MergeArtVariants(amounts, TilePropertyType::Plastic, TileColor::Any, 3);
    MergeArtVariants(amounts, TilePropertyType::Deadweight, TileColor::None, 2);
    ReplaceFragments(amounts, puzzle, TileColor::None);
    ReplaceFragments(amounts, puzzle, TileColor::Any);
}

} // namespace

void PuzzleManager::Patch(Ptr<PuzzleMessage>& puzzle) {
    // A level with saved state is left alone; grouping its glass again would draw new rotations
    // for a board already in play.
    if (puzzle->savedState) {
        return;
    }
    // Tested before the goal is, because these patches also apply to a level without one;
    // PatchDropIngredients checks the goal for itself.
    if (puzzle->ruleset == Ruleset::Arctic) {
        PatchSpecials(*puzzle);
        PatchDropIngredients(*puzzle);
        PatchSplitters(*puzzle);
    } else if (!puzzle->goal) {
        return;
    } else if (IsCollapse(puzzle->ruleset)) {
        PatchCollapse(*puzzle);
    } else if (IsCandy(puzzle->ruleset) && puzzle->goal->glass && std::ranges::any_of(puzzle->slots, HasGlass)) {
        // The conversion rewrites slots and goal items, so it is done on a copy. The definition
        // passed in keeps its single glass cells, and a later Patch of it starts from those again.
        puzzle = puzzle->DeepClone<PuzzleMessage>();
        ConvertToFishLevel(*puzzle);
    }
}

} // namespace velmora
