/*
 * Supplies the art, effects and goal item of a block whose hit points are handled by its base
 * class. ArtVariant settles which set of art applies, and the paths for prefab, material and
 * particles all follow from it.
 */
#include "puzzle/tiles/blocks/TilePropertyDeadweight.h"

#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/tiles/TileKinds.h"

namespace velmora {

// The folder ends in a slash so that callers can append a file name. Any number other than 0 and 1
// gets the last folder.
std::string TilePropertyDeadweight::AssetPath(int artVariant) {
    switch (artVariant) {
    case 0: return "puzzle/tiles/deadweight/";
    case 1: return "puzzle/blocks/deadweight_a/";
    default: return "puzzle/blocks/deadweight_b/";
    }
}

std::string TilePropertyDeadweight::IngredientImage(int artVariant) {
    return AssetPath(artVariant) + "deadweight_ui";
}

std::string TilePropertyDeadweight::IngredientImage(const RecipeItemMessage& item) {
    return IngredientImage(item.artVariant);
}

int TilePropertyDeadweight::ArtVariant() const {
    // Outside these two rulesets the variant stored in the message is ignored and set 0 is used.
    return PuzzleConfig::IsCollapseBeta() || PuzzleConfig::IsAvalanche() ? message->artVariant : 0;
}

Ptr<RecipeItemMessage> TilePropertyDeadweight::MakeRecipeItem() const {
    const auto item = RecipeItemMessage::ForTile(Type());
    item->artVariant = ArtVariant();
    return item;
}

std::string TilePropertyDeadweight::TemplatePath() const {
    return AssetPath(ArtVariant()) + "deadweight";
}

std::string TilePropertyDeadweight::MaterialPath() const {
    // Variant 1 with 7 hit points gives "puzzle/blocks/deadweight_a/deadweight5_material", as the
    // number is capped at the highest one drawn.
    return Format("{0}deadweight{1}_material", AssetPath(ArtVariant()),
                  std::min(message->hitpoints, kMostHitpointsDrawn));
}

std::string TilePropertyDeadweight::DamageParticle() const {
    // Variants 0 and 1 share one hit effect; only 2 has its own.
    return ArtVariant() == 2 ? "puzzle/particles_new/pfx_prefabs/DeadweightB2"
                             : "puzzle/particles_new/pfx_prefabs/Deadweight";
}

std::vector<std::string> TilePropertyDeadweight::RemovalParticles() const {
    // Variant 0 adds no letter, so its removal effect is the plain "Deadweight" one.
    const char* letter = ArtVariant() == 1 ? "A" : ArtVariant() == 2 ? "B" : "";
    return {Concat("puzzle/particles_new/pfx_prefabs/Deadweight", letter)};
}

void TilePropertyDeadweight::PlayBreakSound() const {
    PlayBoardSound("sound/sfx/sfx_deadweight_break/sfx_deadweight_break.wav", "deadweight_break");
}

void TilePropertyDeadweight::UpdateSortOrder(const Ref<Slot>& slot) {
    // A null slot stops here and is not passed on to the base class.
    if (slot && Renderer()) {
        TilePropertyHitpointBlock::UpdateSortOrder(slot);
    }
}

REGISTER_TILE_KIND(Deadweight);

} // namespace velmora
