/*
 * Steps one layer of an animator through its states, posing the object, firing clip events and
 * choosing the next state. Advance hands its time to Run, which cycles through entering a state,
 * trying transitions, moving to the next stop, firing events and closing the pass until the time
 * is used up. Handlers and behaviours can call back into the animator, so _entries and IsHalted
 * tell a step whether it may go on.
 */
#include "engine/animation/AnimatorLayer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace velmora {

namespace {

/// Frames that should add up to a moment of a clip may fall short of it by rounding.
constexpr float kTimeTolerance = 1e-5f;
constexpr int kMostStatesInAnInstant = 64;

} // namespace

AnimatorLayer::AnimatorLayer(Animator& animator, int index)
    : _animator(animator), _controller(animator.Controller()), _index(index), _state(&States().front()) {}

const AnimatorState* AnimatorLayer::FindState(AnimatorId name) const {
    const auto found = std::ranges::find(States(), name.hash, &AnimatorState::nameHash);
    return found == States().end() ? nullptr : &*found;
}

AnimatorStateInfo AnimatorLayer::Info() const {
    const AnimationClip& clip = _state->clip;
    float passes = _finished ? 1 : 0;
    if (clip.length > 0) {
        // For a 2 s clip entered at 0.5 s, 1.5 s in the state give (0.5 + 1.5) / 2 = 1 pass. A
        // clip of no length counts 0 passes, or 1 once finished.
        passes = std::max(passes, (_startTime + _timeInState) / clip.length);
    }
    return {_state->nameHash, _state->tagHash, clip.length, passes, clip.loop};
}

void AnimatorLayer::Retire() {
    _retired = true;
    // The local pointer keeps the pose alive even if a write in Withdraw leads to _pose being
    // replaced.
    if (const Ptr<ClipPose> pose = _pose) {
        pose->Withdraw();
    }
}

bool AnimatorLayer::IsHalted() const {
    return _retired || _animator.IsDestroyed() || (_needsRunningAnimator && !_animator.IsActiveAndEnabled());
}

void AnimatorLayer::Advance(float seconds) {
    // Sampled once per step: an animator that is already off can still be stepped, while one
    // switched off during the step halts it.
    _needsRunningAnimator = _animator.IsActiveAndEnabled();
    const unsigned entries = _entries;
    if (!IsHalted()) {
        Run(seconds);
    }
    const std::vector<Ptr<StateBehaviour>> behaviours = _animator.Behaviours(_state);
    for (const Callback callback :
         {&StateBehaviour::OnStateUpdate, &StateBehaviour::OnStateMove, &StateBehaviour::OnStateIK}) {
        // A step that entered a state sends no updates, and a callback that causes another entry
        // stops the ones after it.
        if (!behaviours.empty() && entries == _entries && !IsHalted()) {
            Tell(behaviours, callback, Info());
        }
    }
}

void AnimatorLayer::Run(float seconds) {
    // Parameters are looked at once for each stretch of time, so that every state they lead to has its moment.
    bool mayBranch = true;
    // Counts rounds in a row that leave the clip time unmoved; progress resets it. A looping clip
    // of no length would otherwise spin here for good.
    for (int instantStates = 0; instantStates < kMostStatesInAnInstant; ++instantStates) {
        if (mayBranch && _request) {
            Enter(*std::exchange(_request, std::nullopt));
        } else if (!_pose) {
            Enter({_state});
        }
        if (mayBranch && !IsHalted()) {
            TakeTransition(true, _finished);
        }
        if (IsHalted()) {
            return;
        }

        const unsigned entries = _entries;
        const float before = _clipTime;
        MoveOn(seconds);
        mayBranch = _clipTime > before;
        instantStates = mayBranch ? 0 : instantStates;
        FireDueEvents();
        // A changed count means that a call made here has already moved the layer to another
        // state, so the rest of this step is dropped.
        if (IsHalted() || entries != _entries) {
            return;
        }
        if (!_finished && _clipTime >= _state->clip.length) {
            EndPass(mayBranch);
        } else if (seconds <= 0) {
            return;
        }
        if (IsHalted()) {
            return;
        }
    }
    Log::Warning("The animator of \"{0}\" circles through states that take no time", _animator.ObjectName());
}

bool AnimatorLayer::TakeTransition(bool immediate, bool waiting) {
    for (const AnimatorTransition& transition : _state->transitions) {
        if ((transition.waits ? waiting : immediate) && TryPass(transition)) {
            Enter({.state = transition.to, .fade = transition.fade});
            return true;
        }
    }
    return false;
}

bool AnimatorLayer::Idles() const {
    if (!_pose || _request || _retired || IsBlending() || !_animator.Behaviours(_state).empty()) {
        return false;
    }
    // A clip that has ended and holds its last pose writes nothing more; a loop writes its same passes again.
    const bool holding = _finished && _state->ending == ClipEnding::Hold;
    const bool looping = !_finished && _state->clip.loop && _state->clip.events.empty();
    if (!holding && !looping) {
        return false;
    }
    return std::ranges::none_of(_state->transitions,
                                [this](const AnimatorTransition& transition) { return CouldPass(transition); });
}

// The test of TryPass, but without clearing a trigger; a rule added to one belongs in both. It
// ignores `waits`, so Idles also answers no when a transition would pass at the end of the clip.
bool AnimatorLayer::CouldPass(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        if (!condition.compare(_animator.GetFloat(condition.parameter), condition.operand)) {
            return false;
        }
    }
    return transition.triggers.empty() ||
           std::ranges::any_of(transition.triggers, [this](int trigger) { return _animator.GetBool(trigger); });
}

