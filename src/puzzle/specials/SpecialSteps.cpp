/*
 * Supplies the shared steps of special effects: reading what a slot holds, building a match and
 * filling it with hits, and sorting the board's slots by colour. A match from NewBlastMatch starts
 * with an activation but no slots, and AddHits and HitAdjacentWall then fill it. Nothing is kept
 * here between calls; the steps that need the whole board or the screen fetch them from the
 * GameController singleton.
 */
#include "puzzle/specials/SpecialSteps.h"

#include "core/extensions/ListExtensions.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardProgress.h"
#include "puzzle/control/GameController.h"
#include "puzzle/matching/Match.h"
#include "puzzle/screen/PuzzleViewController.h"
#include "puzzle/slots/SlotPropertyWall.h"
#include "puzzle/specials/SpecialTile.h"
#include "puzzle/tiles/TilePropertySpecial.h"

namespace velmora {

TileColor ColorAt(const Ref<Slot>& slot) {
    return slot->HasTile() ? slot->GetTile()->GetColor() : TileColor::None;
}

Ptr<SpecialTile> SpecialAt(const Ref<Slot>& slot) {
    const auto special = slot->TileProperty<TilePropertySpecial>();
    // The property is absent on a slot without a special, and the null returned here is what
    // SpecialTypeAt turns into None.
    return special ? special->specialTile : nullptr;
}

SpecialTileType SpecialTypeAt(const Ref<Slot>& slot) {
    const Ptr<SpecialTile> special = SpecialAt(slot);
    return special ? special->Type() : SpecialTileType::None;
}

bool IsLineBlaster(SpecialTileType type) {
    return type == SpecialTileType::RowBlaster || type == SpecialTileType::ColumnBlaster;
}

bool IsExposedToRainbow(const Slot& slot) {
    return static_cast<bool>(slot.PropertiesAffectedBySpecialTileType(SpecialTileType::TypeDestroyer).tileProperty);
}

std::vector<Ptr<Tile>> TilesCoveredFromRainbow() {
    std::vector<Ptr<Tile>> covered;
    for (const Ref<Slot>& slot : GameController::Instance().Board().SlotsWithTile()) {
        // Both tests are needed: the first drops tiles that a rainbow does not affect anyway, the
        // second keeps those whose slot stops the hit before it reaches them. Tiles are collected
        // rather than slots, so the list still names the same pieces after they move.
        if (slot->GetTile()->AffectedBySpecialTileType(SpecialTileType::TypeDestroyer) && !IsExposedToRainbow(*slot)) {
            covered.push_back(slot->GetTile());
        }
    }
    return covered;
}

SpecialTileType MadeByCarryingRainbow(SpecialTileType carried) {
    if (!IsLineBlaster(carried)) {
        return carried;
    }
    // A draw of 0 gives a row blaster. Each call for a line blaster advances the board's
    // generator, so an added, dropped or reordered call changes the draws that follow.
    return GameController::Instance().Board().GetRandom().Next(2) != 0 ? SpecialTileType::ColumnBlaster
                                                                       : SpecialTileType::RowBlaster;
}

SpecialTileType AsArcticSpecial(SpecialTileType type) {
    return type == SpecialTileType::SquareBomb || type == SpecialTileType::LargeBomb ? SpecialTileType::Bomb : type;
}

Ptr<Match> NewBlastMatch(const Ref<Slot>& origin, SpecialTileType type, TileColor color) {
    const auto match = New<Match>();
    match->activatingSpecial = New<SpecialTileActivation>();
    match->activatingSpecial->origin = origin;
    match->activatingSpecial->specialTileType = type;
    match->activatingSpecial->color = color;
    return match;
}

Ptr<SpecialTileActivation> ActivationOf(const Ptr<Match>& match) {
    return match ? match->activatingSpecial : nullptr;
}

void AddHits(Match& match, const SlotList& slots, SpecialTileType type) {
    for (const Ref<Slot>& slot : slots) {
        // The type passed in decides what is hit; the match's own activation is not consulted, so
        // the caller has to keep the two in step.
        match.AddHit(slot, slot->PropertiesAffectedBySpecialTileType(type));
    }
}

void HitAdjacentWall(const Ref<Slot>& slot, Match& match) {
    for (const NeighborWall& edge :
         {SlotPropertyWall::LeftNeighborWithWall(slot), SlotPropertyWall::BelowNeighborWithWall(slot)}) {
        if (edge.wall) {
            // The hit is booked on the neighbour that owns the wall, with no tile property, so it
            // is aimed at the wall and not at the neighbour's piece.
            match.AddHit(edge.slot, {{edge.wall}, nullptr});
        }
    }
}

ColorGroups GroupByColor(const PuzzleBoard& board, const std::function<bool(const Ref<Slot>&)>& accepts) {
    ColorGroups groups;
    for (const Ref<Slot>& slot : board.SlotsWithTile()) {
        if (accepts(slot)) {
            // A group comes into being with its first accepted slot, so no group in the result is
            // empty.
            groups[ColorAt(slot)].push_back(slot);
        }
    }
    return groups;
}

SlotList GroupOf(const ColorGroups& groups, TileColor color) {
    return groups.contains(color) ? groups.at(color) : SlotList();
}

SlotList RandomGroup(const ColorGroups& groups) {
    // The draw is among colours, not slots, so a large group gets no extra weight.
    return RandomElement(groups.values_container()).second;
}

TileColor CommonestColorExcept(const ColorGroups& groups, TileColor excluded) {
    TileColor commonest = TileColor::None;
    size_t largest = 0;
    for (const auto& [color, slots] : groups) {
        // The strict comparison keeps the earlier of two equals. With groups of 4, 6 and 6 slots
        // the second wins, and if its colour is excluded the third does.
        if (color != excluded && slots.size() > largest) {
            commonest = color;
            largest = slots.size();
        }
    }
    return commonest;
}

void CountRainbowUse(int rainbows, const Ref<Transform>& place, int tilesCleared) {
    GameController& game = GameController::Instance();
    game.IncrementTypeDestroyerUsed(rainbows);
    // A rainbow that cleared nothing still counts as used above, but reports no score.
    if (tilesCleared > 0) {
        BoardProgress::RainbowCleared(place, tilesCleared);
    }
}

void ChargeRainbow(const Ref<Slot>& slot, int chargeAmount, int bonusAmount, float delay) {
    if (const Ptr<PuzzleViewController> screen = GameController::Instance().GetPuzzleViewController()) {
        screen->FlyToChargeRainbow(slot, chargeAmount, bonusAmount, delay);
    }
}

void PlayRainbowSound() {
    PlayBoardSound("sound/sfx/sfx_typedestroyer_activate/sfx_typedestroyer_activate.wav", "typedestroyer_activate");
}

} // namespace velmora
