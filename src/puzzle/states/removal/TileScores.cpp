/*
 * Keeps the counts that pieces carry and shows texts when needed tiles go. For the texts, matched
 * tiles are sorted by colour or type and then by removal delay, and one text is raised for each
 * group. The other two entry points change counts from the match list: unmatched pieces fall back
 * to 1, and pieces beside plain matches rise. If both run on the same matches, their order
 * matters, as a reset after a boost would wipe the boost out.
 */
#include "puzzle/states/removal/TileScores.h"

#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelGoals.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "puzzle/tiles/blocks/TilePropertyBreakable.h"
#include "puzzle/tiles/blocks/TilePropertyHugeBreakable.h"
#include "puzzle/tiles/blocks/TilePropertyRepairingBreakable.h"
#include "puzzle/tiles/spreading/TilePropertySpreadablePlus.h"

namespace velmora {

namespace {

constexpr int kJumboBoost = 2;

/// The slots of each kind, by the delay after which they are seen to go.
template <class Kind>
using ScoreGroups = OrderedMap<Kind, OrderedMap<float, SlotSet>>;

/// None for a kind that carries no count.
std::optional<int> CarriedCount(const Tile& tile) {
    if (const auto colored = tile.PropertyForType<TilePropertyColored>()) {
        return colored->Count();
    }
    const auto special = tile.PropertyForType<TilePropertySpecial>();
    return special ? std::optional(special->Count()) : std::nullopt;
}

bool IsPieceNeeded(const Tile& tile) {
    const GameController& game = GameController::Instance();
    return game.Goals().IsRecipeType(tile.RecipeItem()) || game.Puzzle()->IsLockColor(tile.GetColor()) ||
           game.Puzzle()->IsChargeableCannonColor(tile.GetColor());
}

// Needs a slot with a tile. The counters are read before the hit lands, so 1 left means gone: a
// Breakable with count 2 gives false and with count 1 gives true. Types not named here count as
// going at the first hit.
bool NextHitRemovesTile(const Slot& slot) {
    const Ptr<Tile> tile = slot.GetTile();
    switch (tile->Type()) {
    case TilePropertyType::Plastic: return tile->Property()->Hitpoints() <= 1;
    case TilePropertyType::Breakable: return tile->PropertyForType<TilePropertyBreakable>()->Count() <= 1;
    case TilePropertyType::DropIngredient: return slot.HasProperty(SlotPropertyType::DropTarget);
    case TilePropertyType::HugeBreakable: return tile->PropertyForType<TilePropertyHugeBreakable>()->Count() <= 1;
    case TilePropertyType::RepairingBreakable:
        return !tile->PropertyForType<TilePropertyRepairingBreakable>()->IsUndamaged();
    case TilePropertyType::SpreadablePlus: return tile->PropertyForType<TilePropertySpreadablePlus>()->Layers() <= 1;
    case TilePropertyType::Chargeable: return GameController::Instance().State().chargeablesCleared;
    case TilePropertyType::Splitter:
    case TilePropertyType::MulticolorBreakable: return tile->CanBeRemoved();
    default: return true;
    }
}

struct FloatingScores {
    ScoreGroups<TileColor> byColor;
    ScoreGroups<TilePropertyType> byType;

    void Add(const MatchesBySlot& matchesBySlot) {
        for (const auto& [slot, matches] : matchesBySlot) {
            if (slot->HasTile() && !slot->IsTrapped()) {
                // A slot hit by two matches is added once for each. The groups are sets, so equal
                // delays show it once, while different delays put it in two groups.
                for (const Ptr<Match>& match : matches) {
                    Add(slot, *match);
                }
            }
        }
    }