bool AnimatorLayer::TryPass(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        if (!condition.compare(_animator.GetFloat(condition.parameter), condition.operand)) {
            return false;
        }
    }
    // Conditions come first so that a failed one uses up no trigger. Of several set triggers, only
    // the first is cleared.
    for (const int trigger : transition.triggers) {
        if (_animator.GetBool(trigger)) {
            _animator.ResetTrigger(trigger);
            return true;
        }
    }
    return transition.triggers.empty();
}

void AnimatorLayer::Enter(const Entry& entry) {
    const AnimatorStateInfo leftInfo = Info();
    const AnimatorState* left = std::exchange(_state, entry.state);
    const Ptr<ClipPose> leftPose = std::exchange(_pose, nullptr);
    const unsigned entries = ++_entries;

    const AnimationClip& clip = _state->clip;
    _startTime = (clip.loop ? Repeat(entry.normalizedTime, 1) : Clamp01(entry.normalizedTime)) * clip.length;
    _clipTime = _startTime;
    _timeInState = 0;
    _fade = entry.fade;
    // Needs events sorted by time. With events at 0.2, 0.5 and 0.9, a start at 0.5 gives index 1,
    // so the one at 0.5 still fires.
    _nextEvent = std::ranges::lower_bound(clip.events, _clipTime, {}, &AnimationEvent::time) - clip.events.begin();
    _finished = false;

    const auto pose = New<ClipPose>(clip, *_animator.GetGameObject());
    // The new pose is already bound, so the old one can see which fields it will write. Capture
    // must wait until the old one has let go, or it would note the old clip's values as the
    // resting ones.
    if (leftPose) {
        const std::vector<Ptr<StateBehaviour>> leftBehaviours = _animator.Behaviours(left);
        leftPose->HandOver(*pose);
        Tell(leftBehaviours, &StateBehaviour::OnStateExit, leftInfo);
    }
    // Leaving the old state may already have led into another, and this entry is then abandoned.
    if (entries == _entries && !_retired && !_animator.IsDestroyed()) {
        _pose = pose;
        pose->Capture();
        Tell(_animator.Behaviours(_state), &StateBehaviour::OnStateEnter, Info());
    }
}

void AnimatorLayer::MoveOn(float& seconds) {
    const AnimationClip& clip = _state->clip;
    if (_finished && !IsBlending()) {
        _timeInState += std::exchange(seconds, 0);
        return;
    }
    const float stop = _nextEvent < clip.events.size() ? clip.events[_nextEvent].time : clip.length;
    // With 0.2 s to the stop and 0.199995 s left, the stop counts as reached: the clip time
    // becomes exactly the stop, and the time left is held at 0.
    const bool reachesStop = !_finished && stop - _clipTime <= seconds + kTimeTolerance;
    const float step = reachesStop ? stop - _clipTime : seconds;
    seconds = std::max(seconds - step, 0.f);
    _clipTime = reachesStop ? stop : std::min(_clipTime + step, clip.length);
    _timeInState += step;
    // The copied pointer keeps the pose alive while its writes run other code. With a fade of 0.4,
    // 0.1 s in the state gives a weight of 0.25.
    Ptr(_pose)->Apply(_clipTime, IsBlending() ? _timeInState / _fade : 1);
}

void AnimatorLayer::FireDueEvents() {
    const std::vector<AnimationEvent>& events = _state->clip.events;
    const size_t first = _nextEvent;
    // The index passes all due events before the first one fires, so a handler that steps the
    // animator does not fire them again.
    while (_nextEvent < events.size() && events[_nextEvent].time <= _clipTime) {
        ++_nextEvent;
    }
    // Events of one moment all happen, whatever the first does to the animator short of destroying it.
    for (const AnimationEvent& event : std::span(events).subspan(first, _nextEvent - first)) {
        if (!_animator.IsDestroyed()) {
            event.Fire(*_animator.GetGameObject());
        }
    }
}

// When no clip time has passed, a request stays pending and only waiting transitions are tried. A
// rewind leaves _timeInState alone, which keeps normalizedTime growing.
void AnimatorLayer::EndPass(bool mayBranch) {
    if (_request && mayBranch) {
        Enter(*std::exchange(_request, std::nullopt));
    } else if (TakeTransition(mayBranch, true)) {
        return;
    } else if (_state->clip.loop) {
        _clipTime = 0;
        _nextEvent = 0;
    } else {
        Finish();
    }
}

void AnimatorLayer::Finish() {
    _finished = true;
    switch (_state->ending) {
    case ClipEnding::Hold: break;
    case ClipEnding::Disable:
        // Unless something else was requested, the next step after the animator is switched on
        // again starts over from the first state.
        _request = _request.value_or(Entry{&States().front()});
        _needsRunningAnimator = true;
        _animator.SetEnabled(false);
        break;
    case ClipEnding::Deactivate: _animator.SetObjectActive(false); break;
    case ClipEnding::Destroy: Destroy(_animator.GetGameObject()); break;
    }
}

void AnimatorLayer::Tell(const std::vector<Ptr<StateBehaviour>>& behaviours, Callback callback,
                         const AnimatorStateInfo& info) {
    for (const Ptr<StateBehaviour>& behaviour : behaviours) {
        if (!_animator.IsDestroyed()) {
            Guarded([&] { (*behaviour.*callback)(_animator, info, _index); }, behaviour->GetType().Name());
        }
    }
}

} // namespace velmora
