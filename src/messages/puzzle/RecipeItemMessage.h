#pragma once

#include "messages/base/ProtobufMessage.h"
#include "messages/puzzle/BoardEnums.h"

namespace velmora {

/// A goal item: anything that a level can ask the player to collect. It compares by value, with Equals.
class RecipeItemMessage : public ProtobufMessage {
    RECORD(RecipeItemMessage);

    static Ptr<RecipeItemMessage> ForTile(TilePropertyType type, TileColor color = TileColor::None);
    static Ptr<RecipeItemMessage> ForSlotProperty(SlotPropertyType type);

    /// Drops the picture override.
    Ptr<RecipeItemMessage> Copy() const;
    std::string ToString() const;

    TilePropertyType tilePropertyType = TilePropertyType::None;
    TileColor color = TileColor::None;
    DropIngredientType dropIngredientType = DropIngredientType::None;
    GlassType glassType = GlassType::None;
    SlotPropertyType slotPropertyType = SlotPropertyType::None;
    SpecialTileType specialTileType = SpecialTileType::None;
    int scoreTarget = 0;
    SpecialSwapType specialSwapType = SpecialSwapType::None;
    bool jumbo = false;
    int artVariant = 0;
    /// A picture to show in place of the usual one, or empty.
    std::string ingredientImageOverride;
};

/// Goal items with an amount each, in the order in which the level lists them.
using RecipeAmountMap = MessageMap<Ptr<RecipeItemMessage>, int>;

} // namespace velmora
