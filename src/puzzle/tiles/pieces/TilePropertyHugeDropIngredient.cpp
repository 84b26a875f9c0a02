/*
 * Keeps the four quarters of a large ingredient in step, though each is a tile property in its own
 * slot. The position in the message tells a quarter where the anchor lies, and picture, sort
 * order, goal item and particles come from the anchor alone. A match does not free a quarter by
 * itself: UpdateWithMatch leaves _canBeRemoved alone, and AddAllSlotsToRemovingMatch sets it for
 * the whole group.
 */
#include "puzzle/tiles/pieces/TilePropertyHugeDropIngredient.h"

#include "engine/graphics/MeshRenderer.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/matching/Match.h"
#include "puzzle/tiles/TileKinds.h"

namespace velmora {

namespace {

bool HasOwnArt() {
    return PuzzleConfig::IsGarden() || PuzzleConfig::IsArctic();
}

/// From a quarter to the top left one, by position.
constexpr std::array<IntVector2, 4> kAnchorOffsets{IntVector2(0, 0), IntVector2(-1, 0), IntVector2(0, -1),
                                                   IntVector2(-1, -1)};

} // namespace

std::string TilePropertyHugeDropIngredient::IngredientImage() {
    return HasOwnArt() ? "puzzle/tiles/drop_ingredient_huge/drop_ingredient_huge_ui.png"
                       : "puzzle/blocks/drop_ingredient_huge/drop_ingredient_huge_ui.png";
}

void TilePropertyHugeDropIngredient::SetupWithMessage(const Ptr<ProtobufMessage>& msg) {
    TilePropertyWithMessage::SetupWithMessage(msg);
    // The recipe item depends on the position, which comes from the message just set, so one made
    // earlier must go.
    ForgetRecipeItem();
}

std::string TilePropertyHugeDropIngredient::TemplatePath() const {
    if (!IsAnchor()) {
        return {};
    }
    return HasOwnArt() ? "puzzle/tiles/drop_ingredient_huge/drop_ingredient_huge"
                       : "puzzle/blocks/drop_ingredient_huge/drop_ingredient_huge";
}

/// Only the anchor loads the picture, which covers all four cells; the others keep an empty root.
void TilePropertyHugeDropIngredient::SetupView(const Ptr<Tile>& parent, const Ptr<ITileProperty>& previousProperty) {
    TilePropertyWithMessage::SetupView(parent, previousProperty);
    // The other three load no picture of their own, so the old view is destroyed here, with no
    // score and no recipe.
    if (!IsAnchor() && previousProperty) {
        previousProperty->DestroyView(false, false);
    }
}

void TilePropertyHugeDropIngredient::OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>&) {
    // The renderer comes first, because UpdateSortOrder does nothing without it.
    _renderer = FindRenderer();
    UpdateSortOrder(parent ? parent->GetSlot() : nullptr);
}

void TilePropertyHugeDropIngredient::UpdateSortOrder(const Ref<Slot>& slot) {
    if (const std::optional<int> order = CollapseSortOrder(slot); order && _renderer && IsAnchor()) {
        _renderer->SetSortingOrder(*order);
    }
}

Ptr<RecipeItemMessage> TilePropertyHugeDropIngredient::MakeRecipeItem() const {
    return IsAnchor() ? RecipeItemMessage::ForTile(TilePropertyType::HugeDropIngredient) : nullptr;
}

std::vector<std::string> TilePropertyHugeDropIngredient::RemovalParticles() const {
    if (!IsAnchor()) {
        return {};
    }
    return {Concat("puzzle/particles_new/pfx_prefabs/", PuzzleConfig::IsArctic() ? "DropIngredientHuge" : "DropHuge")};
}

void TilePropertyHugeDropIngredient::AddAllSlotsToRemovingMatch(const Ref<Slot>& mySlot,
                                                                const Ptr<Match>& removingMatch) {
    if (message->position < 0 || message->position >= std::ssize(kAnchorOffsets)) {
        Log::Error("A huge ingredient has no position {0}", message->position);
        return;
    }
    // The position is the index into the offsets, hence the range check above. Position 3 in slot
    // (5, 4) gives (5, 4) + (-1, -1) = (4, 3), and the loop then visits (4, 3), (5, 3), (4, 4) and
    // (5, 4).
    const IntVector2 anchor = mySlot->Position() + kAnchorOffsets[message->position];
    const PuzzleBoard& board = LevelBoard();
    for (IntVector2 offset : {IntVector2(0, 0), IntVector2(1, 0), IntVector2(0, 1), IntVector2(1, 1)}) {
        const Ref<Slot> slot = board.SlotAt(anchor + offset);
        const auto part = slot ? slot->TileProperty<TilePropertyHugeDropIngredient>() : nullptr;
        // A missing slot, or one without a quarter, is skipped, so a partly cleared group still
        // works.
        if (!part) {
            continue;
        }
        removingMatch->Slots.insert(slot);
        removingMatch->affectedProperties[slot] = AffectedProperties{.tileProperty = part};
        part->_canBeRemoved = true;
    }
}

REGISTER_TILE_KIND(HugeDropIngredient);

} // namespace velmora