    void Add(const Ref<Slot>& slot, const Match& match) {
        const Ptr<Tile> tile = slot->GetTile();
        // A match can be tied to one tile property of a slot. If the tile there now has another,
        // the match earns no text for it.
        const auto limit = match.affectedProperties.find(slot);
        if (limit != match.affectedProperties.end() && limit->second.tileProperty != tile->Property()) {
            return;
        }
        // A tile that carries a count is settled here, even at 0 or when it is not needed, and
        // does not fall through to the type groups.
        if (const std::optional<int> count = CarriedCount(*tile)) {
            if (*count > 0 && IsPieceNeeded(*tile)) {
                byColor[tile->GetColor()][match.RemovalDelay()].insert(slot);
            }
        } else if (tile->RecipeItem() && GameController::Instance().Goals().IsRecipeType(tile->RecipeItem()) &&
                   NextHitRemovesTile(*slot)) {
            byType[tile->Type()][match.RemovalDelay()].insert(slot);
        }
    }
};

// A count of 0 is left at 0. From 3, a plain piece goes to 4 and a jumbo piece to 5; a special
// gains 1, and in Garden alone.
void BoostTileIn(const Slot& slot) {
    if (const auto colored = slot.TileProperty<TilePropertyColored>(); colored && colored->Count() > 0) {
        colored->SetCount(colored->Count() + (colored->Jumbo() ? kJumboBoost : 1));
    }
    if (const auto special = slot.TileProperty<TilePropertySpecial>();
        special && special->Count() > 0 && PuzzleConfig::IsGarden()) {
        special->SetCount(special->Count() + 1);
    }
}

} // namespace

void ShowFloatingMatchScoreText(const MatchesBySlot& nonRocketMatches, const MatchesBySlot& rocketMatches) {
    if (!PuzzleConfig::IsCandy()) {
        return;
    }
    FloatingScores scores;
    scores.Add(nonRocketMatches);
    scores.Add(rocketMatches);
    for (const auto& [color, groups] : scores.byColor) {
        for (const auto& [delay, slots] : groups) {
            GameController::Instance().AddFloatingMatchScoreTextForColored(slots, delay);
        }
    }
    for (const auto& [type, groups] : scores.byType) {
        for (const auto& [delay, slots] : groups) {
            GameController::Instance().AddFloatingMatchScoreTextForType(slots, delay, type);
        }
    }
}

void ClearTileScores(const MatchList& currentMatches, const PuzzleBoard& board) {
    if (!PuzzleConfig::IsCandy()) {
        return;
    }
    for (const Ref<Slot>& slot : board.AllSlots()) {
        const auto colored = slot->TileProperty<TilePropertyColored>();
        // Jumbo pieces keep their count even when unmatched, and a piece with count 0 is not
        // lifted to 1.
        if (colored && colored->Count() > 0 && !colored->Jumbo() &&
            std::ranges::none_of(currentMatches,
                                 [&](const Ptr<Match>& match) { return match->Slots.contains(slot); })) {
            colored->SetCount(1);
        }
    }
}

void BoostAdjacentSlots(const MatchList& currentMatches) {
    if (!PuzzleConfig::IsCandy() || PuzzleConfig::IsArctic()) {
        return;
    }
    // The hit slots of all matches are gathered before the first boost, since a neighbour of one
    // match may belong to another. The set also gives a plain piece between two matches a single
    // raise, from 3 to 4 and not to 5.
    SlotSet beside;
    SlotSet hit;
    for (const Ptr<Match>& match : currentMatches) {
        hit.insert(match->Slots.begin(), match->Slots.end());
        hit.insert(match->adjacentMatchSlots.begin(), match->adjacentMatchSlots.end());
        // Matches set off by a special mark their slots as hit but boost no neighbours.
        if (!match->activatingSpecial) {
            for (const Ref<Slot>& slot : match->Slots) {
                beside.insert(slot->Neighbors.begin(), slot->Neighbors.end());
            }
        }
    }
    for (const Ref<Slot>& slot : beside) {
        if (!hit.contains(slot) && !slot->IsTrapped()) {
            BoostTileIn(*slot);
        }
    }
}

} // namespace velmora
