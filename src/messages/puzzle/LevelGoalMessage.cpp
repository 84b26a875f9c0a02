/*
 * Serializes the goals of a level and picks out the one that counts. Items maps the level type to
 * that goal's amounts, and Copy relies on it for both the source and the new object. The amount
 * dictionary drops entries of zero or less on the way out and on the way in.
 */
#include "messages/puzzle/LevelGoalMessage.h"

#include "messages/base/Fields.h"

namespace velmora {

void RecipeAmountToIntDictionaryMessage::BeforeProtbufSerialize() {
    for (auto entry = data.begin(); entry != data.end();) {
        // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
        entry = entry->second > 0 ? std::next(entry) : data.erase(entry);
    }
    ProtobufDictionary::BeforeProtbufSerialize();
}

void RecipeAmountToIntDictionaryMessage::AfterProtobufDeserialize() {
    data.clear();
    // The shorter list sets the limit, so a key without a value, or a value without a key, is
    // ignored.
    for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
        if (values[i] > 0) {
            // For a repeated key the last positive amount wins: 2 and then 5 gives 5, while 2 and
            // then 0 stays 2.
            data.insert_or_assign(keys[i], values[i]);
        }
    }
    ProtobufDictionary::BeforeProtbufSerialize();
}

// Hands out the goal's own dictionary, not a copy, so a change made through the result changes the
// goal.
Ptr<RecipeAmountToIntDictionaryMessage> LevelGoalMessage::Items() const {
    switch (levelType) {
    case LevelType::Recipe: return recipe->items;
    case LevelType::Drop: return drop->items;
    case LevelType::Glass: return glass->items;
    default: return nullptr;
    }
}

Ptr<LevelGoalMessage> LevelGoalMessage::Copy() const {
    auto copy = New<LevelGoalMessage>();
    // Has to come before the amounts are copied, because copy->Items() chooses its goal by this
    // type.
    copy->levelType = levelType;
    if (const auto items = Items()) {
        copy->Items()->data = items->data;
    }
    if (levelType == LevelType::Drop) {
        copy->drop->minAmount = drop->minAmount;
    } else if (levelType == LevelType::Glass) {
        copy->glass->collectiblesToAdd->data = glass->collectiblesToAdd->data;
    }
    return copy;
}

RECORD_FIELDS(RecipeAmountToIntDictionaryMessage) {
    DICTIONARY_FIELDS();
}

RECORD_FIELDS(GlassDescriptorMessage) {
    PROTO(1, width);
    PROTO(2, height);
    // Descriptors are dictionary keys held by pointer, so two separate objects of 2 by 3 must
    // count as the same key.
    COMPARE_BY_VALUE();
}

RECORD_FIELDS(GlassDescriptorToIntDictionaryMessage) {
    DICTIONARY_FIELDS();
}

RECORD_FIELDS(GoalRecipeMessage) {
    PROTO(1, items);
}

RECORD_FIELDS(GoalGlassMessage) {
    PROTO(1, items);
    PROTO(2, collectiblesToAdd);
}

RECORD_FIELDS(GoalDropMessage) {
    PROTO(1, items);
    PROTO(2, minAmount);
    PROTO(3, collectionLine);
}

RECORD_FIELDS(GoalBossMessage) {
    PROTO(1, items);
    PROTO(2, hitpoints);
    PROTO(3, startingObstacleCount);
    PROTO(4, maximumObstacleCount);
    PROTO(5, obstacleChangePercentage);
    PROTO(6, movesBetweenAddingObstacles);
    PROTO(7, tilePropertyTypes);
    PROTO(8, slotPropertyTypes);
    PROTO(9, allowObstacleCombinations);
    PROTO(10, tilePropertyLayerCounts);
    PROTO(11, slotPropertyLayerCounts);
    PROTO(12, extraThrowableTiles);
}

RECORD_FIELDS(GoalCoinMessage) {
    PROTO(1, coinTileValue);
}

RECORD_FIELDS(WaterGeneratorMessage) {
    PROTO(1, items);
    PROTO(2, quantityPerRow);
    PROTO(3, underwaterRows);
}

RECORD_FIELDS(LevelGoalMessage) {
    PROTO(1, levelType);
    PROTO(2, recipe);
    PROTO(3, glass);
    PROTO(4, drop);
    PROTO(5, boss);
    PROTO(6, coin);
}

} // namespace velmora
