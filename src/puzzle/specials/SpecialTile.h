#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// What a special piece or a special slot does when it fires. It reaches the board by adding matches to the level.
class SpecialTile : public Object {
public:
    /// The match that an effect makes, still without slots, and the slots that it tries to hit.
    struct Blast {
        Ptr<Match> match;
        SlotList slots;
    };

    /// Set once a combination has used the special up, so that removing it does not fire it.
    bool shouldNotApply = false;
    /// Made by another special's effect, and so without a creation animation.
    bool CreatedBySpecial = false;

    /// None for a special slot.
    virtual SpecialTileType Type() const = 0;
    virtual SpecialSlotType GetSlotType() const { return SpecialSlotType::None; }
    /// Whether a special of that type sets this one off.
    virtual bool AffectedBySpecialTile(SpecialTileType /*other*/) const { return true; }
    /// True for a special that fires by itself once the board has settled, and not when it is removed.
    virtual bool AutoActivate() const { return false; }
    virtual bool TapToActivate(BoardController&) const { return true; }

    /// Fires: adds FindMatch's match to the level, with those of its slots in which something is hit. There may be no
    /// triggering match.
    virtual void Apply(const Ref<Slot>& slot, BoardController& controller, const Ptr<Match>& triggeringMatch);

    /// By the number of the type; an absent special comes first.
    int CompareTo(const Ptr<SpecialTile>& other) const;

protected:
    virtual Blast FindMatch(const Ref<Slot>& slot, BoardController& controller,
                            const Ptr<SpecialTileActivation>& activatingSpecial);
};

} // namespace velmora
