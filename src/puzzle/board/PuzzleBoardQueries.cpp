/*
 * Answers the board's rule questions: what it holds, whether a move or tap counts, how large each
 * connected group is, which neighbours a match damages and which colours a TypeDestroyer aims at.
 * Collapse taps and the score grid both go through GetConnectorScore, which has _matchFinder fill
 * a Match and then counts its coloured slots. The neighbour lookups append to the match they are
 * given, so its Slots must be complete beforehand.
 */
#include "puzzle/board/PuzzleBoard.h"

#include "core/extensions/ListExtensions.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/matching/Match.h"
#include "puzzle/matching/MatchFinder.h"
#include "puzzle/matching/MoveValidator.h"
#include "puzzle/slots/SlotProperty.h"
#include "puzzle/specials/SpecialTile.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "puzzle/tiles/blocks/TilePropertyPlastic.h"

namespace velmora {

namespace {

/// Lists the neighbours that the match damages, among those that `mayBeHit` lets through.
template <class Filter>
void AddAdjacentSlots(Match& match, Filter mayBeHit) {
    for (const Ref<Slot>& slot : match.Slots) {
        for (const Ref<Slot>& neighbor : slot->Neighbors) {
            if (match.Slots.contains(neighbor) || !mayBeHit(*neighbor) || !slot->AffectsAdjacentMatch(neighbor) ||
                !neighbor->AffectedByAdjacentMatch()) {
                continue;
            }
            // A HugeBreakable tile is listed once for each matched slot it touches, so two matched
            // slots beside it list it twice. Other neighbours are listed once.
            if (neighbor->HasTileWithProperty(TilePropertyType::HugeBreakable) ||
                !ContainsItem(match.adjacentMatchSlots, neighbor)) {
                match.adjacentMatchSlots.push_back(neighbor);
            }
        }
    }
}

bool HoldsSpreadable(const Slot& slot) {
    return slot.HasTileWithProperty(TilePropertyType::Spreadable) ||
           slot.HasTileWithProperty(TilePropertyType::SpreadablePlus) ||
           slot.HasTileWithProperty(TilePropertyType::SpreadableSpawner);
}

bool GoalNeedsColor(TileColor color) {
    const Ptr<Goal> goal = LevelGame().GetGoal();
    return goal &&
           std::ranges::any_of(goal->RemainingItems(), [color](const auto& item) { return item->color == color; });
}

} // namespace

// Counts the visible slots only, unlike GetRecipeItemCount, which walks AllSlots.
int PuzzleBoard::GetPropertyTypeCount(TilePropertyType type) const {
    return static_cast<int>(std::ranges::count_if(
        *_visibleSlots, [type](const Ref<Slot>& slot) { return slot->HasTileWithProperty(type); }));
}

int PuzzleBoard::GetRecipeItemCount(const Ptr<RecipeItemMessage>& item) const {
    int count = 0;
    for (const Ref<Slot>& slot : AllSlots()) {
        for (const auto& [type, property] : slot->Properties()) {
            count += MessagesEqual(property->RecipeItem(), item) ? 1 : 0;
        }
        if (slot->HasTile() && MessagesEqual(slot->GetTile()->RecipeItem(), item)) {
            const auto plastic = slot->TileProperty<TilePropertyPlastic>();
            // Plastic that collects fragments stands for as many items as it has hit points, so 3
            // left add 3. Another matching tile adds 1, on top of what the slot's properties
            // added.
            count += plastic && plastic->CollectFragments() ? plastic->Hitpoints() : 1;
        }
    }
    return count;
}

bool PuzzleBoard::IsValidMove(const SlotList& slots) const {
    // Absent entries pass this test and are left for MoveValidator to judge.
    const auto isOutOfSight = [this](const Ref<Slot>& slot) { return slot && !RowIsInteractable(slot->Y); };
    return std::ranges::none_of(slots, isOutOfSight) && MoveValidator::IsValidMove(slots);
}

bool PuzzleBoard::IsValidTap(const Ref<Slot>& slot, bool confirmingTap) {
    if (!slot) {
        return false;
    }
    if (PuzzleConfig::IsCollapse()) {
        // A score of 1 is enough only with SingleTapCollapse. Here confirmingTap plays no part.
        return GetConnectorScore(slot) >= (PuzzleConfig::SingleTapCollapse() ? 1 : 2);
    }
    const auto special = slot->TileProperty<TilePropertySpecial>();
    if (!special || !confirmingTap || !PuzzleConfig::IsCandy()) {
        return false;
    }
    if (PuzzleConfig::IsArctic()) {
        return slot->TileCanBeUpdatedAfterMatch(New<Match>());
    }
    return special->specialTile->Type() != SpecialTileType::TypeDestroyer;
}

int PuzzleBoard::GetConnectorScore(const Ref<Slot>& slot) {
    return GetConnectorScore(slot, New<Match>());
}

int PuzzleBoard::GetConnectorScore(const Ref<Slot>& slot, const Ptr<Match>& match) {
    // This test comes before the one for specials, so a trapped or chained special scores 0.
    // Neither early return touches the match.
    if (!slot->HasTile() || slot->HasProperty(SlotPropertyType::Trapped) ||
        slot->HasProperty(SlotPropertyType::Chain)) {
        return 0;
    }
    if (slot->HasTileWithProperty(TilePropertyType::Special)) {
        return kSpecialConnectorScore;
    }
    _matchFinder->FindMatchForSlot(slot, match);
    return GetRegularSlotCount(match);
}

std::vector<std::vector<int>> PuzzleBoard::GetConnectorScores() {
    std::vector scores(_width, std::vector(_height, 0));
    const auto group = New<Match>();
    for (const Ref<Slot>& slot : AllSlots()) {
        int& score = scores[slot->X][slot->Y];
        // An earlier member of the group has already filled this in, so five connected coloured
        // slots need one search, not five.
        if (score != 0) {
            continue;
        }
        score = GetConnectorScore(slot, group);
        // A special scores without a search, so the group still holds an earlier slot's match.
        // Going on would write the special's score over those slots.
        if (score == 0 || !CanShowSymbol(slot)) {
            continue;
        }
        for (const Ref<Slot>& member : group->Slots) {
            if (CanShowSymbol(member)) {
                scores[member->X][member->Y] = score;
            }
        }
    }
    return scores;
}

int PuzzleBoard::GetRegularSlotCount(const Ptr<Match>& match) {
    return static_cast<int>(std::ranges::count_if(match->Slots, &CanShowSymbol));
}

bool PuzzleBoard::CanShowSymbol(const Ref<Slot>& slot) {
    return slot->HasTileWithProperty(TilePropertyType::Colored) && !slot->HasProperty(SlotPropertyType::Trapped);
}

void PuzzleBoard::AddAdjacentTilesToMatch(const Ptr<Match>& match) const {
    AddAdjacentSlots(*match, [](const Slot&) { return true; });
}

void PuzzleBoard::AddAdjacentTilesToBlast(const Ptr<Match>& match) const {
    if (PuzzleConfig::IsMocha() || PuzzleConfig::IsCandy()) {
        AddAdjacentSlots(*match, &HoldsSpreadable);
        return;
    }
    const Ptr<SpecialTileActivation>& special = match->activatingSpecial;
    // A Collapse match without a special, or one set off by a TypeDestroyer, damages its
    // neighbours; other specials add none here.
    if (PuzzleConfig::IsCollapse() && (!special || special->specialTileType == SpecialTileType::TypeDestroyer)) {
        AddAdjacentTilesToMatch(match);
    }
}

std::vector<TileColor> PuzzleBoard::GetTypeDestroyerTargetColors(const std::set<TileColor>& excludedColors) const {
    OrderedMap<TileColor, int> counts;
    int highestCount = 0;
    for (const Ref<Slot>& slot : SlotsWithTile()) {
        const TileColor color = slot->GetTile()->GetColor();
        if (!excludedColors.contains(color) &&
            slot->PropertiesAffectedBySpecialTileType(SpecialTileType::TypeDestroyer).tileProperty) {
            highestCount = std::max(highestCount, ++counts[color]);
        }
    }
    std::vector<TileColor> best;
    std::vector<TileColor> preferred;
    // Only colours tied for the highest count stay in the running; goals, chain locks and cannons
    // then decide among them. With red 7, blue 7 and green 4, and a goal for blue and green, the
    // answer is blue alone. If no tile qualified, the result is empty.
    for (const auto& [color, count] : counts) {
        if (count != highestCount) {
            continue;
        }
        best.push_back(color);
        if (GoalNeedsColor(color) || ColorToChainLocksMap.contains(color) ||
            ColorToChargeableCannonMap.contains(color)) {
            preferred.push_back(color);
        }
    }
    return preferred.empty() ? best : preferred;
}

} // namespace velmora
