/*
 * Tracks a pod by its level and two flags. A hit sets _splitting and leaves the pod on the board
 * until MarkForRemoval swaps that for _canBeRemoved. A tile remover in the candy ruleset, the
 * arctic one excepted, skips the split and frees the pod at once, with CollectionAmount holding
 * its full worth. The static methods add up how many of the smallest pods a tile or the board can
 * still yield, counting boxes that may hold one.
 */
#include "puzzle/tiles/pieces/TilePropertySplitter.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/animations/generic/BoardAnimationJump.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/tiles/AssetTable.h"
#include "puzzle/tiles/TileKinds.h"
#include "puzzle/tiles/pieces/TilePropertyQuestionBox.h"
#include "render/MaterialLoader.h"

namespace velmora {

namespace {

// Both tables need the same keys, because AssetPaths picks one by ruleset and looks the key up
// there.
const AssetTable kDefaultAssetPaths = {
    {"IngredientImage", "puzzle/tiles/splitter/splitter_ui.png"},
    {"Prefab", "puzzle/tiles/splitter/splitter"},
    {"Material", "puzzle/tiles/splitter/splitter_{0}_material"},
    {"RemovalParticle", "puzzle/particles_new/pfx_prefabs/Splitter"},
};

const AssetTable kCollapseAssetPaths = {
    {"IngredientImage", "puzzle/blocks/splitter/splitter_ui.png"},
    {"Prefab", "puzzle/blocks/splitter/splitter"},
    {"Material", "puzzle/blocks/splitter/splitter_{0}_material"},
    {"RemovalParticle", "puzzle/particles_new/pfx_prefabs/Splitter1"},
};

} // namespace

std::string TilePropertySplitter::AssetPaths(std::string_view key) {
    return AssetPath(PuzzleConfig::IsCollapse() ? kCollapseAssetPaths : kDefaultAssetPaths, key);
}

int TilePropertySplitter::PotentialChildrenForSize(int size) {
    // Each split makes two pods one size down: 3 becomes two of 2, then four of 1. Every other
    // size, 0 included, counts as 1.
    return size == 3 ? 4 : size == 2 ? 2 : 1;
}

int TilePropertySplitter::PotentialPiecesOf(const Tile& tile) {
    if (const auto splitter = tile.PropertyForType<TilePropertySplitter>()) {
        return splitter->PotentialPieces();
    }
    int most = 0;
    if (const auto box = tile.PropertyForType<TilePropertyQuestionBox>()) {
        for (const Ptr<TileMessage>& content : box->Tiles()) {
            if (content->property->type == TilePropertyType::Splitter) {
                // A box turns into one tile, so the largest content counts, not the sum: levels 1
                // and 3 give max(1, 4) = 4.
                most = std::max(most, PotentialChildrenForSize(content->property->splitter->level));
            }
        }
    }
    return most;
}

int TilePropertySplitter::GetPotentialSplittersOnBoard(const PuzzleBoard& board) {
    int pieces = 0;
    for (const Ref<Slot>& slot : board.SlotsWithTile()) {
        pieces += PotentialPiecesOf(*slot->GetTile());
    }
    return pieces;
}

std::string TilePropertySplitter::GetMaterialForSize(int size) {
    return Format(AssetPaths("Material"), size);
}

Ptr<RecipeItemMessage> TilePropertySplitter::MakeRecipeItem() const {
    return message->level > 1 ? nullptr : TilePropertyWithMessage::MakeRecipeItem();
}

void TilePropertySplitter::OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>& loaded) {
    _renderer = loaded->GetComponentInChildren<MeshRenderer>();
    UpdateMaterialForHitpoint();
    UpdateSortOrder(parent->GetSlot());
}

void TilePropertySplitter::UpdateMaterialForHitpoint() {
    if (_renderer) {
        MaterialLoader::LoadMaterialOnObjectWithRenderer(LoadedObject(), Material(), _renderer);
    }
}

void TilePropertySplitter::UpdateSortOrder(const Ref<Slot>& slot) {
    if (const std::optional<int> order = CollapseSortOrder(slot); order && _renderer) {
        _renderer->SetSortingOrder(*order);
    }
}

bool TilePropertySplitter::UpdateWithMatch(const Ptr<Tile>&, const Ptr<Match>& match, float) {
    if (message->level == 0) {
        return false;
    }
    _splitting = true;
    const bool byTileRemover =
        match && match->activatingSpecial && match->activatingSpecial->bonusType == BonusType::TileRemover;
    if (byTileRemover && PuzzleConfig::IsCandy() && !PuzzleConfig::IsArctic()) {
        // The worth is read before the level drops to 1, or it would be 1 instead of 4 for a level
        // 3 pod. The recipe item is forgotten after the drop, because MakeRecipeItem gives none
        // above level 1.
        CollectionAmount = PotentialPieces();
        message->level = 1;
        ForgetRecipeItem();
        _splitting = false;
        _canBeRemoved = true;
    }
    // The field is emptied before the jump is told to end, so RemovalParticles no longer sees a
    // jump.
    if (const Ref<BoardAnimationJump> jump = std::exchange(_jumpAnimation, nullptr)) {
        jump->RequestDestroy();
    }
    return true;
}

void TilePropertySplitter::MarkForRemoval() {
    _splitting = false;
    _canBeRemoved = true;
}

void TilePropertySplitter::SetJumpAnimation(const Ref<BoardAnimationJump>& animation) {
    _jumpAnimation = animation;
    if (_renderer) {
        // The pod's own renderer is hidden while a jump is set and shown again when null is
        // passed.
        _renderer->SetEnabled(!animation);
    }
}

std::vector<std::string> TilePropertySplitter::RemovalParticles() const {
    if (_jumpAnimation) {
        return {};
    }
    return {AssetPaths("RemovalParticle")};
}

void TilePropertySplitter::DestroyView(bool shouldScore, bool isRecipe) {
    TilePropertyWithMessage::DestroyView(shouldScore, isRecipe);
    if (shouldScore && message->level == 1) {
        PlayBoardSound("sound/sfx/sfx_splitter_collect/sfx_splitter_collect.wav", "splitter_collect");
    }
}

REGISTER_TILE_KIND(Splitter);

} // namespace velmora
