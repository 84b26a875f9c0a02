#pragma once

#include "engine/scene/Component.h"
#include "puzzle/PuzzleFwd.h"

namespace velmora {

class Animator;

/// Borrows the pictures of two neighbouring tiles for a clip that is drawn towards the right. The board state that
/// makes one keeps it, and ends it with CleanUp.
class TileSwapBehaviour : public Component {
    DESCRIBED(TileSwapBehaviour, Component)

public:
    /// Gives each picture back to its own tile, wherever that now stands, and destroys the object.
    void CleanUp();

protected:
    static Ref<TileSwapBehaviour> Create(const std::string& templatePath, const Ref<Slot>& slot1,
                                         const Ref<Slot>& slot2);

private:
    struct Loan {
        Ref<Transform> contents;
        Ref<Transform> tileView;
    };

    void Configure(const Ref<Slot>& slot1, const Ref<Slot>& slot2);
    void Borrow(const Ref<Slot>& slot, const Ref<Transform>& container);

    Ref<Transform> _tile1Container;
    Ref<Transform> _tile2Container;
    std::vector<Loan> _loans;
};

NAMED_ENUM(SwapAnimState, None, Swapping, Idle, SwapBack, DoneSwapBack);

/// Shows two tiles changing places.
class TileSwapAnimationBehaviour : public TileSwapBehaviour {
    DESCRIBED(TileSwapAnimationBehaviour, TileSwapBehaviour)

public:
    static Ref<TileSwapAnimationBehaviour> Create(const Ref<Slot>& slot1, const Ref<Slot>& slot2);

    SwapAnimState State() const;
    void TriggerSwapBack();

private:
    Ref<Animator> _animator;
};

/// Shows a tile bumping into a neighbour that it may not be swapped with.
class TileSwapBlockedBehaviour : public TileSwapBehaviour {
    DESCRIBED(TileSwapBlockedBehaviour, TileSwapBehaviour)

public:
    /// Absent when either slot is.
    static Ref<TileSwapBlockedBehaviour> Create(const Ref<Slot>& slot1, const Ref<Slot>& slot2);
};

} // namespace velmora
