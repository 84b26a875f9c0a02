#pragma once

#include "puzzle/PuzzleFwd.h"

namespace velmora {

/// Each state is a class named BoardState and this name. From AutoActivateSpecials on they are the settle chain, in
/// its order.
NAMED_ENUM(BoardStateName, Idle, Swapping, Tapping, SpecialSwap, Matching, Removing, PostRemovalAnimations, Scattering,
           BurrowRemoving, Splitting, QuestionBox, Falling, Reshuffling, AutoActivateSpecials, BurrowReinforcing,
           AutoActivateChargeables, BoardBomb, ChargeableCannon, Spread, ColorChanger, Cannon, Tray, Spider, Repairing,
           Toggling, ConveyorBelt, RotatingBlaster);

/// One step in resolving a move. It chooses its successor itself. The states are made anew for every level.
class BoardStateBehaviour : public Object {
public:
    virtual void EnterState() {}
    /// Once a frame, while the level is being played or has been won.
    virtual void UpdateState() {}
    virtual void ExitState() {}

    BoardStateName StateName() const { return _stateName; }

protected:
    BoardController& Controller() const { return *_controller; }
    PuzzleBoard& Board() const;
    BoardLevelState& State() const;
    /// Leaves this state and enters the next before it returns; by then the machine may even be back in this one.
    void TransitionToState(BoardStateName nextState) const;
    bool IsCurrent() const;
    /// Goes to Removing when matches are pending, and else to the given state.
    void RemoveMatchesOr(BoardStateName nextState) const;
    static bool HasBlockingAnimations();

private:
    friend class FastBoardStateMachine;

    Ref<BoardController> _controller;
    BoardStateName _stateName = BoardStateName::Idle;
};

bool RegisterBoardState(BoardStateName name, Ptr<BoardStateBehaviour> (*create)());

/// Goes in the source file of a state: REGISTER_BOARD_STATE(Idle) makes the machine run a BoardStateIdle.
#define REGISTER_BOARD_STATE(Name)                                                                                     \
    [[maybe_unused]] static const bool k##Name##StateRegistered =                                                      \
        RegisterBoardState(BoardStateName::Name, [] { return Ptr<BoardStateBehaviour>(New<BoardState##Name>()); })

} // namespace velmora
