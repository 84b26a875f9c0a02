#pragma once

#include "engine/core/Math.h"
#include "puzzle/animations/BoardAnimationBasic.h"

namespace velmora {

class Animator;
class Renderer;

/// The flight of one piece into the special that its group makes.
class BoardAnimationLegacyBombCreation : public BoardAnimationBasic {
    DESCRIBED(BoardAnimationLegacyBombCreation, BoardAnimationBasic)

public:
    /// How long the slots of a combination stay empty.
    static constexpr float kRefillDelay = 0.3f;

    /// One flight for each source but the origin; none while the level plays itself.
    static BoardAnimations Create(const Ref<Slot>& originSlot, const SlotList& sourceSlots, TileColor color);
    /// The same for specials. Throws std::out_of_range for one that does not combine.
    static BoardAnimations CreateCombo(const Ref<Slot>& originSlot, const SlotList& sourceSlots);

    /// For the Avalanche clip: glides for the time that the clip has left.
    void StartMerge();

private:
    static BoardAnimations CreateFlights(const Ref<Slot>& originSlot, const SlotList& sourceSlots,
                                         const Delegate<std::string(const Slot&)>& materialOf);

    void Configure(const Slot& start, const Slot& end, const std::string& materialName);
    Routine Run() override;

    Ref<Renderer> _renderer;
    Ref<Animator> _animator;
    Vec3 _startPosition{};
    Vec3 _endPosition{};
};

} // namespace velmora
