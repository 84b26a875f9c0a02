#pragma once

#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/LevelGoalMessage.h"
#include "messages/puzzle/PuzzleEditorMessage.h"
#include "messages/puzzle/PuzzleSettingsMessage.h"
#include "messages/puzzle/RewardedVideoTrackingMessage.h"
#include "messages/puzzle/TutorialMessage.h"

namespace velmora {

/// One level: its definition, the values stamped on it for one play and, in a save, its progress.
/// What depends on the player or on the running game is in "puzzle/control/LevelRules.h".
class PuzzleMessage : public ProtobufMessage {
    RECORD(PuzzleMessage);

    bool IsSpiderLevel() const { return settings && settings->spiders; }
    float RainbowChargeThreshold() const;
    bool IsSpecialTileTypeAllowed(SpecialTileType specialTileType) const;
    int NewPuzzleEngineAdjustedMovesPuzzleScheduleId() const;

    int PuzzleScheduleId() const { return _puzzleScheduleId; }
    void SetPuzzleScheduleId(int value) { _puzzleScheduleId = value; }
    int PuzzleSetId() const { return _puzzleSetId; }
    void SetPuzzleSetId(int value) { _puzzleSetId = value; }
    int IndexInPuzzleSet() const { return _indexInPuzzleSet; }
    void SetIndexInPuzzleSet(int value) { _indexInPuzzleSet = value; }

    /// Both are empty for a level without a goal that can be played.
    RecipeAmountMap RecipeAmounts() const;
    std::vector<Ptr<RecipeItemMessage>> RecipeItems() const;

    bool IsLockColor(TileColor color) const;
    bool IsWrappedColor(TileColor color) const;
    /// The cells must not change after the first call.
    bool IsChargeableCannonColor(TileColor color) const;
    /// Whether plain tiles of the colour count for the goal, a lock or a cannon.
    bool IsRecipeColor(TileColor color) const;
    bool CanCreateJumbo(TileColor color) const;

    /// Both make the record when it is absent.
    RewardedVideoTrackingMessage& PreGameVideoTracking();
    RewardedVideoTrackingMessage& UpsellVideoTracking();
    void ResetVideoTracking();

    /// Forgets where and why the level was last played.
    void ResetTransientValues();
    /// Brings a freshly read level into the form that the game plays.
    void FixDeserialization();

    Ptr<LevelGoalMessage> goal;
    /// The moves as authored. ResourceAmount(puzzle) gives the moves granted.
    int resourceAmount = 0;
    /// The fewest possible moves that the starting board must offer.
    int minMatches = 0;
    std::vector<int> targetScores;
    Ptr<TileAttributeDictionaryMessage> tileAttributes = New<TileAttributeDictionaryMessage>();
    /// Column by column: the cell (x, y) is at x * height + y.
    std::vector<Ptr<SlotMessage>> slots;
    std::vector<Ptr<ConveyorBeltMessage>> conveyorBelts;
    std::vector<Ptr<ChainLockMessage>> chainLocks;
    Ptr<SplitterAttributeMessage> splitterAttributes = New<SplitterAttributeMessage>();
    std::vector<Ptr<SlotGeneratorMessage>> slotGenerators;
    Ptr<PuzzleSettingsMessage> settings = New<PuzzleSettingsMessage>();
    int sourceID = 0;
    bool bad = false;
    std::vector<int> preGameItemIds;
    std::vector<int> inGameItemIds;
    int endGameUpsellItemId = 0;
    Ptr<TutorialMessage> tutorial;
    LevelType displayLevelType = LevelType::Recipe;
    int width = 0;
    int height = 0;
    Ptr<WaterGeneratorMessage> water;
    Ptr<TileAttributeDictionaryMessage> underwaterTiles;
    Ptr<PuzzleEditorMessage> editor;
    Ptr<PuzzlePaintMessage> paint;
    int revision = 0;
    std::vector<Ptr<PuzzlePointMessage>> scrollTargets;
    int id = 0;
    /// The player level at which it is played, or 0 outside the main progression.
    int level = 0;
    bool hardLevel = false;
    int64_t lteID = 0;
    int teamContestID = 0;
    int teamContestIndex = 0;
    int teamContestFlags = 0;
    /// Present only in a level in progress.
    Ptr<AppBoardLevelState> savedState;
    MessageMap<Ptr<RecipeItemMessage>, int> savedRecipeAmounts;
    Ptr<RewardedVideoTrackingMessage> preGameVideoTracking;
    Ptr<RewardedVideoTrackingMessage> upsellVideoTracking;
    int crashCount = 0;
    Ruleset ruleset = Ruleset::None;
    bool superHardLevel = false;
    Ptr<SeedPoolMessage> seedPool = New<SeedPoolMessage>();

private:
    int _puzzleScheduleId = 0;
    int _puzzleSetId = 0;
    int _indexInPuzzleSet = 0;
    mutable std::optional<std::set<TileColor>> _cachedChargeableCannonColors;

    bool NeedsColor(TileColor color, bool countJumboItems) const;
    void ExpandSlotGenerators();
};

} // namespace velmora
