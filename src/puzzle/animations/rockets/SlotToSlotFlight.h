#pragma once

#include "engine/core/Math.h"
#include "puzzle/animations/BoardAnimationBasic.h"
#include "puzzle/board/Tile.h"

namespace velmora {

class CurvedFlight;

/// A piece that arcs from the slot that fired it to another. It is only a picture: the hit is its creator's.
class SlotToSlotFlight : public BoardAnimationBasic {
public:
    static constexpr const char* kFireworkPath = "puzzle/game_pieces/firework/type0_2x2_flying";
    static constexpr const char* kTrailPath = "puzzle/particles_new/pfx_prefabs/TrailTileRocket";
    static constexpr const char* kHitPath = "puzzle/particles_new/pfx_prefabs/RocketHit";
    static constexpr float BoomDuration = 0.43f;

    static void PlayLaunchSound();
    static void PlayHitSound();

protected:
    /// `secondsPerBoard` is the time for eight cells.
    void Aim(const Ref<Slot>& activatingSlot, const Ref<Slot>& destinationSlot, const Ref<CurvedFlight>& motion,
             float secondsPerBoard);
    Ptr<Tile> ActivatingTile() const;
    /// So that the piece seems to leave its cell.
    static void HideIfRemovable(const Ptr<Tile>& tile);
    /// Shows the template, flies to the destination and hides it again.
    Routine Fly(std::string piecePath);
    /// The same with a trail, sounds and a burst at the end.
    Routine FlyAsRocket(std::string piecePath);

    Ref<Slot> _activatingSlot;
    float _trailDuration = 0;

private:
    void LateUpdate() override;

    Ref<CurvedFlight> _animation;
    Vec3 _endPosition{};
    bool _facesAlongCurve = false;
};

} // namespace velmora
