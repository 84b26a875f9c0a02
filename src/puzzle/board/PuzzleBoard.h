#pragma once

#include "engine/core/Random.h"
#include "puzzle/board/SlotEnumerators.h"
#include "puzzle/board/SlotFactory.h"

namespace velmora {

class BoardInitializer;
class ChainLock;
class ColorPicker;
class ConveyorBelt;
class MatchFinder;
class SlotPropertyChain;
class TileFactory;
class TilePropertyChargeableCannon;

/// The grid of one level, with the helpers that work on it and the registries of its board-wide obstacles.
/// Rows count downward. Every cell has a slot, so a missing slot means a position off the grid.
class PuzzleBoard : public Component {
    DESCRIBED(PuzzleBoard, Component)

public:
    static constexpr int UserVisibleHeight = 9;
    /// The connector score of a special tile.
    static constexpr int kSpecialConnectorScore = 100;

    using LocksByRegion = OrderedMap<int, Ref<ChainLock>>;
    using ChainsByRegion = OrderedMap<int, OrderedSet<Ref<SlotPropertyChain>>>;

    OrderedMap<TileColor, LocksByRegion> ColorToChainLocksMap;
    ChainsByRegion RegionToChainMap;
    OrderedMap<TileColor, std::vector<Ptr<TilePropertyChargeableCannon>>> ColorToChargeableCannonMap;
    std::vector<Ptr<ConveyorBelt>> ConveyorBelts;

    /// Once, before any level. The offset places column 0 of a full-size board and the row below its last.
    void Initialize(const Ptr<TileFactory>& tileFactory, Vec2 worldOffset);
    /// Makes a new grid with the level's own slots and tiles. Seeding and filling follow.
    void SetupForLevel(const Ptr<PuzzleMessage>& level);
    void SetupWithSeed(int seed);
    /// Destroys the slots, the borders and the board's loose items.
    void Clear();
    /// Empties the obstacle registries.
    void CleanUp();

    const Ptr<PuzzleMessage>& Puzzle() const { return _puzzle; }
    /// The level's seeded generator, for the choices that must replay.
    Random& GetRandom() { return _random; }
    BoardInitializer& GetBoardInitializer() const { return *_boardInitializer; }
    ColorPicker& TilePicker() const { return *_tilePicker; }
    MatchFinder& GetMatchFinder() const { return *_matchFinder; }
    SlotFactory& GetSlotFactory() { return _slotFactory; }
    TileFactory& GetTileFactory() const { return *_tileFactory; }

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// The number of visible rows.
    int MaxBoardHeight() const { return std::min(_height, UserVisibleHeight); }
    int TopVisibleRow() const { return _topVisibleRow; }
    void SetTopVisibleRow(int row);
    int FirstNonInteractableRow() const { return _topVisibleRow + MaxBoardHeight(); }
    bool RowIsInteractable(int row) const { return row >= _topVisibleRow && row < FirstNonInteractableRow(); }
    bool SlotsInitialized() const { return !_slots->empty(); }

    Ref<Slot> SlotAtPosition(int x, int y) const;
    Ref<Slot> SlotAtPosition(IntVector2 position) const { return SlotAtPosition(position.x, position.y); }
    Ref<Slot> SlotAtPosition(float x, float y) const;
    Ref<Slot> SlotAt(int x, int y) const { return SlotAtPosition(x, y); }
    Ref<Slot> SlotAt(IntVector2 position) const { return SlotAtPosition(position); }
    Ref<Slot> SlotAbove(int x, int y) const { return SlotAtPosition(x, y - 1); }
    Ref<Slot> SlotBelow(int x, int y) const { return SlotAtPosition(x, y + 1); }
    Ref<Slot> SlotAtTouchPosition(Vec2 screenPosition) const;
    static bool IsOneRowAbove(const Ref<Slot>& a, const Ref<Slot>& b) { return a->Y + 1 == b->Y; }
    bool HasTileWithPropertyAt(TilePropertyType type, int x, int y) const;

    /// These three cover the visible rows only.
    SlotList SlotsInColumn(int column, bool includeEmptyTile) const;
    SlotList SlotsInRow(int row, bool includeEmptyTile) const;
    SlotList SlotsInDiagonals(int x, int y) const;

    /// Column by column from the top left or, reversed, from the bottom right. All but the first cover the visible
    /// rows.
    SlotEnumerator AllSlots(bool reversed = false) const { return {_slots, reversed}; }
    SlotEnumerator VisibleSlots(bool reversed = false) const { return {_visibleSlots, reversed}; }
    SlotWithTileEnumerator SlotsWithTile(bool reversed = false) const { return {_visibleSlots, reversed}; }
    TileEnumerator Tiles(bool reversed = false) const { return {_visibleSlots, reversed}; }

