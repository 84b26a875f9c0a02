/*
 * Runs coroutines that wait across frames. Start steps a routine at once to its first wait and
 * lists it; Run then polls the list at each moment of the frame and steps on those whose wait is
 * over. A routine that yields another one, not yet running, steps that one itself and goes on when
 * it ends. What a routine throws is kept by its promise, thrown again out of Step, and makes the
 * scheduler finish the routine.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

namespace velmora {

using Moment = RoutineScheduler::Moment;

class Routine::State : public Object {
public:
    ~State() override { Finish(); }

    bool Step() {
        if (done) {
            return false;
        }
        if (executing) {
            throw std::logic_error("A routine stepped itself");
        }
        // The coroutine may drop the last handle to itself while it runs; this keeps the members
        // valid until Step returns.
        Ptr<State> pinned = this;
        executing = true;
        frame.resume();
        executing = false;
        // A Stop from inside leaves the executing frame in place, so it is destroyed here.
        if (done || frame.done()) {
            Finish();
        }
        if (error) {
            std::rethrow_exception(std::exchange(error, nullptr));
        }
        return !done;
    }

    void Finish() {
        done = true;
        if (Ptr<State> inner = std::exchange(nested, nullptr)) {
            inner->Finish();
        }
        if (executing || !frame) {
            return;
        }
        // Destructors in the frame may still use the object, so it is released after destroy, at
        // the end of the scope. The handle is cleared first, so a Finish called by such a
        // destructor finds no frame.
        Ptr<Object> owner = std::exchange(self, nullptr);
        Wait last = std::exchange(current, {});
        std::exchange(frame, nullptr).destroy();
    }

    /// Steps until the routine, or one nested in it, has to wait.
    void Advance() {
        while (Step()) {
            waitingSinceFrame = Time::FrameCount();
            bool realTime = current.kind == Wait::Kind::RealSeconds;
            wakeTime = (realTime ? Time::PreciseRealTime() : Time::PreciseNow()) + current.seconds;
            // An absent routine counts as done, so a wait of another kind returns here. A routine
            // that already runs elsewhere is waited for, not stepped.
            if (current.routine.IsDone() || current.routine.IsRunning()) {
                return;
            }
            Ptr<State> inner = nested = current.routine._state;
            // Makes the inner routine count as running, so neither Start nor another waiting
            // routine steps it as well.
            inner->scheduled = true;
            inner->Advance();
            if (!inner->done) {
                return;
            }
            nested = nullptr;
        }
    }

    // While a routine is nested, only the innermost wait is asked. An exception from it reaches
    // the scheduler without resuming the outer coroutine, which cannot catch it and is finished as
    // well.
    void Poll(Moment moment) {
        if (Ptr<State> inner = nested) {
            inner->Poll(moment);
            if (!inner->done) {
                return;
            }
            nested = nullptr;
        } else if (done || executing || !IsWaitOver(moment)) {
            return;
        }
        Advance();
    }

    std::coroutine_handle<> frame;
    Ptr<Object> self;
    Wait current;
    Ptr<State> nested;
    std::exception_ptr error;
    double wakeTime = 0;
    int waitingSinceFrame = 0;
    bool done = false;
    bool executing = false;
    bool scheduled = false;
    // True while the started list has an entry for it. Suspend leaves this set, so a restart in
    // the same frame adds no second entry.
    bool listed = false;

private:
    bool IsWaitOver(Moment moment) const {
        if (current.kind == Wait::Kind::EndOfFrame) {
            return moment == Moment::EndOfFrame;
        }
        if (current.kind == Wait::Kind::FixedUpdate) {
            return moment == Moment::AfterFixedUpdate;
        }
        // A wait begun in frame 7 is first asked after the update of frame 8. Waits for the end of
        // the frame or a fixed update returned above and may be over within frame 7.
        if (moment != Moment::AfterUpdate || waitingSinceFrame == Time::FrameCount()) {
            return false;
        }
        switch (current.kind) {
        case Wait::Kind::Seconds: return Time::PreciseNow() >= wakeTime;
        case Wait::Kind::RealSeconds: return Time::PreciseRealTime() >= wakeTime;
        // The temporary Ptr holds the condition through the call, which may stop this routine and
        // so clear current.
        case Wait::Kind::Condition: return !current.condition || !Ptr(current.condition)->KeepWaiting();
        case Wait::Kind::Routine: return current.routine.IsDone();
        default: return true;
        }
    }
};

namespace {

class Predicate final : public WaitCondition {
public:
    Predicate(Delegate<bool()> test, bool waitWhile) : _test(std::move(test)), _waitWhile(waitWhile) {}
    bool KeepWaiting() override { return _test() == _waitWhile; }

private:
    Delegate<bool()> _test;
    bool _waitWhile;
};

Global<std::vector<Ptr<Routine::State>>> started;

} // namespace

Routine::Routine() = default;
Routine::Routine(std::nullptr_t) {}
Routine::Routine(const Routine&) = default;
Routine& Routine::operator=(const Routine&) = default;
Routine::~Routine() = default;

bool Routine::Step() const {
    return _state && Ptr(_state)->Step();
}

Wait Routine::Current() const {
    return _state ? _state->current : Wait();
}

void Routine::Stop() const {
    if (Ptr<State> state = _state) {
        state->Finish();
    }
}

void Routine::Suspend() const {
    if (_state) {
        _state->scheduled = false;
    }
}

bool Routine::IsDone() const {
    return !_state || _state->done;
}

bool Routine::IsRunning() const {
    return !IsDone() && _state->scheduled;
}

Routine Routine::promise_type::get_return_object() {
    Routine routine;
    routine._state = New<State>();
    routine._state->frame = std::coroutine_handle<promise_type>::from_promise(*this);
    routine._state->self = _self;
    // A raw pointer, because the state owns the frame that holds this promise; a Ptr back would
    // keep both alive for good.
    _state = routine._state.Get();
    return routine;
}

std::suspend_always Routine::promise_type::yield_value(const Wait& wait) {
    _state->current = wait;
    return {};
}

void Routine::promise_type::unhandled_exception() {
    _state->error = std::current_exception();
}

Wait::Wait(Routine waitFor) : kind(Kind::Routine), routine(waitFor) {}

Wait::Wait(const Ptr<TaskBase>& task) : Wait(WaitUntil([task] { return task->IsCompleted(); })) {}

Wait NextFrame() {
    return {};
}

Wait WaitForSeconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}

Wait WaitForSecondsRealtime(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}

Wait WaitForEndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

Wait WaitForFixedUpdate() {
    return Wait(Wait::Kind::FixedUpdate);
}

Wait WaitUntil(Delegate<bool()> condition) {
    return New<Predicate>(std::move(condition), false);
}

Wait WaitWhile(Delegate<bool()> condition) {
    return New<Predicate>(std::move(condition), true);
}

void RoutineScheduler::Start(const Routine& routine) {
    if (routine.IsDone() || routine.IsRunning()) {
        return;
    }
    Ptr<Routine::State> state = routine._state;
    state->scheduled = true;
    if (!std::exchange(state->listed, true)) {
        started->push_back(state);
    }
    if (!state->nested && !Guarded([&] { state->Advance(); }, "a routine")) {
        state->Finish();
    }
}

void RoutineScheduler::Run(Moment moment) {
    std::vector<Ptr<Routine::State>>& states = *started;
    // The count is taken first, so a routine started during this pass is listed but not polled in
    // it. Indexing stays valid when that grows the vector.
    for (size_t i = 0, count = states.size(); i < count; ++i) {
        Routine::State& state = *states[i];
        if (state.scheduled && !Guarded([&] { state.Poll(moment); }, "a routine")) {
            state.Finish();
        }
    }
    if (moment == Moment::EndOfFrame) {
        std::vector<Ptr<Routine::State>> all = std::exchange(states, {});
        for (const Ptr<Routine::State>& state : all) {
            state->listed = state->scheduled && !state->done;
            if (state->listed) {
                states.push_back(state);
            }
        }
    }
}

} // namespace velmora
