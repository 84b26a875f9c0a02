/*
 * Gathers the slots that are cleared together, with the hits and swap that belong to them, and
 * works out which special tile the match creates. GetSpecialTileDescriptor fills one descriptor in
 * stages: wrapped pieces first, then the first pattern that fits, then the count and colour that
 * the ruleset adds. Those last steps read the special types that the pattern wrote, so the order
 * matters. Equality and hash look at the two swapped slots alone.
 */
#include "puzzle/matching/Match.h"

#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/animations/blasters/BoardAnimationBlaster.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/MatchPattern.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "puzzle/tiles/TilePropertySpecial.h"

namespace velmora {

namespace {

constexpr size_t kPlainMatchSize = 3;
constexpr int kMaxJumboCount = 20;

Global<int> idCounter;

/// What the free pieces of a match's first colour add up to.
struct Tally {
    TileColor color = TileColor::None;
    int count = 0;
    bool hasJumbo = false;
};

Tally TallyPieces(const Match& match, bool countSpecials) {
    std::optional<Tally> tally;
    for (const Ref<Slot>& slot : match.Slots) {
        const auto colored = slot->TileProperty<TilePropertyColored>();
        const auto special = countSpecials ? slot->TileProperty<TilePropertySpecial>() : nullptr;
        // Trapped pieces are passed over, so they neither choose the colour nor add to the count.
        if (slot->IsTrapped() || (!colored && !special)) {
            continue;
        }
        const TileColor color = slot->GetTile()->GetColor();
        if (!tally) {
            tally = Tally{color};
        }
        if (color == tally->color) {
            // A negative count adds nothing: 2, 3 and -1 of the same colour make 5.
            tally->count += std::max(colored ? colored->Count() : special->Count(), 0);
            tally->hasJumbo |= colored && colored->Jumbo();
        }
    }
    return tally.value_or(Tally());
}

void DescribeWrapped(const Match& match, SpecialTileDescriptor& descriptor) {
    std::optional<TileColor> color;
    for (const Ref<Slot>& slot : match.Slots) {
        const Ptr<Tile> tile = slot->GetTile();
        if (!tile) {
            continue;
        }
        // One other kind of tile, or a second colour, rules the whole match out. Nothing has been
        // written yet, so the descriptor is left as it was.
        if (tile->Type() != TilePropertyType::Wrapped || (color && color != tile->GetColor())) {
            return;
        }
        color = tile->GetColor();
    }
    if (color) {
        descriptor.wrapped = true;
        descriptor.color = *color;
        descriptor.clearScore = true;
        descriptor.sourceSlots = match.Slots.values_container();
        descriptor.slot = match.Slots.back();
    }
}

bool DescribeFirstFittingPattern(const Match& match, const PuzzleBoard& board, SpecialTileDescriptor& descriptor) {
    // The first pattern that fits wins, so the order of the list is the order of preference.
    for (const MatchPattern& pattern : MatchPattern::MatchPatterns(PuzzleConfig::GetRuleset())) {
        if (const Ref<Slot> anchor = pattern.CreateForMatch(match, board)) {
            descriptor.slot = anchor;
            descriptor.specialTileType = pattern.type;
            descriptor.specialSlotType = pattern.slotType;
            return true;
        }
    }
    return false;
}

void DescribeCandyJumbo(const Match& match, const PuzzleMessage& level, SpecialTileDescriptor& descriptor) {
    const Tally tally = TallyPieces(match, false);
    if (descriptor.specialSlotType != SpecialSlotType::Rocket || tally.color == TileColor::None ||
        !level.CanCreateJumbo(tally.color)) {
        return;
    }
    descriptor.jumbo = true;
    descriptor.color = tally.color;
    // For a colour in the recipe the count is kept from 1 to 20, so 0 becomes 1 and 25 becomes 20.
    // A jumbo of any other colour has count 0.
    descriptor.count = level.IsRecipeColor(tally.color) ? std::clamp(tally.count, 1, kMaxJumboCount) : 0;
    descriptor.clearScore = !tally.hasJumbo;
}

void DescribeGardenCount(const Match& match, const PuzzleMessage& level, SpecialTileDescriptor& descriptor) {
    const Tally tally = TallyPieces(match, true);
    descriptor.color = tally.color;
    // Specials were tallied along with the pieces, so their counts carry over into the new one.
    descriptor.count = level.CanCreateJumbo(tally.color) ? tally.count : 0;
    descriptor.clearScore = descriptor.specialTileType != SpecialTileType::Rocket &&
                            descriptor.specialTileType != SpecialTileType::TypeDestroyer;
}

bool HasRepaintedTile(const Match& match) {
    return std::ranges::any_of(
        match.Slots, [](const Ref<Slot>& slot) { return slot->HasTile() && slot->GetTile()->SpecialMatchDisabled; });
}

} // namespace

int Match::NextID() {
    // The value before the step is returned: after a reset to 5 the next ids are 5 and 6.
    return (*idCounter)++;
}

void Match::ResetIDCounter(int startVal) {
    *idCounter = startVal;
}

// The id is copied too, so both matches then share it. Reset also relies on this list, so a field
// left out here would survive a reset.
void Match::Copy(const Match& other) {
    Slots = other.Slots;
    MatchID = other.MatchID;
    slot1ToSwap = other.slot1ToSwap;
    slot2ToSwap = other.slot2ToSwap;
    specialToCreate = other.specialToCreate;
    activatingSpecial = other.activatingSpecial;
    adjacentMatchSlots = other.adjacentMatchSlots;
    affectedProperties = other.affectedProperties;
    isSpecialSwap = other.isSpecialSwap;
}

void Match::Reset() {
    Copy(Match());
}

bool Match::AddHit(const Ref<Slot>& slot, AffectedProperties affected) {
    if (affected.Empty()) {
        return false;
    }
    Slots.insert(slot);
    // A second hit on the same slot replaces the properties noted for the first.
    affectedProperties[slot] = std::move(affected);
    return true;
}

void Match::SetRemovalDelay(const Ref<Slot>& origin, const Ptr<SpecialTileActivation>& specialThatActivatedThis) {
    if (!specialThatActivatedThis || !activatingSpecial) {
        return;
    }
    float delay = specialThatActivatedThis->removalDelay;
    // A blaster reaches its slots one after another, so a slot 3 away waits three distance delays
    // more than the base delay.
    if (specialThatActivatedThis->origin && specialThatActivatedThis->ActivatedByBlaster()) {
        delay += origin->Distance(specialThatActivatedThis->origin) * BoardAnimationBlaster::animationDistanceDelay;
    }
    activatingSpecial->removalDelay = delay;
}

bool Match::HasSlotsToSwap() const {
    // In Collapse one slot is enough.
    return slot1ToSwap && (slot2ToSwap || PuzzleConfig::IsCollapse());
}

bool Match::Equals(const Match& other) const {
    return (slot1ToSwap == other.slot1ToSwap && slot2ToSwap == other.slot2ToSwap) ||
           (slot1ToSwap == other.slot2ToSwap && slot2ToSwap == other.slot1ToSwap);
}

int32_t Match::GetHashCode() const {
    if (!slot1ToSwap || !slot2ToSwap) {
        return 0;
    }
    // Sorting the positions gives a swap the same hash in both directions, as Equals demands. The
    // list form of minmax returns copies, so nothing refers to the temporary positions.
    const auto [a, b] = std::minmax({slot1ToSwap->Position(), slot2ToSwap->Position()});
    return MixHash(MixHash(MixHash(a.x, a.y), b.x), b.y);
}

Ptr<SpecialTileDescriptor> Match::GetSpecialTileDescriptor(const PuzzleBoard& board) const {
    const auto descriptor = New<SpecialTileDescriptor>();
    const bool isCandyFamily = PuzzleConfig::IsCandy();
    if (isCandyFamily && !PuzzleConfig::IsArctic() && Slots.size() >= kPlainMatchSize) {
        DescribeWrapped(*this, *descriptor);
    }
    // Three slots can at most give a wrapped result; patterns need four or more. Outside the Candy
    // family a single repainted tile also rules them out. The descriptor returned is never null,
    // just blank when nothing is to be created.
    if (Slots.size() <= kPlainMatchSize || (!isCandyFamily && HasRepaintedTile(*this))) {
        return descriptor;
    }
    if (!DescribeFirstFittingPattern(*this, board, *descriptor) || !isCandyFamily) {
        return descriptor;
    }
    descriptor->sourceSlots = Slots.values_container();
    if (PuzzleConfig::IsGarden()) {
        DescribeGardenCount(*this, *board.Puzzle(), *descriptor);
    } else if (!PuzzleConfig::IsArctic()) {
        DescribeCandyJumbo(*this, *board.Puzzle(), *descriptor);
    }
    return descriptor;
}

} // namespace velmora