    float OffsetX() const;
    float OffsetY() const;
    Vec3 WorldPositionFromGamePosition(int x, int y) const;
    Vec3 WorldPositionFromGamePosition(int x, int y, int height, int maxBoardHeight) const;

    /// A tile without a view yet.
    Ptr<Tile> AddTileAtSlot(const Ref<Slot>& slot, const Ptr<TileMessage>& message);
    /// A tile that falls into the slot from one row above, in column `x`.
    Ptr<Tile> AddTileAtEntrance(const Ref<Slot>& slot, int x, const Ptr<TileMessage>& message);
    void UpdateDropTargets();

    int GetPropertyTypeCount(TilePropertyType type) const;
    int GetIngredientCount() const { return GetPropertyTypeCount(TilePropertyType::DropIngredient); }
    int GetPlasticCount() const { return GetPropertyTypeCount(TilePropertyType::Plastic); }
    int GetSpiderCount() const { return GetPropertyTypeCount(TilePropertyType::Spider); }
    /// How many of the goal item the whole grid can yield as it stands.
    int GetRecipeItemCount(const Ptr<RecipeItemMessage>& item) const;

    bool IsValidMove(const SlotList& slots) const;
    /// `confirmingTap` is set when the tap is meant to fire what the slot holds.
    bool IsValidTap(const Ref<Slot>& slot, bool confirmingTap);
    /// The number of plain tiles that a tap on the slot would remove. A given match is left holding the group.
    int GetConnectorScore(const Ref<Slot>& slot);
    int GetConnectorScore(const Ref<Slot>& slot, const Ptr<Match>& match);
    /// Indexed [x][y].
    std::vector<std::vector<int>> GetConnectorScores();
    static int GetRegularSlotCount(const Ptr<Match>& match);
    static bool CanShowSymbol(const Ref<Slot>& slot);

    /// Both list in the match the neighbours that it damages.
    void AddAdjacentTilesToMatch(const Ptr<Match>& match) const;
    void AddAdjacentTilesToBlast(const Ptr<Match>& match) const;
    /// The commonest colours that a rainbow can hit; of those, the ones the level needs if there are any.
    std::vector<TileColor> GetTypeDestroyerTargetColors(const std::set<TileColor>& excludedColors = {}) const;

    /// For the board initializer, once the level's own tiles are placed.
    void SetupChains(bool updateDirections);
    void SetupChainLocks(const Ptr<PuzzleMessage>& level);
    void SetupPaint();
    void SetupConveyorBelts(const Ptr<PuzzleMessage>& level);
    /// For the board initializer, once the board is filled.
    void SetupSpreadables();
    void SetupColorChangers();
    void SetupHugeBreakables();
    void SetupChargeableCannons();
    void SetupTrays();
    void SetupChargeables();
    void SetupBoardBombs();

    void AddToRegionChains(int region, const Ref<SlotPropertyChain>& chain);
    void UpdateDirections();
    void UpdateLocksForRemovedTile(const Ptr<Tile>& removedTile, float delay);
    void UpdateChargeableCannonsForRemovedTile(const Ptr<Tile>& removedTile, float delay);

private:
    void OnDisable() override;

    template <class Predicate>
    SlotList VisibleSlotsWhere(Predicate predicate) const {
        SlotList slots;
        std::ranges::copy_if(*_visibleSlots, std::back_inserter(slots),
                             [&](const Ref<Slot>& slot) { return predicate(*slot); });
        return slots;
    }

    void CreateSlots(LevelType levelType);
    void SetupVisibleSlots();
    void UpdateSlotNeighbors();
    void RecolorTileAboveTray(const Ref<Slot>& above, TileColor trayColor);

    Ref<ChainLock> FindLock(TileColor color, int region) const;
    void FlyTileToLock(const Ptr<Tile>& removedTile, const Ref<ChainLock>& lock, float delay);
    void CountDownLocks(TileColor color, float delay);
    void RemoveLock(const std::vector<int>& regions, TileColor color);
    void RemoveLock(const Ref<ChainLock>& lock);
    void ReleaseChains(const std::vector<int>& regions);
    bool ReleaseRegion(int region);

    Ptr<PuzzleMessage> _puzzle;
    Random _random{0};
    Ptr<BoardInitializer> _boardInitializer;
    Ptr<ColorPicker> _tilePicker;
    Ptr<MatchFinder> _matchFinder;
    SlotFactory _slotFactory;
    Ptr<TileFactory> _tileFactory;

    Vec2 _worldOffset{};
    int _width = 0;
    int _height = 0;
    int _topVisibleRow = 0;
    SlotGrid _slots = New<SlotList>();
    SlotGrid _visibleSlots = New<SlotList>();
    OrderedSet<Ref<ChainLock>> _locksPendingRemoval;
};

} // namespace velmora
