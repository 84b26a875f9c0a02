#pragma once

#include "core/collections/HubPart.h"
#include "engine/core/NamedEnum.h"
#include "engine/core/Ptr.h"
#include "engine/scene/Routine.h"

namespace velmora {

class GameController;

/// The course of a level. The names are those of the game-flow animator's states and triggers.
NAMED_ENUM(GameFlowState, Paused, Playing, Won, Lost, Upsell, EarlyExit);

/// The running level's course through the game-flow animator: starting, pausing, continuing, losing, leaving early and
/// going home, and the state that the level is in.
class GameFlow : public HubPart<GameController> {
public:
    explicit GameFlow(GameController& level) : HubPart(level) {}

    /// The running level's course, which reaching needs this header alone; throws when there is no game scene.
    static GameFlow& OfLevel();

    GameFlowState FlowState() const;
    bool IsPlaying() const { return FlowState() == GameFlowState::Playing; }
    bool IsPaused() const { return FlowState() == GameFlowState::Paused; }
    bool IsWon() const { return FlowState() == GameFlowState::Won; }
    bool IsWonOrLost() const { return IsWon() || FlowState() == GameFlowState::Lost; }
    bool IsInTransition() const;

    /// Takes effect in the next step of the game flow, if the current state leads there.
    void TransitionToState(GameFlowState state);
    void StartGame();
    void JumpToEntryState();
    void SetPaused(bool paused);
    void ContinuePlaying();
    void LoseLevel();
    void ShowEarlyExit(bool showUpsell);
    /// Goes home once the level is won or lost.
    void TransitionToHome();

private:
    /// A trigger stays set until it is used, and a stale one would move the flow much later.
    void CancelPendingTransition();
    Routine TransitionToHomeWhenReady();
};

} // namespace velmora
