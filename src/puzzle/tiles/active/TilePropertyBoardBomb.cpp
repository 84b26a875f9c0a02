/*
 * Makes four tile pieces act as one bomb. Each piece routes its hits to the anchor, whose damage
 * flags, exploded flag and picture helper stand for the whole bomb. UpdateAnchor has to link a
 * piece before its hits count, because without a link the damage goes nowhere and IsUndamaged is
 * false. Once all four flags are set, ExplodeIfFullyDamaged queues a match over the board, and
 * from then on CanBeRemoved is true for the linked pieces.
 */
#include "puzzle/tiles/active/TilePropertyBoardBomb.h"

#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/animations/bombs/BoardAnimationBoardBomb.h"
#include "puzzle/animations/generic/BoardAnimationDelayedAction.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/matching/Match.h"
#include "puzzle/tiles/TileKinds.h"
#include "puzzle/tiles/active/BoardBombHelper.h"

#include <stdexcept>

namespace velmora {

namespace {

/// Where each position lies from the anchor, in board cells.
constexpr std::array<IntVector2, TilePropertyBoardBomb::kPieces> kOffsets{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

const std::pair<std::string_view, std::string_view> kDefaultAssetPaths[] = {
    {"IngredientImage", "puzzle/tiles/board_bomb/board_bomb_ui"},
    {"Prefab", "puzzle/tiles/board_bomb/board_bomb"},
};

} // namespace

std::string TilePropertyBoardBomb::AssetPaths(std::string_view key) {
    for (const auto& [name, path] : kDefaultAssetPaths) {
        if (name == key) {
            return std::string(path);
        }
    }
    // A key that is not in the table gives an empty path and no error.
    return {};
}

std::string TilePropertyBoardBomb::TemplatePath() const {
    return IsAnchor() ? AssetPaths("Prefab") : std::string();
}

void TilePropertyBoardBomb::SetupView(const Ptr<Tile>& parent, const Ptr<ITileProperty>& previousProperty) {
    TilePropertyWithMessage::SetupView(parent, previousProperty);
    // Only the anchor has a picture to wait for; the other pieces show nothing of their own.
    if (!IsAnchor() && previousProperty) {
        previousProperty->DestroyView(false, false);
    }
}

void TilePropertyBoardBomb::OnViewLoaded(const Ptr<Tile>&, const Ref<GameObject>& loaded) {
    _helper = loaded->GetComponentInChildren<BoardBombHelper>();
    // DamagePosition sets a flag even when no helper is there yet, so damage taken before the
    // picture loaded is replayed onto it here.
    for (int position = 0; position < kPieces; ++position) {
        if (IsPositionDamaged(position) && _helper) {
            _helper->DamagePosition(position);
        }
    }
}

// The bomb counts as a single item, so the other three pieces yield null.
Ptr<RecipeItemMessage> TilePropertyBoardBomb::MakeRecipeItem() const {
    return IsAnchor() ? TilePropertyWithMessage::MakeRecipeItem() : nullptr;
}

// A piece with a bad position or without an anchor logs a warning and keeps whatever link it had.
void TilePropertyBoardBomb::UpdateAnchor(const Ref<Slot>& mySlot) {
    const int position = message->position;
    if (position < 0 || position >= kPieces) {
        Log::Warning("A board bomb piece at {0} has no position {1}", mySlot->ToString(), position);
        return;
    }
    if (position == 0) {
        _anchor = Ref<TilePropertyBoardBomb>(this);
        return;
    }
    // A piece with position 3 at cell (5, 4) subtracts (1, 1) and looks for its anchor at (4, 3).
    const IntVector2 anchorCell = mySlot->Position() - kOffsets[position];
    const Ref<Slot> anchorSlot = LevelBoard().SlotAt(anchorCell);
    const auto anchor = anchorSlot ? anchorSlot->TileProperty<TilePropertyBoardBomb>() : nullptr;
    // Another bomb's non-anchor piece may lie in that cell, so finding the right type is not
    // enough.
    if (!anchor || !anchor->IsAnchor()) {
        Log::Warning("A board bomb piece at {0} has no anchor at {1}", mySlot->ToString(), anchorCell.ToString());
        return;
    }
    _anchor = anchor;
}

bool TilePropertyBoardBomb::IsUndamaged() const {
    const auto anchor = Anchor();
    return anchor && !anchor->IsPositionDamaged(message->position);
}

// To be called on the anchor: on another piece IsPositionDamaged is false for every position, so
// the check for repeated hits would not hold.
void TilePropertyBoardBomb::DamagePosition(int position) {
    if (IsPositionDamaged(position) || position < 0 || position >= kPieces) {
        return;
    }
    _positionDamaged[position] = true;
    PlayBoardSound("sound/sfx/sfx_board_bomb_hit/sfx_board_bomb_hit");
    if (_helper) {
        _helper->DamagePosition(position);
    }
}

bool TilePropertyBoardBomb::IsPositionDamaged(int position) const {
    return IsAnchor() && position >= 0 && position < kPieces && _positionDamaged[position];
}

bool TilePropertyBoardBomb::IsFullyDamaged() const {
    return IsAnchor() && std::ranges::all_of(_positionDamaged, std::identity());
}

bool TilePropertyBoardBomb::CanBeRemoved() const {
    const auto anchor = Anchor();
    return anchor && anchor->_hasExploded;
}

// Returns true even if the position was hit before; DamagePosition drops the repeat. The anchor is
// looked up when the action runs, not when it is created.
bool TilePropertyBoardBomb::UpdateWithMatch(const Ptr<Tile>&, const Ptr<Match>&, float delay) {
    const int position = message->position;
    const Action<> damage = Bind(this, [this, position] {
        if (const auto anchor = Anchor()) {
            anchor->DamagePosition(position);
        }
    });
    // A positive delay postpones the flag itself and not just its picture, so the piece still
    // reports as undamaged until the action runs.
    if (delay > 0) {
        LevelAnimations::OfLevel().AddBlockingAnimation(BoardAnimationDelayedAction::Create(delay, damage));
    } else {
        damage();
    }
    return true;
}

void TilePropertyBoardBomb::ExplodeIfFullyDamaged(const Ref<Slot>& slot) {
    if (!IsAnchor() || _hasExploded || !IsFullyDamaged()) {
        return;
    }
    const auto match = New<Match>();
    match->activatingSpecial = New<SpecialTileActivation>();
    match->activatingSpecial->origin = slot;
    match->activatingSpecial->specialTileType = SpecialTileType::BoardBomb;
    // Each slot with a tile gets a hit, including those of the bomb's own pieces, listing the
    // properties that a BoardBomb affects there.
    for (const Ref<Slot>& target : LevelBoard().SlotsWithTile()) {
        match->AddHit(target, target->PropertiesAffectedBySpecialTileType(SpecialTileType::BoardBomb));
    }
    LevelState().matches.push_back(match);
    // The blast centres on the whole bomb, between its four pieces.
    const Ref<Slot> farCorner = LevelBoard().SlotAt(slot->Position() + kOffsets.back());
    // The midpoint of two opposite corners: for cells (4, 3) and (5, 4) it falls at (4.5, 3.5).
    // Without a far corner the anchor's own position serves.
    const Vec3 centre = farCorner ? (slot->WorldPosition() + farCorner->WorldPosition()) * 0.5f : slot->WorldPosition();
    BoardAnimationBoardBomb::CreateAndRegister(centre);
    PlayBoardSound("sound/sfx/sfx_board_bomb_explode/sfx_board_bomb_explode");
    // From here a further call returns early, and Anchor()->_hasExploded lets the pieces be
    // removed.
    _hasExploded = true;
}

bool TilePropertyBoardBomb::AffectedBySpecialTileType(SpecialTileType type) const {
    using enum SpecialTileType;
    switch (type) {
    case None:
    case Firework:
    case RowBlaster:
    case ColumnBlaster:
    case CrossBlaster:
    case LineBlaster:
    case DiagonalBlaster:
    case Bomb:
    case SmallDiagonalBlaster:
    case SquareBomb:
    case Rocket:
    case LargeBomb:
    case TileRemover: return IsUndamaged();
    case TypeDestroyer:
    case TypePainter: return false;
    // The opposite of the cases above: a board bomb's blast affects a piece once the whole bomb is
    // damaged. With three of four positions hit the answer is still false.
    case BoardBomb: {
        const auto anchor = Anchor();
        return anchor && anchor->IsFullyDamaged();
    }
    default: Log::Exception(std::out_of_range("specialTileType"), "TilePropertyBoardBomb"); return false;
    }
}

bool TilePropertyBoardBomb::AffectedBySpecialSwapType(SpecialSwapType type) const {
    using enum SpecialSwapType;
    switch (type) {
    case TypeDestroyer:
    case BombOrBlasterPlusTypeDestroyer:
    case BombPlusTypeDestroyer:
    case BlasterPlusTypeDestroyer:
    case RocketPlusTypeDestroyer:
    case TypePainter:
    case SpecialPlusTypePainter: return false;
    default:
        // SpecialPlusTypePainter is the upper bound of the accepted values. A swap type in range
        // that is not listed above hits the piece like an ordinary special; a value such as -1 is
        // reported and hits nothing.
        if (static_cast<int>(type) < 0 || type > SpecialPlusTypePainter) {
            Log::Exception(std::out_of_range("specialSwapType"), "TilePropertyBoardBomb");
            return false;
        }
        return IsUndamaged();
    }
}

REGISTER_TILE_KIND(BoardBomb);

} // namespace velmora
