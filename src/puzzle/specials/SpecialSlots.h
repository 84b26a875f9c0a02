#pragma once

#include "puzzle/specials/SpecialTile.h"

namespace velmora {

/// The effect of a power-up that lies on a cell. It fires once, when the tile on it is removed.
class SpecialSlot : public SpecialTile {
public:
    /// Absent for a type that has no effect.
    static Ptr<SpecialSlot> Create(SpecialSlotType type);

    explicit SpecialSlot(SpecialSlotType type) : _slotType(type) {}

    SpecialTileType Type() const override { return SpecialTileType::None; }
    SpecialSlotType GetSlotType() const override { return _slotType; }

protected:
    Ptr<Match> NewSlotMatch(const Ref<Slot>& origin, TileColor color = TileColor::None) const;

private:
    SpecialSlotType _slotType;
};

/// Clears its row, its column or, as a cross, both.
class SpecialSlotBlaster : public SpecialSlot {
public:
    using SpecialSlot::SpecialSlot;

private:
    Blast FindMatch(const Ref<Slot>& slot, BoardController& controller,
                    const Ptr<SpecialTileActivation>& activatingSpecial) override;
    /// A line is turned when the slot that set it off has just cleared that very line.
    SpecialSlotType FiringType(const Slot& slot, const Ptr<SpecialTileActivation>& activator) const;
};

/// Clears the diamond around it.
class SpecialSlotBomb : public SpecialSlot {
public:
    SpecialSlotBomb() : SpecialSlot(SpecialSlotType::Bomb) {}

private:
    Blast FindMatch(const Ref<Slot>& slot, BoardController& controller,
                    const Ptr<SpecialTileActivation>& activatingSpecial) override;
};

/// Gives one more goal item to every piece of one colour.
class SpecialSlotPlus : public SpecialSlot {
public:
    SpecialSlotPlus() : SpecialSlot(SpecialSlotType::Plus) {}

    static SlotList SelectSlots(const PuzzleBoard& board, const Ref<Slot>& slot);
    void Apply(const Ref<Slot>& slot, BoardController& controller, const Ptr<Match>& triggeringMatch) override;
};

/// Clears every piece of one colour.
class SpecialSlotRainbow : public SpecialSlot {
public:
    SpecialSlotRainbow() : SpecialSlot(SpecialSlotType::Rainbow) {}

    static SlotList SelectSlots(const PuzzleBoard& board, const Ref<Slot>& slot);
    void Apply(const Ref<Slot>& slot, BoardController& controller, const Ptr<Match>& triggeringMatch) override;
};

/// Sends a rocket to the most useful cell.
class SpecialSlotRocket : public SpecialSlot {
public:
    SpecialSlotRocket() : SpecialSlot(SpecialSlotType::Rocket) {}

    void Apply(const Ref<Slot>& slot, BoardController& controller, const Ptr<Match>& triggeringMatch) override;
};

} // namespace velmora
