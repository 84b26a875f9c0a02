/*
 * Hides collectibles under the board's glass and sends one to the goal tally once none of its
 * cells is covered. The constructor fills _groupData, which maps a group id to the cells, size and
 * board object of a collectible, and the glass on a slot leads there through the id in its
 * message. A match or a tile removal checks the group of the slot it touched. Collect then empties
 * the group's cell list at once, and DestroyCollectible drops the entry after the delay, so an
 * empty list marks a group already collected.
 */
#include "puzzle/goals/GoalGlass.h"

#include "engine/graphics/MeshRenderer.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardItemsController.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/slots/SlotPropertyGlass.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

namespace {

constexpr int kQuarterTurn = 90;

Ref<SlotPropertyGlass> GlassOf(const Slot& slot) {
    return slot.Property<SlotPropertyGlass>(SlotPropertyType::Glass);
}

int GlassLayers(const Slot& slot) {
    const Ref<SlotPropertyGlass> glass = GlassOf(slot);
    return glass ? glass->Count() : 0;
}

bool CoversCollectible(const Ref<Slot>& slot) {
    const Ptr<Tile> tile = slot->GetTile();
    return GlassLayers(*slot) > 0 || (tile && !tile->CanBeRemoved() && !tile->CanFall(true));
}

std::string CollectibleTemplate(GlassType type) {
    switch (type) {
    case GlassType::Square: return "puzzle/slots/collectible/collectible_square";
    case GlassType::Rectangle: return "puzzle/slots/collectible/collectible_rectangle";
    case GlassType::Special: return "puzzle/slots/collectible/collectible_special";
    // Other types give an empty path, and AddAuthoredGroups uses that to leave them out of the
    // anchor check.
    default: return {};
    }
}

GlassType TypeForSize(int width, int height) {
    if (width == height) {
        return GlassType::Square;
    }
    // The division is in whole numbers: 2 by 1 and 4 by 2 give 2 and are rectangles, while 3 by 2
    // gives 1 and 3 by 1 gives 3, so both are special. Neither side may be 0;
    // AddRandomCollectibles drops such sizes beforehand.
    return std::max(width, height) / std::min(width, height) == 2 ? GlassType::Rectangle : GlassType::Special;
}

/// From the middle of the top left cell.
Vec3 CentreOffset(int width, int height) {
    // Rows run downwards, so y is negative: the middle of a 4 by 2 collectible lies at 1.5, -0.5.
    return Vec3(width - 1, 1 - height, 0) * 0.5f;
}

/// The pictures stand upright, so a wide one is turned.
void FitPicture(const GameObject& picture, int width, int height) {
    picture.GetTransform()->SetLocalPosition(CentreOffset(width, height));
    Transform& mesh = *picture.GetComponentInChildren<MeshRenderer>()->GetTransform();
    // The short side goes on x and the long side on y, so a 2 by 1 picture is scaled to 1 by 2 and
    // then turned by 90.
    mesh.SetLocalScale(Vec3(std::min(width, height), std::max(width, height), 1));
    mesh.SetAngle(height < width ? kQuarterTurn : 0);
}

} // namespace

GoalGlass::GoalGlass(PuzzleMessage& puzzle, PuzzleBoard& board) : GoalRecipe(puzzle) {
    // A save holds the collectibles that were hidden when the level began.
    if (puzzle.savedState) {
        AddAuthoredGroups(puzzle, board);
    } else if (PuzzleConfig::IsEspresso()) {
        ConstructForEspresso(puzzle, board);
    } else {
        // The authored groups are added while the arguments are evaluated, so their ids are
        // already in _groupData when the random ones are chosen.
        AddRandomCollectibles(*puzzle.goal->glass->collectiblesToAdd, AddAuthoredGroups(puzzle, board), board);
    }
}

std::vector<IntVector2> GoalGlass::AddAuthoredGroups(PuzzleMessage& puzzle, PuzzleBoard& board) {
    std::vector<IntVector2> blankCells;
    std::map<int, std::vector<CellGlass>> cellsByGroup;
    for (const Ptr<SlotMessage>& cell : puzzle.slots) {
        const Ref<Slot> slot = board.SlotAt(cell->x, cell->y);
        if (!slot || !cell->properties || !cell->properties->glass) {
            continue;
        }
        SlotPropertyGlassMessage& glass = *cell->properties->glass;
        // Glass with layers but no type is plain glass. The level message itself is changed, not a
        // copy.
        if (glass.glassType == GlassType::None && glass.count > 0) {
            glass.glassType = GlassType::Blank;
        }
        if (glass.glassType != GlassType::Blank) {
            // The first cell listed for a group fixes its corner, type and size, so the top left
            // cell has to come first in puzzle.slots for the picture to sit right.
            if (!_groupData.contains(glass.groupId)) {
                AddGroupForMessage(glass, slot->Position(), board);
            }
            _groupData[glass.groupId].slots.push_back(slot);
            if (!CollectibleTemplate(glass.glassType).empty()) {
                cellsByGroup[glass.groupId].push_back({slot, &glass});
            }
        } else if (glass.count > 0 && !glass.cantHaveCollectible) {
            blankCells.push_back(slot->Position());
        }
    }
    AnchorGroups(cellsByGroup);
    return blankCells;
}

