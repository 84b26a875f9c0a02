/*
 * Answers questions about a level's definition and completes one that has just been read.
 * FixDeserialization brings the cells into one form, and builds them from the generators when the
 * data lists none. The colour queries then combine chain locks, cannon cells and the goal that
 * belongs to the level type. Goal amounts are reached through LevelGoalMessage::Items, so an
 * absent goal, or a type that is not played, simply yields nothing.
 */
#include "messages/puzzle/PuzzleMessage.h"

#include "messages/base/Fields.h"

namespace velmora {

namespace {

constexpr float kDefaultRainbowChargeThreshold = 8;
constexpr int kArcticAdjustedMovesSchedule = 522;
constexpr int kOtherAdjustedMovesSchedule = 622;
/// The last level of each band but the open-ended one. Each band has a schedule of its own.
constexpr int kAdjustedMovesBands[] = {500, 1000, 1500, 2000, 3000, 4000};
/// Far beyond any board, and small enough that a damaged level cannot exhaust the memory.
constexpr int kMaxGeneratedSide = 256;

// Takes the pointer by reference, so a newly made object stays in the caller's member and the next
// call returns the same one.
RewardedVideoTrackingMessage& Ensure(Ptr<RewardedVideoTrackingMessage>& tracking) {
    if (!tracking) {
        tracking = New<RewardedVideoTrackingMessage>();
    }
    return *tracking;
}

} // namespace

// Missing settings and thresholds below 1 both fall back to the default of 8.
float PuzzleMessage::RainbowChargeThreshold() const {
    const int threshold = settings ? settings->rainbowChargeThreshold : 0;
    return threshold >= 1 ? static_cast<float>(threshold) : kDefaultRainbowChargeThreshold;
}

// Without a tutorial nothing is disabled.
bool PuzzleMessage::IsSpecialTileTypeAllowed(SpecialTileType specialTileType) const {
    return !tutorial || std::ranges::count(tutorial->disabledSpecialTileTypes, specialTileType) == 0;
}

int PuzzleMessage::NewPuzzleEngineAdjustedMovesPuzzleScheduleId() const {
    // lower_bound finds the first band whose last level is not below this one. Level 500 gives
    // band 0 and schedule 622, level 501 gives band 1 and 623, and level 4001 lies past the last
    // limit, giving band 6 and 628, or 528 for Arctic.
    const auto band = std::ranges::lower_bound(kAdjustedMovesBands, level) - std::begin(kAdjustedMovesBands);
    return (ruleset == Ruleset::Arctic ? kArcticAdjustedMovesSchedule : kOtherAdjustedMovesSchedule) +
           static_cast<int>(band);
}

// The map is returned by value, so adding or removing entries leaves the goal alone; the item
// objects that serve as keys are still shared with it.
RecipeAmountMap PuzzleMessage::RecipeAmounts() const {
    const auto items = goal ? goal->Items() : nullptr;
    return items ? items->data : RecipeAmountMap();
}

std::vector<Ptr<RecipeItemMessage>> PuzzleMessage::RecipeItems() const {
    std::vector<Ptr<RecipeItemMessage>> items;
    for (const auto& [item, amount] : RecipeAmounts()) {
        items.push_back(item);
    }
    return items;
}

bool PuzzleMessage::IsLockColor(TileColor color) const {
    return std::ranges::any_of(chainLocks, [color](const auto& lock) { return lock->color == color; });
}

bool PuzzleMessage::IsWrappedColor(TileColor color) const {
    return std::ranges::any_of(tileAttributes->data, [color](const auto& entry) {
        const TilePropertyMessage& tile = *entry.first->property;
        return tile.type == TilePropertyType::Wrapped && tile.wrapped && tile.wrapped->color == color;
    });
}

bool PuzzleMessage::IsChargeableCannonColor(TileColor color) const {
    // The colours are gathered on the first call and reused afterwards, so the slots must be
    // complete before anyone asks. A level without such cannons caches an empty set and is not
    // scanned again.
    if (!_cachedChargeableCannonColors) {
        _cachedChargeableCannonColors.emplace();
        for (const Ptr<SlotMessage>& slot : slots) {
            const Ptr<TilePropertyMessage>& tile = slot->tileProperty;
            if (tile && tile->type == TilePropertyType::ChargeableCannon && tile->chargeableCannon) {
                _cachedChargeableCannonColors->insert(tile->chargeableCannon->color);
            }
        }
    }
    return _cachedChargeableCannonColors->contains(color);
}

bool PuzzleMessage::IsRecipeColor(TileColor color) const {
    return NeedsColor(color, false);
}

bool PuzzleMessage::CanCreateJumbo(TileColor color) const {
    return NeedsColor(color, true);
}

// A lock or cannon of the colour is enough by itself; otherwise a coloured goal item must match.
// If the only Color3 item is a jumbo one, IsRecipeColor gives false for Color3 and CanCreateJumbo
// gives true.
bool PuzzleMessage::NeedsColor(TileColor color, bool countJumboItems) const {
    if (IsLockColor(color) || IsChargeableCannonColor(color)) {
        return true;
    }
    const auto items = goal ? goal->Items() : nullptr;
    return items && std::ranges::any_of(items->data, [&](const auto& entry) {
               const RecipeItemMessage& item = *entry.first;
               return item.tilePropertyType == TilePropertyType::Colored && item.color == color &&
                      (countJumboItems || !item.jumbo);
           });
}

RewardedVideoTrackingMessage& PuzzleMessage::PreGameVideoTracking() {
    return Ensure(preGameVideoTracking);
}

RewardedVideoTrackingMessage& PuzzleMessage::UpsellVideoTracking() {
    return Ensure(upsellVideoTracking);
}

// Dropping the objects is enough, since the two accessors above make blank ones on the next use.
void PuzzleMessage::ResetVideoTracking() {
    preGameVideoTracking = nullptr;
    upsellVideoTracking = nullptr;
}

void PuzzleMessage::ResetTransientValues() {
    level = 0;
    lteID = 0;
    teamContestID = 0;
    teamContestIndex = 0;
    teamContestFlags = 0;
    _puzzleScheduleId = 0;
    _puzzleSetId = 0;
    // Unlike the other values this goes to -1, as 0 can be a real index.
    _indexInPuzzleSet = -1;
}

void PuzzleMessage::FixDeserialization() {
    for (const Ptr<SlotMessage>& slot : slots) {
        // The cell's own tileProperty wins; the property inside tile only fills a gap. Clearing
        // tile afterwards leaves a single place to look.
        if (slot->tile && !slot->tileProperty) {
            slot->tileProperty = slot->tile->property;
        }
        slot->tile = nullptr;
    }
    // Cells listed in the data take precedence, and the generators are used only when there are
    // none.
    if (slots.empty() && !slotGenerators.empty()) {
        ExpandSlotGenerators();
    }
    if (IsCollapse(ruleset) && !tileAttributes->data.empty() && !settings->collapsePickers.empty()) {
        Log::Info("Puzzle contains tile attributes. Deleting collapse pickers");
        settings->collapsePickers.clear();
    }
}

void PuzzleMessage::ExpandSlotGenerators() {
    // Checked before the multiplication: at most 256 x 256 = 65536 cells can result. A refused
    // level keeps its empty slots.
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxGeneratedSide) {
        Log::Warning("Puzzle {0} has an impossible size: {1} x {2}", id, width, height);
        return;
    }
    const int cellCount = width * height;
    slots.resize(cellCount);
    for (const Ptr<SlotGeneratorMessage>& generator : slotGenerators) {
        for (int index : generator->positions) {
            if (index < 0 || index >= cellCount) {
                Log::Warning("Puzzle {0} generates cell {1}, which is off its board", id, index);
                continue;
            }
            // Each position gets its own copy, because the coordinates written below differ from
            // cell to cell. Where generators overlap, the later one wins.
            slots[index] = CopyOf(generator->slot);
        }
    }
    for (int index = 0; index < cellCount; ++index) {
        // Cells that no generator filled become blank slots, so the array ends up without gaps.
        if (!slots[index]) {
            slots[index] = New<SlotMessage>();
        }
        // Cells run column by column. With a height of 9, index 20 is x = 2 and y = 2.
        slots[index]->x = index / height;
        slots[index]->y = index % height;
    }
}

