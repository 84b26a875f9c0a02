/*
 * Builds the grid of a level and turns positions into slots and back. SetupForLevel empties the
 * old board, measures the new one from the level's cells, makes a slot for each cell of that
 * rectangle and then lets the board initializer fill it. The slots are stored column by column,
 * and lookup by position relies on that order. The top visible row decides which slots count as
 * visible, so changing it rebuilds the visible list. Initialize has to come first, because the
 * picker and the initializer are used without a null check.
 */
#include "puzzle/board/PuzzleBoard.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/board/ChainLock.h"
#include "puzzle/board/TileFactory.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardInitializer.h"
#include "puzzle/control/BoardItemsController.h"
#include "puzzle/control/BorderController.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/MatchFinder.h"
#include "puzzle/picker/ColorPicker.h"
#include "puzzle/slots/SlotPropertyDropTarget.h"
#include "services/Hooks.h"

namespace velmora {

namespace {

/// Cells of a damaged level that lie beyond this are left off the board.
constexpr int kMaxGridSide = 256;

/// How far a board with fewer cells than a full one is moved to stay centred.
float CenteringShift(int cells) {
    // Half the cells missing from 9: a board 6 wide moves by 1.5, and one 11 wide moves by -1, the
    // other way.
    return static_cast<float>(PuzzleBoard::UserVisibleHeight - cells) / 2;
}

} // namespace

void PuzzleBoard::Initialize(const Ptr<TileFactory>& tileFactory, Vec2 worldOffset) {
    _boardInitializer = New<BoardInitializer>();
    _tilePicker = New<ColorPicker>();
    _matchFinder = New<MatchFinder>(*this);
    _tileFactory = tileFactory;
    _worldOffset = worldOffset;
}

void PuzzleBoard::SetupForLevel(const Ptr<PuzzleMessage>& level) {
    Clear();
    _puzzle = level;
    _width = 0;
    _height = 0;
    _topVisibleRow = 0;
    for (const Ptr<SlotMessage>& slot : level->slots) {
        // A width or height of 0 or less in the level sets no limit, so only kMaxGridSide applies
        // to that side.
        const bool beyondSize =
            (level->width > 0 && slot->x >= level->width) || (level->height > 0 && slot->y >= level->height);
        if (std::min(slot->x, slot->y) < 0 || std::max(slot->x, slot->y) >= kMaxGridSide || beyondSize) {
            Log::Warning("Puzzle {0} has a cell off the board: {1},{2}", level->id, slot->x, slot->y);
            continue;
        }
        // The grid grows to fit the cells that are kept, counted from 0: a single cell at 3,5
        // gives a board 4 wide and 6 high, and CreateSlots also makes slots for the cells in it
        // that the level does not list.
        _width = std::max(_width, slot->x + 1);
        _height = std::max(_height, slot->y + 1);
    }

    const LevelType goalType = level->goal ? level->goal->levelType : LevelType::Recipe;
    CreateSlots(PuzzleConfig::IsCollapse() ? level->displayLevelType : goalType);
    // The registries have to be empty before SetupBoard, as the Setup methods meant for the
    // initializer add to them.
    CleanUp();
    _tilePicker->Setup(level);
    _boardInitializer->SetupBoard(level, *this);
    if (PuzzleConfig::IsCollapse() && goalType == LevelType::Drop) {
        UpdateDropTargets();
    }
}

void PuzzleBoard::SetupWithSeed(int seed) {
    _random.Reseed(static_cast<uint64_t>(seed));
    _tilePicker->SetupWithSeed(seed);
}

void PuzzleBoard::Clear() {
    _slotFactory.Clear();
    // New lists, so that an enumeration under way keeps the old ones.
    _slots = New<SlotList>();
    _visibleSlots = New<SlotList>();

    const BoardController& controller = GameController::Instance().GetBoardController();
    if (const auto items = controller.GetBoardItemsController()) {
        items->OnBoardClear();
    }
    for (const Ref<BorderController>& border : {controller.GetBorderController(), controller.GlassBorderController()}) {
        if (border) {
            border->OnBoardClear();
        }
    }
}

void PuzzleBoard::CleanUp() {
    for (const auto& [color, locks] : ColorToChainLocksMap) {
        for (const auto& [region, lock] : locks) {
            if (lock) {
                Destroy(lock->GetGameObject());
            }
        }
    }
    ColorToChainLocksMap.clear();
    RegionToChainMap.clear();
    _locksPendingRemoval.clear();
    ColorToChargeableCannonMap.clear();
    ConveyorBelts.clear();
    // A count-down still waiting would open the next level's locks.
    StopAllCoroutines();
}

void PuzzleBoard::OnDisable() {
    CleanUp();
}

void PuzzleBoard::CreateSlots(LevelType levelType) {
    // With x outside and y inside, slot x,y gets the index x * _height + y, which SlotAtPosition
    // counts on.
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            const Ref<Slot> slot = _slotFactory.MakeSlot(WorldPositionFromGamePosition(x, y), x, y);
            slot->levelType = levelType;
            slot->Initialize();
            _slots->push_back(slot);
        }
    }
    SetupVisibleSlots();
    UpdateSlotNeighbors();
}

void PuzzleBoard::SetTopVisibleRow(int row) {
    // With 12 rows, 9 are visible and the top row can be 0 to 3; with 9 rows or fewer it stays at
    // 0.
    const int topRow = std::clamp(row, 0, _height - MaxBoardHeight());
    if (std::exchange(_topVisibleRow, topRow) != topRow) {
        SetupVisibleSlots();
        UpdateSlotNeighbors();
    }
}

