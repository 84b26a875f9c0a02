#pragma once

#include "core/maths/IntVector2.h"
#include "puzzle/swaps/ISpecialSwap.h"

namespace velmora {

/// The two cells of a swap, by the part that their tiles play in a combination.
struct SwappedPair {
    Ref<Slot> main;
    Ref<Slot> other;

    /// The main cell is the one with a special of that type; of two such, the swap's start.
    static SwappedPair Find(const BoardLevelState& state, SpecialTileType mainType);
    /// Exchanges the tiles unless the main one stands on the swap's end, and answers whether it did.
    bool MoveMainToEnd(const BoardLevelState& state);
    /// From the other cell to the main one, with Y pointing up.
    IntVector2 Direction() const;
};

/// What the combinations share. The origin of one is the swap's end, `slot2Swapped`, unless it says otherwise.
class SpecialSwapBase : public ISpecialSwap {
public:
    explicit SpecialSwapBase(SpecialSwapType type) : _type(type) {}

    SpecialSwapType Type() const override { return _type; }

protected:
    static constexpr const char* kSmallBurst = "puzzle/particles/particle_prefabs/BlasterBurst_Level1";
    static constexpr const char* kLargeBurst = "puzzle/particles/particle_prefabs/BlasterBurst_Level3";

    /// A match without slots, whose activation names this combination.
    Ptr<Match> NewSwapMatch() const;
    /// The same with both swapped slots.
    Ptr<Match> NewPairMatch(const BoardLevelState& state) const;
    /// Adds the slot if this combination hits something in it, and answers whether it does.
    bool AddHit(Match& match, const Ref<Slot>& slot) const;
    void AddHits(Match& match, const SlotList& slots) const;
    /// For a combination that turns tiles into specials: its own special goes too, and each obstacle takes one hit.
    void FinishConversion(Match& match, const Ref<Slot>& specialSlot, BoardLevelState& state) const;

    /// Answers what the slot's tile becomes: that type, or None when it is out of reach. The match's hit is made to
    /// hold for the new special too, which would otherwise be spared as a tile that arrived later.
    static SpecialTileType PlanConversion(const Ptr<Match>& match, const Ref<Slot>& slot, SpecialTileType type);
    /// Leaves a staged bomb with no blast of its own to come.
    static void SpendStages(const Ref<Slot>& slot);
    static void HideSwappedSpecials(const BoardLevelState& state);
    /// A row or column blaster becomes either, at random; any other type stays.
    static SpecialTileType TurnAtRandom(SpecialTileType type);

private:
    SpecialSwapType _type;
};

/// Collects the cells of blaster beams, and shows each beam. The beams do not hold the board.
class Sweeps {
public:
    explicit Sweeps(BoardController& controller) : _controller(controller) {}

    SlotList slots;

    /// Each covers the lines within `reach` of the cell that have not been swept yet.
    void Rows(const Slot& through, int reach);
    void Columns(const Slot& through, int reach);
    void Diagonals(const Slot& through);

private:
    BoardController& _controller;
    std::set<int> _rows;
    std::set<int> _columns;
};

} // namespace velmora