/// The board counts a collectible by its anchor, so a group that names none would count as collected already. The
/// glass on the board, if it is there yet, takes the level's settings again.
void GoalGlass::AnchorGroups(const std::map<int, std::vector<CellGlass>>& cellsByGroup) {
    for (const auto& [id, cells] : cellsByGroup) {
        const auto anchors = std::ranges::count_if(cells, [](const CellGlass& cell) { return cell.glass->isAnchor; });
        if (anchors == 1) {
            continue;
        }
        Log::Warning("Glass group {0} has {1} anchors; its first cell at {2},{3} becomes the only one", id, anchors,
                     cells.front().slot->X, cells.front().slot->Y);
        for (const CellGlass& cell : cells) {
            // Cells are compared by address, so the loop must take them by reference; a copy would
            // never match the first.
            cell.glass->isAnchor = &cell == &cells.front();
            if (const Ref<SlotPropertyGlass> property = GlassOf(*cell.slot)) {
                property->message->isAnchor = cell.glass->isAnchor;
            }
        }
    }
}

void GoalGlass::AddRandomCollectibles(const GlassDescriptorToIntDictionaryMessage& collectiblesToAdd,
                                      const std::vector<IntVector2>& blankCells, PuzzleBoard& board) {
    std::vector<IntVector2> sizes;
    for (const auto& [size, number] : collectiblesToAdd.data) {
        if (number > 0 && size->width > 0 && size->height > 0) {
            sizes.insert(sizes.end(), number, {size->width, size->height});
        }
    }
    // Blank glass names group 0, so that id is never given out.
    int groupId = _groupData.empty() ? 0 : _groupData.rbegin()->first + 1;
    for (const GlassLayout::Area& area : GlassLayout::Scatter(sizes, blankCells)) {
        SlotPropertyGlassMessage glass;
        // The id is raised before use: with no groups yet the first is 1, and with 3 as the
        // highest it is 5.
        glass.groupId = ++groupId;
        glass.glassType = TypeForSize(area.width, area.height);
        if (glass.glassType != GlassType::Square) {
            glass.rotation = Random::Shared().Value() < 0.5f ? kQuarterTurn : -kQuarterTurn;
        }
        HideCollectible(area, glass, board);
    }
}

void GoalGlass::ConstructForEspresso(const PuzzleMessage& puzzle, PuzzleBoard& board) {
    int wanted = 0;
    for (const auto& [item, amount] : _requiredItems) {
        wanted += item->glassType == GlassType::Rectangle ? amount : 0;
    }
    std::vector<GlassLayout::Area> candidates;
    std::vector<IntVector2> cells;
    for (const Ptr<SlotMessage>& cell : puzzle.slots) {
        for (const Ptr<SlotCollectibleOptionMessage>& option : cell->collectibleOptions) {
            candidates.push_back({{cell->x, cell->y}, option->width, option->height});
        }
        if (cell->type == SlotType::Normal && board.SlotAt(cell->x, cell->y)) {
            cells.push_back({cell->x, cell->y});
        }
    }
    for (const GlassLayout::Area& area : GlassLayout::Choose(candidates, cells, wanted)) {
        SlotPropertyGlassMessage glass;
        // This path loads no authored groups and each pass adds one entry, so the size yields the
        // ids 0, 1, 2 and so on.
        glass.groupId = static_cast<int>(_groupData.size());
        glass.glassType = GlassType::Rectangle;
        HideCollectible(area, glass, board);
    }
    // The requirement follows what was placed, not what was wanted: with 3 wanted and 2 areas
    // returned, the goal asks for 2. The remaining amounts were copied before the layout was
    // known, so they are set again below.
    for (const Ptr<RecipeItemMessage>& item : RequiredItems()) {
        if (item->glassType == GlassType::Rectangle) {
            _requiredItems[item] = static_cast<int>(_groupData.size());
        }
    }
    InitializeRemainingItems(_requiredItems);
}

void GoalGlass::HideCollectible(const GlassLayout::Area& area, SlotPropertyGlassMessage glass, PuzzleBoard& board) {
    glass.width = area.width;
    glass.height = area.height;
    // The size must be set before this call, and the cells added after it: it replaces the whole
    // group entry, cell list included.
    AddGroupForMessage(glass, area.corner, board);
    for (IntVector2 cell : area.Cells()) {
        const Ref<Slot> slot = board.SlotAt(cell);
        _groupData[glass.groupId].slots.push_back(slot);
        if (const Ref<SlotPropertyGlass> property = GlassOf(*slot)) {
            // The cell keeps the layers it has, and only the corner becomes the anchor. These
            // values differ from cell to cell, so each property gets a message of its own.
            glass.count = property->Count();
            glass.isAnchor = cell == area.corner;
            property->message = New<SlotPropertyGlassMessage>(glass);
            property->OnViewPlaced();
        }
    }
}