void PuzzleBoard::SetupVisibleSlots() {
    _visibleSlots = New<SlotList>();
    std::ranges::copy_if(*_slots, std::back_inserter(*_visibleSlots),
                         [this](const Ref<Slot>& slot) { return RowIsInteractable(slot->Y); });
}

void PuzzleBoard::UpdateSlotNeighbors() {
    for (const Ref<Slot>& slot : *_slots) {
        const auto link = [&](Ref<Slot>& side, int dx, int dy) {
            const Ref<Slot> neighbor = SlotAt(slot->X + dx, slot->Y + dy);
            if (neighbor && RowIsInteractable(neighbor->Y)) {
                slot->Neighbors.push_back(neighbor);
                side = neighbor;
            }
        };
        slot->Neighbors.clear();
        link(slot->SlotLeft, -1, 0);
        link(slot->SlotRight, 1, 0);
        link(slot->SlotAbove, 0, -1);
        link(slot->SlotBelow, 0, 1);
    }
}

Ref<Slot> PuzzleBoard::SlotAtPosition(int x, int y) const {
    // Clear empties the slots but leaves the old width and height, so the bounds alone would let a
    // lookup through to at(), which throws.
    if (x < 0 || x >= _width || y < 0 || y >= _height || !SlotsInitialized()) {
        return nullptr;
    }
    return _slots->at(x * _height + y);
}

Ref<Slot> PuzzleBoard::SlotAtPosition(float x, float y) const {
    // Rounding down rather than towards zero turns -0.3 into -1, which is off the board, instead
    // of column or row 0.
    return SlotAtPosition(FloorToInt(x), FloorToInt(y));
}

Ref<Slot> PuzzleBoard::SlotAtTouchPosition(Vec2 screenPosition) const {
    constexpr float kHalfCell = 0.5f;
    const Vec3 world = GameController::Instance().MainCamera()->ScreenToWorldPoint(Vec3(screenPosition, 0));
    // This undoes WorldPositionFromGamePosition. The half cell makes rounding down pick the
    // nearest slot: with an offset of 0 and 9 visible rows, a touch at y 6.7 gives 9 - 6.7 + 0.5 =
    // 2.8, so row 2, which lies at y 7.
    return SlotAtPosition(world.x - OffsetX() + kHalfCell,
                          OffsetY() - world.y + static_cast<float>(MaxBoardHeight()) + kHalfCell);
}

bool PuzzleBoard::HasTileWithPropertyAt(TilePropertyType type, int x, int y) const {
    const Ref<Slot> slot = SlotAt(x, y);
    return slot && slot->HasTileWithProperty(type);
}

SlotList PuzzleBoard::SlotsInColumn(int column, bool includeEmptyTile) const {
    return VisibleSlotsWhere(
        [=](const Slot& slot) { return slot.X == column && (includeEmptyTile || slot.HasTile()); });
}

SlotList PuzzleBoard::SlotsInRow(int row, bool includeEmptyTile) const {
    return VisibleSlotsWhere([=](const Slot& slot) { return slot.Y == row && (includeEmptyTile || slot.HasTile()); });
}

SlotList PuzzleBoard::SlotsInDiagonals(int x, int y) const {
    return VisibleSlotsWhere([=](const Slot& slot) { return std::abs(slot.X - x) == std::abs(slot.Y - y); });
}

float PuzzleBoard::OffsetX() const {
    return _worldOffset.x + CenteringShift(_width);
}

float PuzzleBoard::OffsetY() const {
    if (Hooks().portraitLayoutsEnabled()) {
        return _worldOffset.y;
    }
    // Adding the top row keeps the visible rows in place on a scrolled board: with 12 rows and top
    // row 3, row 3 lies 3 + 9 - 3 = 9 above the rest of the offset, just where row 0 lies while
    // the top row is 0.
    return _worldOffset.y + CenteringShift(MaxBoardHeight()) + static_cast<float>(_topVisibleRow);
}

Vec3 PuzzleBoard::WorldPositionFromGamePosition(int x, int y) const {
    return WorldPositionFromGamePosition(x, y, _height, MaxBoardHeight());
}

Vec3 PuzzleBoard::WorldPositionFromGamePosition(int x, int y, int height, int maxBoardHeight) const {
    return {OffsetX() + static_cast<float>(x), OffsetY() + static_cast<float>(std::min(height, maxBoardHeight) - y), 0};
}

Ptr<Tile> PuzzleBoard::AddTileAtSlot(const Ref<Slot>& slot, const Ptr<TileMessage>& message) {
    return _tileFactory->MakeTileForSlot(message, slot);
}

Ptr<Tile> PuzzleBoard::AddTileAtEntrance(const Ref<Slot>& slot, int x, const Ptr<TileMessage>& message) {
    // In a visible row the tile starts one row higher, in column x, which may differ from the
    // slot's own. In a hidden row it is made without a starting position and only told to fall.
    if (RowIsInteractable(slot->Y)) {
        return _tileFactory->MakeFallingTileForSlot(message, slot, WorldPositionFromGamePosition(x, slot->Y - 1));
    }
    const Ptr<Tile> tile = _tileFactory->Create(message, slot);
    if (tile) {
        tile->MakeFall();
    }
    return tile;
}

void PuzzleBoard::UpdateDropTargets() {
    for (const Ref<Slot>& slot : AllSlots()) {
        if (const auto target = slot->Property<SlotPropertyDropTarget>(SlotPropertyType::DropTarget)) {
            target->UpdateForCollapse(slot);
        }
    }
}

DESCRIBE(PuzzleBoard) {}

} // namespace velmora
