/*
 * Builds, copies, prints and binds goal items. The field table also decides which members count
 * when two items are compared, which matters because items serve as keys in RecipeAmountMap.
 */
#include "messages/puzzle/RecipeItemMessage.h"

#include "engine/core/Strings.h"
#include "messages/base/Fields.h"

namespace velmora {

Ptr<RecipeItemMessage> RecipeItemMessage::ForTile(TilePropertyType type, TileColor color) {
    auto item = New<RecipeItemMessage>();
    item->tilePropertyType = type;
    item->color = color;
    return item;
}

Ptr<RecipeItemMessage> RecipeItemMessage::ForSlotProperty(SlotPropertyType type) {
    auto item = New<RecipeItemMessage>();
    item->slotPropertyType = type;
    return item;
}

Ptr<RecipeItemMessage> RecipeItemMessage::Copy() const {
    auto copy = New<RecipeItemMessage>(*this);
    // The override is left out of comparison, so clearing it does not make the copy differ from
    // its source.
    copy->ingredientImageOverride.clear();
    return copy;
}

std::string RecipeItemMessage::ToString() const {
    std::vector<std::string> words;
    // Values of 0 or less add no word. With nothing else set, a `scoreTarget` of 500 and `jumbo`
    // give "500 Jumbo". The cast lets one test serve both enums and ints.
    const auto addIfSet = [&words](auto value) {
        if (static_cast<int>(value) > 0) {
            words.push_back(Concat(value));
        }
    };
    addIfSet(tilePropertyType);
    addIfSet(color);
    addIfSet(dropIngredientType);
    addIfSet(glassType);
    addIfSet(slotPropertyType);
    addIfSet(scoreTarget);
    addIfSet(specialSwapType);
    if (jumbo) {
        words.emplace_back("Jumbo");
    }
    addIfSet(artVariant);
    return Join(words, " ");
}

RECORD_FIELDS(RecipeItemMessage) {
    PROTO(1, tilePropertyType);
    PROTO(2, color);
    PROTO(3, dropIngredientType);
    PROTO(4, glassType);
    PROTO(5, slotPropertyType);
    PROTO(6, specialTileType);
    PROTO(7, scoreTarget);
    PROTO(8, specialSwapType);
    PROTO(9, jumbo);
    PROTO(10, artVariant);
    PROTO(11, ingredientImageOverride).NotCompared();
    COMPARE_BY_VALUE();
}

} // namespace velmora