void GoalGlass::AddGroupForMessage(const SlotPropertyGlassMessage& glass, IntVector2 corner, PuzzleBoard& board) {
    const Ref<GameObject> collectible = GameObject::Create(
        "Glass Collectible",
        GameController::Instance().GetBoardController().GetBoardItemsController()->BoardItemsParent());
    collectible->GetTransform()->SetPosition(board.WorldPositionFromGamePosition(corner.x, corner.y));
    if (const Ref<GameObject> picture =
            PrefabLoader::InstantiateOnObject(collectible, CollectibleTemplate(glass.glassType))) {
        FitPicture(*picture, glass.width, glass.height);
    }
    _groupData[glass.groupId] = {glass.glassType, glass.width, glass.height, {}, collectible};
}

bool GoalGlass::IsPartiallyVisible(const Ref<Slot>& slot) const {
    const Ref<SlotPropertyGlass> glass = GlassOf(*slot);
    if (!glass || !_groupData.contains(glass->message->groupId)) {
        return false;
    }
    // One bare cell reveals the whole group, so the answer can be true for a slot that is itself
    // still covered. A cell counts when it has at most one layer and no tile that is stuck. A
    // collected group has no cells and gives false.
    return std::ranges::any_of(_groupData.at(glass->message->groupId).slots, [](const Ref<Slot>& cell) {
        return GlassLayers(*cell) <= 1 && (!cell->HasTile() || cell->GetTile()->CanFall());
    });
}

void GoalGlass::UpdateForItem(const Ptr<RecipeItemMessage>& item, int count) {
    // CountDown looks for the win on every call, so a null item, or one with nothing left, is
    // stopped here instead of calling WinGame again.
    if (RemainingForItem(item) > 0) {
        GoalRecipe::UpdateForItem(item, count);
    }
}

void GoalGlass::Reset() {
    // The map is emptied first, so a DestroyCollectible still waiting for its delay finds no entry
    // and does nothing.
    for (const auto& [id, group] : std::exchange(_groupData, {})) {
        Destroy(group.collectible);
    }
}

void GoalGlass::UpdateProgressWithMatchAtSlot(const Ref<Slot>& slot, GameController& gameController,
                                              BoardController& boardController, const Ptr<Match>& match) {
    const Ref<SlotPropertyGlass> glass = GlassOf(*slot);
    if (!glass) {
        if (PuzzleConfig::IsCandy()) {
            GoalRecipe::UpdateProgressWithMatchAtSlot(slot, gameController, boardController, match);
        }
        return;
    }
    const auto group = _groupData.find(glass->message->groupId);
    // The test for an empty list is needed because none_of is true for one, and a group awaiting
    // its removal would be collected again.
    if (group != _groupData.end() && !group->second.slots.empty() &&
        std::ranges::none_of(group->second.slots, CoversCollectible)) {
        Collect(group->first, gameController, boardController, match ? match->RemovalDelay() : 0);
    }
}

void GoalGlass::UpdateProgressWithTileRemoval(const Ptr<Tile>& tile, GameController& gameController,
                                              BoardController& boardController, const Ptr<Match>& match) {
    // The tile may have been the last thing covering a group, if it could neither fall nor be
    // removed, so its slot is checked as if it had been matched.
    if (const Ref<Slot> slot = boardController.Board().SlotAt(tile->SlotPosition())) {
        UpdateProgressWithMatchAtSlot(slot, gameController, boardController, match);
    }
    if (PuzzleConfig::IsCandy()) {
        StaticUpdateProgressWithTileRemoval(*this, tile, gameController, boardController, match);
    }
}

void GoalGlass::Collect(int groupId, GameController& gameController, BoardController& boardController, float delay) {
    GlassGroupData& group = _groupData.at(groupId);
    const SlotList slots = std::exchange(group.slots, {});
    if (PuzzleConfig::IsEspresso()) {
        const auto clearing = New<Match>();
        clearing->Slots.insert(slots.begin(), slots.end());
        gameController.AddMatchToBoardState(clearing);
    }
    for (const Ref<Slot>& slot : slots) {
        slot->RemoveProperty(SlotPropertyType::Glass, &boardController, delay);
    }
    const Ptr<RecipeItemMessage> item = RecipeItemMessage::ForSlotProperty(SlotPropertyType::Glass);
    item->glassType = group.glassType;
    const Vec3 centre = group.collectible->GetTransform()->Position() + CentreOffset(group.width, group.height);
    gameController.Goals().AddFlyingRecipeAmount(*this, item, centre, delay, group.width, group.height);
    // The id is captured rather than the group, because Reset may remove the entry before the
    // delay is over.
    RunAfterDelay(&boardController, delay, Bind(this, [this, groupId] { DestroyCollectible(groupId); }));
}

void GoalGlass::DestroyCollectible(int groupId) {
    if (const auto group = _groupData.extract(groupId)) {
        Destroy(group.mapped().collectible);
        PlayBoardSound("sound/sfx/sfx_goal_collect_fish/sfx_goal_collect_fish.wav", "goal_collect_fish");
    }
}

} // namespace velmora
