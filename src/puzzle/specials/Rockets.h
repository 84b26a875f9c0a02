#pragma once

#include "puzzle/specials/SpecialTile.h"

namespace velmora {

/// Flies to the most useful cells once the board has settled.
class SpecialTileFirework : public SpecialTile {
public:
    int targetsCount = 1;

    SpecialTileType Type() const override { return SpecialTileType::Firework; }
    bool AffectedBySpecialTile(SpecialTileType other) const override { return other == SpecialTileType::Firework; }
    bool AutoActivate() const override { return true; }
    void Apply(const Ref<Slot>& slot, BoardController& controller, const Ptr<Match>& triggeringMatch) override;
};

/// Flies to the most useful cell.
class SpecialTileRocket : public SpecialTile {
public:
    int targetsCount = 1;
    /// The blaster or bomb that a combination has loaded, which goes off at each target.
    SpecialTileType CarriedSpecialTileType = SpecialTileType::None;

    SpecialTileType Type() const override { return SpecialTileType::Rocket; }
    void Apply(const Ref<Slot>& slot, BoardController& controller, const Ptr<Match>& triggeringMatch) override;

    static SlotList GetTargetSlots(const Ref<Slot>& sourceSlot, BoardController& controller, int targetCount,
                                   const Ptr<Match>& triggeringMatch);

private:
    SlotList CarriedBlast(const Ref<Slot>& target, BoardController& controller,
                          SpecialTileActivation& activation) const;
};

/// The rocket of the Garden ruleset, which also blasts the four cells around its start.
class SpecialTileGardenRocket : public SpecialTileRocket {
public:
    void Apply(const Ref<Slot>& slot, BoardController& controller, const Ptr<Match>& triggeringMatch) override;

private:
    static void Launch(const Ref<Slot>& slot, const SlotList& targets, float removalDelay);
};

} // namespace velmora
