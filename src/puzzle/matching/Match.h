#pragma once

#include "puzzle/board/AffectedProperties.h"
#include "puzzle/specials/SpecialTileActivation.h"
#include "puzzle/specials/SpecialTileDescriptor.h"

namespace velmora {

/// A group of slots that is removed together: a line, a tapped group or the area of a blast. It also describes a
/// possible move. Make one with New<Match>(); it stays valid for as long as anything holds it.
class Match : public Object {
public:
    /// In the order reached, which decides where a pattern is anchored.
    SlotSet Slots;
    int MatchID = NextID();
    /// The swap that makes the match. A tap has no second slot.
    Ref<Slot> slot1ToSwap;
    Ref<Slot> slot2ToSwap;
    Ptr<SpecialTileDescriptor> specialToCreate;
    /// What set the removal off; absent for a plain match.
    Ptr<SpecialTileActivation> activatingSpecial;
    /// A huge breakable stands here once for each matched slot beside it.
    SlotList adjacentMatchSlots;
    /// Limits what is hit in a slot. In a slot without an entry, everything is.
    OrderedMap<Ref<Slot>, AffectedProperties> affectedProperties;
    bool isSpecialSwap = false;
    /// The worth of a possible move, in the Candy family.
    int score = 0;
    std::string reference;

    static void ResetIDCounter(int startVal);

    /// Takes over all but the score and the reference, sharing the descriptor and the activation.
    void Copy(const Match& other);
    void Reset();
    /// Adds the slot with what is hit in it, unless that is nothing. Answers whether it was added.
    bool AddHit(const Ref<Slot>& slot, AffectedProperties affected);

    /// How long after the pass begins the damage shows.
    float RemovalDelay() const { return activatingSpecial ? activatingSpecial->removalDelay : 0; }
    /// Starts this match's delay from that of the special that set it off, plus a blaster's travel time.
    void SetRemovalDelay(const Ref<Slot>& origin, const Ptr<SpecialTileActivation>& specialThatActivatedThis);

    bool HasSlotsToSwap() const;
    /// Two matches are equal when they swap the same two slots.
    bool Equals(const Match& other) const;
    int32_t GetHashCode() const;

    /// The special that the match would make under the current ruleset. Never absent.
    Ptr<SpecialTileDescriptor> GetSpecialTileDescriptor(const PuzzleBoard& board) const;

private:
    static int NextID();
};

} // namespace velmora
