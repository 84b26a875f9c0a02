/*
 * Runs a box through two stages kept in two flags. A match on it or beside it only sets _opening,
 * and the box stays until MarkForRemoval clears that and sets _removed, which CanBeRemoved
 * reports. The ruleset decides how it can be hit: BoxesHaveLists switches between matching by
 * colour and opening beside a match. The colour lives in the message, and the art and the goal
 * item are derived from it.
 */
#include "puzzle/tiles/pieces/TilePropertyQuestionBox.h"

#include "engine/graphics/SpriteRenderer.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/tiles/AssetTable.h"
#include "puzzle/tiles/TileKinds.h"
#include "puzzle/tiles/TilePropertyColored.h"

namespace velmora {

namespace {

constexpr FamilyKindPaths kAssetPaths{
    {"puzzle/tiles/question_box/question_box_ui", "puzzle/tiles/question_box/question_box_"},
    {"puzzle/blocks/question_box/question_box_ui", "puzzle/blocks/question_box/question_box_"}};

/// Where a box holds a list of what it becomes, and opens beside a match.
bool BoxesHaveLists() {
    // CanMatchWith and AffectedByAdjacentMatch use this in opposite senses, so a box is never open
    // to both; a ruleset added here also changes stacking and spreading.
    return PuzzleConfig::IsCollapse() || PuzzleConfig::IsGarden() || PuzzleConfig::IsArctic();
}

constexpr int kOrdersPerRow = 2;

} // namespace

std::string TilePropertyQuestionBox::IngredientImage() {
    return kAssetPaths.Current().ingredientImage;
}

void TilePropertyQuestionBox::SetupWithMessage(const Ptr<ProtobufMessage>& msg) {
    TilePropertyWithMessage::SetupWithMessage(msg);
    // The recipe item carries the colour, so one made before this message could name the old one.
    ForgetRecipeItem();
}

void TilePropertyQuestionBox::MarkForRemoval() {
    _opening = false;
    _removed = true;
}

std::string TilePropertyQuestionBox::TemplatePath() const {
    return Concat(kAssetPaths.Current().prefab, ColorNumber(Color()));
}

void TilePropertyQuestionBox::OnViewLoaded(const Ptr<Tile>& parent, const Ref<GameObject>&) {
    UpdateSortOrder(parent ? parent->GetSlot() : nullptr);
}

void TilePropertyQuestionBox::UpdateSortOrder(const Ref<Slot>& slot) {
    if (!ViewObject() || !PuzzleConfig::IsCollapse()) {
        return;
    }
    // Without a slot the row comes from the tile that the view hangs under; with neither, the
    // orders stay as they are.
    int row = 0;
    if (slot) {
        row = slot->Y;
    } else if (const auto view = ViewObject()->GetComponentInParent<TileBehaviour>()) {
        row = view->tile->SlotY;
    } else {
        return;
    }
    int index = 0;
    for (const Ref<SpriteRenderer>& renderer : ViewObject()->GetComponentsInChildren<SpriteRenderer>(true)) {
        // Each row has two orders to itself: row 3 gives -6 and -5, row 4 gives -8 and -7, so a
        // higher row number sorts lower. A third renderer would share an order with the row
        // before: 2 - 8 = -6.
        renderer->SetSortingOrder(index++ - kOrdersPerRow * row);
    }
}

Ptr<RecipeItemMessage> TilePropertyQuestionBox::MakeRecipeItem() const {
    return RecipeItemMessage::ForTile(TilePropertyType::QuestionBox, Color());
}

std::vector<std::string> TilePropertyQuestionBox::RemovalParticles() const {
    if (PuzzleConfig::IsArctic()) {
        return {};
    }
    if (PuzzleConfig::IsCollapse() || PuzzleConfig::IsGarden()) {
        return {"puzzle/particles_new/pfx_prefabs/QuestionBox"};
    }
    return {TilePropertyColored::RemovalParticlePathForColor(Color())};
}

bool TilePropertyQuestionBox::UpdateWithMatch(const Ptr<Tile>&, const Ptr<Match>&, float) {
    _opening = true;
    return true;
}

void TilePropertyQuestionBox::SetColorWithDelay(const Ref<TileBehaviour>& t, TileColor color, float delay) {
    if (Color() == TileColor::None) {
        ITileProperty::SetColorWithDelay(t, color, delay);
        return;
    }
    // The message keeps the old colour until the callback runs, and Color() with it.
    RecolorAfterDelay(t, delay, Bind(this, [this, color] { message->color = color; }));
}

void TilePropertyQuestionBox::DestroyView(bool shouldScore, bool isRecipe) {
    if (shouldScore && ViewObject()) {
        PlayBoardSound("sound/sfx/sfx_spreadable_hit/sfx_spreadable_hit.wav", "spreadable_hit");
    }
    TilePropertyWithMessage::DestroyView(shouldScore, isRecipe);
}

bool TilePropertyQuestionBox::CanMatchWith(const Ptr<Tile>& t) const {
    // Two colourless boxes do not match, although their colours are equal.
    return !BoxesHaveLists() && Color() != TileColor::None && Color() == t->GetColor();
}

bool TilePropertyQuestionBox::AffectedBySpecialTileType(SpecialTileType type) const {
    // Only the pairing of a type destroyer with a colourless box is refused.
    return type != SpecialTileType::TypeDestroyer || Color() != TileColor::None;
}

bool TilePropertyQuestionBox::AffectedBySpecialSwapType(SpecialSwapType type) const {
    return type != SpecialSwapType::TypeDestroyer || Color() != TileColor::None;
}

bool TilePropertyQuestionBox::AffectedByAdjacentMatch(const Ref<Slot>&) const {
    return BoxesHaveLists();
}

bool TilePropertyQuestionBox::CanBeStackedWithSlotProperty(SlotPropertyType) const {
    return BoxesHaveLists();
}

bool TilePropertyQuestionBox::AffectedBySpreadable() const {
    return !BoxesHaveLists();
}

REGISTER_TILE_KIND(QuestionBox);

} // namespace velmora
