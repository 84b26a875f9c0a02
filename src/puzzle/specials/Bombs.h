#pragma once

#include "puzzle/specials/SpecialTile.h"

namespace velmora {

/// Clears the area around it.
class SpecialTileBomb : public SpecialTile {
public:
    SpecialTileType Type() const override { return SpecialTileType::Bomb; }
    void Apply(const Ref<Slot>& slot, BoardController& controller, const Ptr<Match>& triggeringMatch) override;

    /// Sets off the Arctic bombs in those slots as one blast, which hits each cell once. A double blast comes again
    /// two seconds later, from the second tile.
    static void ApplyNonOverlappingArcticBlast(const SlotList& slots, bool doubleBlast, const Ptr<Tile>& triggeringTile,
                                               const Ptr<Tile>& doubleBlastTriggeringTile);
};

/// Clears a square, in some rulesets twice.
class SpecialTileSquareBomb : public SpecialTile {
public:
    int stage = 0;
    bool superBomb = false;

    SpecialTileType Type() const override { return SpecialTileType::SquareBomb; }
    bool AutoActivate() const override { return stage > 0; }

private:
    Blast FindMatch(const Ref<Slot>& slot, BoardController& controller,
                    const Ptr<SpecialTileActivation>& activatingSpecial) override;
};

/// A bomb whose type gives its size.
class SpecialTileMultiSizeBomb : public SpecialTile {
public:
    explicit SpecialTileMultiSizeBomb(SpecialTileType type) : _type(type) {}

    SpecialTileType Type() const override { return _type; }
    bool AffectedBySpecialTile(SpecialTileType other) const override;
    void Apply(const Ref<Slot>& slot, BoardController& controller, const Ptr<Match>& triggeringMatch) override;

private:
    int ChargeAmount() const;

    SpecialTileType _type;
};

} // namespace velmora
