/*
 * Decides how a power-up behaves under the current ruleset. Setup stores the message with type,
 * colour and count, then MakeSpecialTile picks the object that fires, and a type without one is
 * refused. The board's questions about matching, colour, stages and obstacles are answered from
 * the message, that object and PuzzleConfig. The message type and specialTile must change
 * together, as RotateBlaster does.
 */
#include "puzzle/tiles/TilePropertySpecial.h"

#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/ListExtensions.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/board/Tile.h"
#include "puzzle/board/views/TilePulseBehaviour.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/specials/Bombs.h"
#include "puzzle/specials/LineBlasters.h"
#include "puzzle/specials/Rainbows.h"
#include "puzzle/specials/Rockets.h"
#include "puzzle/specials/SpecialTileArcticRocket.h"
#include "puzzle/tiles/TileKinds.h"

namespace velmora {

namespace {

using enum SpecialTileType;

/// A staged bomb has exploded twice at this stage.
constexpr int kSpentStage = 2;

// Both bombs share one class here and differ only in superBomb. The null for other types becomes
// an exception in SetupWithMessage.
Ptr<SpecialTile> MakeCollapseAlphaSpecial(SpecialTileType type) {
    switch (type) {
    case RowBlaster: return New<SpecialTileRowBlaster>();
    case ColumnBlaster: return New<SpecialTileColumnBlaster>();
    case Bomb:
    case LargeBomb: {
        const auto bomb = New<SpecialTileSquareBomb>();
        bomb->superBomb = type == LargeBomb;
        return bomb;
    }
    default: return nullptr;
    }
}

Ptr<SpecialTile> MakeRocket() {
    if (PuzzleConfig::IsGarden()) {
        return New<SpecialTileGardenRocket>();
    }
    if (PuzzleConfig::IsArctic()) {
        return New<SpecialTileArcticRocket>();
    }
    return New<SpecialTileRocket>();
}

bool IsMultiSizeBomb(SpecialTileType type) {
    // Here even a type such as Firework passes, so it is the empty template path in
    // SetupWithMessage that stops it, not a null special.
    if (PuzzleConfig::IsCollapseBeta()) {
        return type != TypeDestroyer;
    }
    if (type == Bomb) {
        return PuzzleConfig::IsExactRuleset(Ruleset::Candy);
    }
    return PuzzleConfig::IsCandy() && (type == SquareBomb || type == LargeBomb);
}

// The two early checks must stay ahead of the switch, which has its own cases for Bomb and
// SquareBomb. LargeBomb has no case, so where neither check catches it the result is null.
Ptr<SpecialTile> MakeSpecialTile(SpecialTileType type) {
    if (PuzzleConfig::IsCollapseAlpha()) {
        return MakeCollapseAlphaSpecial(type);
    }
    if (IsMultiSizeBomb(type)) {
        return New<SpecialTileMultiSizeBomb>(type);
    }
    switch (type) {
    case Firework: return New<SpecialTileFirework>();
    case RowBlaster: return New<SpecialTileRowBlaster>();
    case ColumnBlaster: return New<SpecialTileColumnBlaster>();
    case CrossBlaster: return New<SpecialTileCrossBlaster>();
    case TypeDestroyer: return New<SpecialTileTypeDestroyer>();
    case DiagonalBlaster: return New<SpecialTileDiagonalBlaster>();
    case Bomb: return New<SpecialTileBomb>();
    case SmallDiagonalBlaster: return New<SpecialTileSmallDiagonalBlaster>();
    case SquareBomb: return New<SpecialTileSquareBomb>();
    case Rocket: return MakeRocket();
    case TypePainter: return New<SpecialTileTypePainter>();
    default: return nullptr;
    }
}

} // namespace

Ptr<TilePropertySpecial> TilePropertySpecial::Create(SpecialTileType type, TileColor color) {
    const auto settings = New<TilePropertySpecialMessage>();
    settings->specialType = type;
    settings->color = color;
    const auto special = New<TilePropertySpecial>();
    special->SetupWithMessage(settings);
    return special;
}

void TilePropertySpecial::SetupWithMessage(const Ptr<ProtobufMessage>& msg) {
    // The base call comes first because SpecialType reads the stored message.
    TilePropertyWithMessage::SetupWithMessage(msg);
    specialTile = MakeSpecialTile(SpecialType());
    // A Collapse special also needs a template. Elsewhere an empty path passes: an Arctic
    // CrossBlaster is set up although it has no template.
    if (!specialTile || (PuzzleConfig::IsCollapse() && TemplatePath().empty())) {
        throw std::out_of_range(
            Concat("The ", PuzzleConfig::GetRuleset(), " ruleset has no special of type ", SpecialType()));
    }
}

Ptr<RecipeItemMessage> TilePropertySpecial::MakeRecipeItem() const {
    SpecialTileType type = SpecialType();
    // In Garden a blaster counts as a plain piece of its colour, so only the rainbow keeps an
    // entry of its own.
    if (PuzzleConfig::IsGarden() && type != TypeDestroyer) {
        return RecipeItemMessage::ForTile(TilePropertyType::Colored, GetColor());
    }
    // Both blaster directions share one recipe entry, and so do the two bombs. LineBlaster and
    // Bomb are also types for which IngredientImage has a picture.
    if (PuzzleConfig::IsCookie() || PuzzleConfig::IsMocha()) {
        if (type == RowBlaster || type == ColumnBlaster) {
            type = LineBlaster;
        } else if (type == SquareBomb) {
            type = Bomb;
        }
    }
    const auto item = RecipeItemMessage::ForTile(TilePropertyType::Special);
    item->specialTileType = type;
    return item;
}

// Reports no colour for types that act without one, though the message keeps it. The Collapse
// family hides nothing, which lets DressCollapseRainbow tint a rainbow.
TileColor TilePropertySpecial::GetColor() const {
    const SpecialTileType type = SpecialType();
    const bool hidesColor = type == Firework || (type == TypeDestroyer && !PuzzleConfig::IsArctic()) ||
                            (type == Rocket && PuzzleConfig::IsGarden());
    return hidesColor && !PuzzleConfig::IsCollapse() ? TileColor::None : message->color;
}

void TilePropertySpecial::SetColorWithDelay(const Ref<TileBehaviour>& t, TileColor color, float delay) {
    if (!IsColorless()) {
        // The stored colour changes only when the callback runs, so GetColor gives the old one
        // until then.
        RecolorAfterDelay(t, delay, Bind(this, [this, color] { SetColor(color); }));
        RecolorGardenEffects(t, color);
    }
}

/// Whether it is of a type that never takes a colour.
bool TilePropertySpecial::IsColorless() const {
    // Goes by type alone: an Arctic rainbow counts as colourless even when GetColor reports a
    // colour.
    return SpecialType() == Firework || SpecialType() == TypeDestroyer;
}

void TilePropertySpecial::SetCount(int count) {
    message->SetCount(count);
    RefreshCountLabel();
}

bool TilePropertySpecial::HasStages() const {
    if (PuzzleConfig::IsMocha()) {
        return SpecialType() == SquareBomb;
    }
    return PuzzleConfig::IsCollapseAlpha() && (SpecialType() == Bomb || SpecialType() == LargeBomb);
}

int TilePropertySpecial::Stage() const {
    const auto bomb = specialTile.As<SpecialTileSquareBomb>();
    return bomb ? bomb->stage : 0;
}

void TilePropertySpecial::SetStage(int stage) {
    // Needs a special that is a SpecialTileSquareBomb, so check HasStages first. Stage is more
    // lenient and gives 0 for other specials.
    specialTile.As<SpecialTileSquareBomb>()->stage = stage;
    // The pulse starts with the first explosion. At stage 2 the same component is found again
    // instead of a second being added.
    if (stage > 0 && ViewObject()) {
        GetOrAddComponent<TilePulseBehaviour>(ViewObject());
    }
}

bool TilePropertySpecial::ReadyToBeCollected() const {
    // A staged bomb stays on the board at stages 0 and 1 and may go at 2; specials without stages
    // may go at once.
    return !HasStages() || Stage() >= kSpentStage;
}

void TilePropertySpecial::RotateBlaster() {
    // The flag is used up only where blasters rotate. SetupCollapseView sets it, so the first call
    // after a view loads does nothing and the second one turns the blaster.
    if (!PuzzleConfig::RotatingBlasters() || std::exchange(_skipNextRotation, false)) {
        return;
    }
    const auto blaster = specialTile.As<RotatingBlaster>();
    if (!blaster) {
        return;
    }
    // The message changes first, since the new special is made from SpecialType. A row blaster
    // thus becomes a column blaster and turns back on the next call.
    message->specialType = blaster->Type() == RowBlaster ? ColumnBlaster : RowBlaster;
    const auto turned = MakeSpecialTile(SpecialType()).As<RotatingBlaster>();
    // The view stays in place, so the new blaster takes over its animator before Rotate is called.
    turned->RotationAnimator = blaster->RotationAnimator;
    specialTile = turned;
    turned->Rotate(false);
}

bool TilePropertySpecial::CanMatchWith(const Ptr<Tile>& t) const {
    // In the Collapse family a match means special beside special, whatever their colours, and
    // Alpha and Beta have no such matches.
    if (PuzzleConfig::IsCollapse()) {
        return t->Type() == TilePropertyType::Special && !PuzzleConfig::IsCollapseAlpha() &&
               !PuzzleConfig::IsCollapseBeta();
    }
    // A staged bomb that has exploded once no longer matches by colour while it waits for its
    // second explosion.
    if (PuzzleConfig::IsArctic() || IsColorless() || (HasStages() && Stage() > 0)) {
        return false;
    }
    return message->color == t->GetColor();
}

bool TilePropertySpecial::Reshufflable() const {
    return PuzzleConfig::ShuffleSpecialTiles();
}

bool TilePropertySpecial::AffectedBySpecialTileType(SpecialTileType type) const {
    const bool rainbowsGoByColor = PuzzleConfig::IsArctic() || PuzzleConfig::IsAvalanche();
    // Where rainbows pick their targets by colour, a special that reports none is spared.
    // Otherwise the special itself decides.
    if (type == TypeDestroyer && rainbowsGoByColor && GetColor() == TileColor::None) {
        return false;
    }
    return specialTile->AffectedBySpecialTile(type);
}

bool TilePropertySpecial::AffectedByPinata() const {
    return !PuzzleConfig::IsArctic() && AffectedByBurrow();
}

bool TilePropertySpecial::AffectedByBurrow() const {
    // LargeBomb, SmallDiagonalBlaster, TypePainter, Firework and TypeDestroyer are left out.
    // AffectedByPinata builds on this list, and AffectedBySplitter on that, so a change here
    // reaches all three.
    return ContainsItem(std::array{RowBlaster, ColumnBlaster, CrossBlaster, DiagonalBlaster, Bomb, SquareBomb, Rocket},
                        specialTile->Type());
}

bool TilePropertySpecial::AffectedBySpreadable() const {
    return PuzzleConfig::IsCookie() || PuzzleConfig::IsMocha() || PuzzleConfig::IsEspresso();
}

bool TilePropertySpecial::AffectedByColorChanger() const {
    // Both tests are needed, because in Arctic or the Collapse family a rainbow can report a
    // colour and still must not be recoloured.
    return GetColor() != TileColor::None && !IsColorless();
}

REGISTER_TILE_KIND(Special);

} // namespace velmora
