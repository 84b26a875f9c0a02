#pragma once

#include "messages/base/ProtobufDictionary.h"
#include "messages/puzzle/LevelEnums.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "messages/puzzle/TileMessage.h"

namespace velmora {

/// Goal amounts. An item with no amount left survives neither a write nor a read.
class RecipeAmountToIntDictionaryMessage : public ProtobufDictionary<Ptr<RecipeItemMessage>, int> {
    RECORD(RecipeAmountToIntDictionaryMessage);

    void BeforeProtbufSerialize() override;
    void AfterProtobufDeserialize() override;
};

/// The size of a collectible under glass, in cells.
class GlassDescriptorMessage : public ProtobufMessage {
    RECORD(GlassDescriptorMessage);

    int width = 0;
    int height = 0;
};

/// How many collectibles of each size.
class GlassDescriptorToIntDictionaryMessage : public ProtobufDictionary<Ptr<GlassDescriptorMessage>, int> {
    RECORD(GlassDescriptorToIntDictionaryMessage);
};

class GoalRecipeMessage : public ProtobufMessage {
    RECORD(GoalRecipeMessage);

    Ptr<RecipeAmountToIntDictionaryMessage> items = New<RecipeAmountToIntDictionaryMessage>();
};

class GoalGlassMessage : public ProtobufMessage {
    RECORD(GoalGlassMessage);

    Ptr<RecipeAmountToIntDictionaryMessage> items = New<RecipeAmountToIntDictionaryMessage>();
    /// Hidden at random when the level starts.
    Ptr<GlassDescriptorToIntDictionaryMessage> collectiblesToAdd = New<GlassDescriptorToIntDictionaryMessage>();
};

class GoalDropMessage : public ProtobufMessage {
    RECORD(GoalDropMessage);

    Ptr<RecipeAmountToIntDictionaryMessage> items = New<RecipeAmountToIntDictionaryMessage>();
    /// Ingredients keep falling in until this many are on the board.
    int minAmount = 0;
    int collectionLine = 0;
};

/// In the format only.
class GoalBossMessage : public ProtobufMessage {
    RECORD(GoalBossMessage);

    std::vector<Ptr<RecipeItemMessage>> items;
    int hitpoints = 0;
    int startingObstacleCount = 0;
    int maximumObstacleCount = 0;
    int obstacleChangePercentage = 0;
    int movesBetweenAddingObstacles = 0;
    std::vector<TilePropertyType> tilePropertyTypes;
    std::vector<SlotPropertyType> slotPropertyTypes;
    bool allowObstacleCombinations = false;
    Ptr<IntToIntDictionaryMessage> tilePropertyLayerCounts;
    Ptr<IntToIntDictionaryMessage> slotPropertyLayerCounts;
    std::vector<Ptr<TilePropertyMessage>> extraThrowableTiles;
};

/// In the format only.
class GoalCoinMessage : public ProtobufMessage {
    RECORD(GoalCoinMessage);

    int coinTileValue = 0;
};

/// In the format only.
class WaterGeneratorMessage : public ProtobufMessage {
    RECORD(WaterGeneratorMessage);

    std::vector<Ptr<RecipeItemMessage>> items;
    int quantityPerRow = 0;
    int underwaterRows = 0;
};

/// What a level asks for. Only the goal that belongs to `levelType` counts.
class LevelGoalMessage : public ProtobufMessage {
    RECORD(LevelGoalMessage);

    /// The amounts of the goal that counts; absent for a level type that is not played.
    Ptr<RecipeAmountToIntDictionaryMessage> Items() const;
    /// Copies the goal that counts, sharing its items.
    Ptr<LevelGoalMessage> Copy() const;

    LevelType levelType = LevelType::Recipe;
    Ptr<GoalRecipeMessage> recipe = New<GoalRecipeMessage>();
    Ptr<GoalGlassMessage> glass = New<GoalGlassMessage>();
    Ptr<GoalDropMessage> drop = New<GoalDropMessage>();
    Ptr<GoalBossMessage> boss;
    Ptr<GoalCoinMessage> coin;
};

} // namespace velmora
