#pragma once

#include "puzzle/tiles/ITileProperty.h"

namespace velmora {

/// The classes of tile that the game can build.
namespace TileKinds {

struct Kind {
    Ptr<ITileProperty> (*create)() = nullptr;
    /// Null for a kind without a goal picture of its own.
    std::string (*ingredientImage)(const RecipeItemMessage& item) = nullptr;
};

/// Null for a type without a class.
const Kind* Find(TilePropertyType type);
bool Register(TilePropertyType type, Kind kind);

template <class T>
Kind Describe() {
    Kind kind{[] { return Ptr<ITileProperty>(New<T>()); }};
    if constexpr (requires(const RecipeItemMessage& item) { T::IngredientImage(item); }) {
        kind.ingredientImage = [](const RecipeItemMessage& item) { return std::string(T::IngredientImage(item)); };
    } else if constexpr (requires { T::IngredientImage(); }) {
        kind.ingredientImage = [](const RecipeItemMessage&) { return std::string(T::IngredientImage()); };
    }
    return kind;
}

} // namespace TileKinds

/// Goes in the source file of a kind: REGISTER_TILE_KIND(Box) makes the tile factory build a TilePropertyBox for
/// TilePropertyType::Box. A static IngredientImage() or IngredientImage(const RecipeItemMessage&) of the class gives
/// the picture of its goal items.
#define REGISTER_TILE_KIND(Name)                                                                                       \
    [[maybe_unused]] static const bool k##Name##KindRegistered =                                                       \
        TileKinds::Register(TilePropertyType::Name, TileKinds::Describe<TileProperty##Name>())

} // namespace velmora