// The values that ResetTransientValues clears are in this table too, so they are written along
// with the level unless they are reset first.
RECORD_FIELDS(PuzzleMessage) {
    PROTO(2, goal);
    PROTO(3, resourceAmount);
    PROTO(4, minMatches);
    PROTO(5, targetScores);
    PROTO(6, tileAttributes);
    PROTO(7, slots);
    PROTO(8, conveyorBelts);
    PROTO(9, chainLocks);
    PROTO(11, splitterAttributes);
    PROTO(12, slotGenerators);
    PROTO(21, settings);
    PROTO(22, sourceID);
    PROTO(23, bad);
    PROTO(24, preGameItemIds);
    PROTO(25, inGameItemIds);
    PROTO(26, endGameUpsellItemId);
    PROTO(27, tutorial);
    PROTO(29, displayLevelType);
    PROTO(30, width);
    PROTO(31, height);
    PROTO(32, water);
    PROTO(33, underwaterTiles);
    PROTO(34, editor);
    PROTO(36, paint);
    PROTO(37, revision);
    PROTO(38, scrollTargets);
    PROTO(39, id);
    PROTO(40, level);
    PROTO(42, hardLevel);
    PROTO(43, lteID);
    PROTO(47, teamContestID);
    PROTO(48, teamContestIndex);
    PROTO(49, teamContestFlags);
    PROTO(50, savedState);
    PROTO(51, savedRecipeAmounts);
    PROTO(52, preGameVideoTracking);
    PROTO(53, upsellVideoTracking);
    PROTO(54, crashCount);
    PROTO(56, _puzzleScheduleId);
    PROTO(57, _puzzleSetId);
    PROTO(58, _indexInPuzzleSet);
    PROTO(59, ruleset);
    PROTO(60, superHardLevel);
    PROTO(62, seedPool);
}

} // namespace velmora
