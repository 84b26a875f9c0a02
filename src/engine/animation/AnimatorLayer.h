#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPose.h"

namespace velmora {

class Animator;

/// One layer of a controller as it runs on one animator.
///
/// A step goes from stop to stop (each event, and the end of each pass), so a long one does all that many short ones
/// would. Whatever it calls may reset, switch off, destroy or step the animator, so its members are consistent before
/// each call, and it asks afterwards whether to go on.
class AnimatorLayer : public Object {
public:
    struct Entry {
        const AnimatorState* state;
        float normalizedTime = 0;
        float fade = 0;
    };

    AnimatorLayer(Animator& animator, int index);

    const AnimatorState* FindState(AnimatorId name) const;
    const AnimatorState& State() const { return *_state; }
    AnimatorStateInfo Info() const;
    bool IsBlending() const { return _timeInState < _fade; }

    /// Whether the layer only repeats a looping clip without events, or holds the end of its clip, with no behaviours,
    /// nothing asked of it and no way out that it could take now. Left unstepped, it misses nothing but its motion.
    bool Idles() const;
    /// Takes effect in the next step.
    void Request(const Entry& entry) { _request = entry; }
    void Advance(float seconds);
    /// The animator has dropped this layer.
    void Retire();

private:
    using Callback = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&, int);

    const AnimatorController::Layer& States() const { return _controller->Layers()[_index]; }
    void Run(float seconds);
    bool IsHalted() const;
    /// Answers whether it entered a state.
    bool TakeTransition(bool immediate, bool waiting);
    /// Uses up the trigger when the answer is yes.
    bool TryPass(const AnimatorTransition& transition);
    bool CouldPass(const AnimatorTransition& transition) const;
    void Enter(const Entry& entry);
    /// Takes from `seconds` the time up to the next stop, or all of it.
    void MoveOn(float& seconds);
    void FireDueEvents();
    void EndPass(bool mayBranch);
    void Finish();
    void Tell(const std::vector<Ptr<StateBehaviour>>& behaviours, Callback callback, const AnimatorStateInfo& info);

    Animator& _animator;
    Ptr<AnimatorController> _controller;
    int _index;

    const AnimatorState* _state;
    /// Absent until the state has been entered.
    Ptr<ClipPose> _pose;
    std::optional<Entry> _request;
    float _clipTime = 0;
    float _timeInState = 0;
    float _startTime = 0;
    float _fade = 0;
    size_t _nextEvent = 0;
    bool _finished = false;
    /// Counts the states entered, which shows a step that something it called has moved on.
    unsigned _entries = 0;
    bool _needsRunningAnimator = false;
    bool _retired = false;
};

} // namespace velmora
