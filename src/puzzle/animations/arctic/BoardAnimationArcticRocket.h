#pragma once

#include "core/maths/IntVector2.h"
#include "puzzle/animations/BoardAnimationBasic.h"
#include "puzzle/animations/motion/FlightCurve.h"

namespace velmora {

class Animator;

/// The flight of an Arctic rocket, and its hit. ArcticRocketManager may change its target until it starts to land.
class BoardAnimationArcticRocket : public BoardAnimationBasic {
    DESCRIBED(BoardAnimationArcticRocket, BoardAnimationBasic)

public:
    /// A hidden rocket is not seen until it leaves, since another shows the launch.
    enum class LaunchType { Normal, NoBurst, Hidden };

    Ref<Slot> ActivatingSlot;
    /// Absent while a new one is being chosen.
    Ref<Slot> TargetSlot;
    int TargetPriority = 0;
    SpecialTileType CarriedSpecialTileType = SpecialTileType::None;
    bool CanUpdateTarget = true;
    /// Set once, early in the flight, to ask whether a better target has appeared.
    bool RetargetingRequested = false;

    /// The swap direction is zero unless a combination launches it.
    static Ref<BoardAnimationArcticRocket> Create(const Ref<Slot>& activatingSlot, const Ref<Slot>& destinationSlot,
                                                  int targetPriority, LaunchType launchType,
                                                  SpecialTileType carriedSpecialTileType, IntVector2 swapDirection,
                                                  bool reverseSwap);

    /// In place of a random start.
    void PreSetCurrentDirection(Vec3 direction);
    /// Followed by one of the next two.
    void InvalidateCurrentTarget();
    void SetNewTarget(const Ref<Slot>& newTargetSlot, int newTargetPriority);
    void RestoreOldTarget();

private:
    static Vec3 GenerateRandomPerpendicularDirection(Vec3 start, Vec3 end, float randomAngleMax);

    void DressForCombo(IntVector2 swapDirection, bool reverseSwap);
    void SetVisible(bool visible);
    Routine Run() override;
    Routine AnimateFlying();
    void PrepareFlightCurve();
    void Impact();
    void LaunchRocket() { _rocketLaunched = true; }

    Ref<Animator> _animator;
    Ref<GameObject> _bombObject;
    Ref<GameObject> _columnBlasterObject;
    Ref<GameObject> _rowBlasterObject;

    Ptr<Tile> _activatingTile;
    Ref<Slot> _oldTargetSlot;
    int _oldTargetPriority = 0;
    LaunchType _launchType = LaunchType::Normal;
    bool _rocketLaunched = false;
    bool _skipRandomDirection = false;
    Vec3 _endPosition{};
    Vec3 _currentDirection{};
    /// None before the flight.
    std::optional<FlightCurve> _flightCurve;
    float _distanceTraveled = 0;
};

} // namespace velmora
