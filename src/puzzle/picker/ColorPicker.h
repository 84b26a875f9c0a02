#pragma once

#include "messages/puzzle/PuzzleSettingsMessage.h"
#include "puzzle/PuzzleFwd.h"
#include "puzzle/picker/SubtractiveRandom.h"
#include "puzzle/picker/TileTable.h"

namespace velmora {

/// Chooses every new tile from the level's tables, so that the same seed gives the same game. A tile that it hands
/// out may be an entry of its tables or of the level, and must not be changed.
class ColorPicker {
public:
    static constexpr int PERIOD_BETWEEN_SPLITTER_DROPS = 3;

    ColorPicker();

    void Setup(const Ptr<PuzzleMessage>& puzzle);
    void SetupWithSeed(int seed) { _random = SubtractiveRandom(seed); }
    /// Puts tiles without views on the open cells of a level that is not resumed.
    void FillBoard(const SlotList& slotsToFill, const PuzzleMessage& puzzle, PuzzleBoard& board);

    int ExtraColors() const { return _extraColors; }
    /// Raising it adds that many unused colours to those that fall, which thins cascades out.
    void SetExtraColors(int value);
    const TileTable& FallingProbabilities() const { return _fallingProbabilities; }
    /// The colours in play.
    OrderedSet<TileColor> GetColors() const;

    /// Both answer Any when their table has no coloured tile.
    TileColor FindFallingColor(PuzzleBoard* board = nullptr, const Ref<Slot>& entrance = nullptr);
    TileColor FindFillColor() { return DrawColor(_fillingProbabilities); }

    /// Each of these is absent when there is nothing to choose from.
    Ptr<TileMessage> NextFallingTileMessage(PuzzleBoard& board, const Ref<Slot>& entrance);
    Ptr<TileMessage> NextTileMessage(const TileTable& probabilities, const std::set<TilePropertyType>& excludedTiles,
                                     const Ptr<SpawnerMessage>& spawner, PuzzleBoard& board);
    Ptr<TileMessage> NextDropIngredient();
    Ptr<TileMessage> NextFallingTileCollapse(PuzzleBoard& board, const Ref<Slot>& entrance);
    Ptr<TileMessage> NextInitialTileCollapse(const Ref<Slot>& slot, PuzzleBoard& board);
    Ref<Slot> FindSpiderSlot(PuzzleBoard& board) const;

    TileColor NextFallingColorCollapse(PuzzleBoard& board, const Ref<Slot>& entrance);
    /// In the Zivad ruleset, works out once a move how many plastics must still fall in.
    void RefreshPendingQueue(PuzzleBoard& board);

private:
    enum class TableUse { Falling, Filling };

    TileTable MakeTable(const TileAttributeDictionaryMessage& attributes, TableUse use) const;
    void CountIngredientsToBring(const PuzzleMessage& puzzle);
    void AddColorsToReduceCascades(int newColors);
    TileColor DrawColor(const TileTable& table);

    std::optional<TileTable> CustomTableAt(const Slot& entrance) const;
    Ptr<TileMessage> PaceSplitters(PuzzleBoard& board, std::set<TilePropertyType>& excludedTiles);
    Ptr<TileMessage> NextOpeningTile();
    bool EventsApply() const;

    bool IsGroupAvailable(const CollapsePickerMessage& group, const PuzzleBoard& board, int column) const;
    bool CanBring(const TilePropertyMessage& tile, const PuzzleBoard& board) const;
    Ptr<TileMessage> DrawFromGroups(const std::vector<Ptr<CollapsePickerMessage>>& groups, const PuzzleBoard& board);
    Ptr<TileMessage> CountIngredientBrought(const Ptr<TileMessage>& tile);

    void PlaceIngredients(SlotList& cells, const PuzzleMessage& puzzle, PuzzleBoard& board);
    void FillWithMatches(const SlotList& cells, PuzzleBoard& board);
    bool TryFill(const SlotList& cells, PuzzleBoard& board);
    void PlaceSplitters(SlotList candidates, PuzzleBoard& board);
    bool FillCellWithoutMatch(const Ref<Slot>& cell, PuzzleBoard& board);
    void AddMatches(const SlotList& cells, int minMatches, PuzzleBoard& board);
    void PlaceSpiders(PuzzleBoard& board);

    static Ptr<TileMessage> SplitterOfLevel(int level);

    SubtractiveRandom _random;
    Ptr<PuzzleMessage> _puzzle;
    Ptr<PuzzleSettingsMessage> _settings;
    Ptr<SplitterAttributeMessage> _splitterAttributes;
    TileTable _fallingProbabilities;
    TileTable _fillingProbabilities;
    /// How many of each type are still to be brought onto the board.
    OrderedMap<DropIngredientType, int> _ingredients;
    int _lastDroppedSplitter = 0;
    int _extraColors = 0;
    int _fallenTiles = 0;
    int _movesMade = 0;
    int _requiredPlastics = 0;
};

} // namespace velmora
