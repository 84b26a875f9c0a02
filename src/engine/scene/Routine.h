#pragma once

#include "engine/core/Delegate.h"

#include <coroutine>

namespace velmora {

class TaskBase;
class Wait;

/// Work that spans frames: a coroutine that hands out what it waits for.
///
///     Routine Door::Open(float seconds) {
///         co_yield NextFrame();
///         co_yield WaitForSeconds(seconds);
///         co_yield WaitUntil([this] { return _unlocked; });
///         co_yield Swing();    // another routine, run to its end first
///     }
///
/// Copies share one routine, so a copy is also the handle to stop it or wait for it. It does nothing until a component
/// starts it or someone steps it. Parameters are taken by value, and a lambda that captures is never a routine. A
/// routine that is a method of an Object keeps that object's memory until it ends.
class Routine {
public:
    class State;
    class promise_type;

    Routine();
    Routine(std::nullptr_t);
    Routine(const Routine&);
    Routine& operator=(const Routine&);
    ~Routine();

    /// Runs to the next wait; false once it has ended. What the routine throws ends it and reaches the caller.
    bool Step() const;
    /// What the last step handed out.
    Wait Current() const;
    /// Ends it and destroys its locals; from inside itself, at its next wait. Harmless when it is absent or has ended.
    void Stop() const;
    /// Takes it off its host without ending it. Started again, it goes on from where it was.
    void Suspend() const;

    /// True when it has ended or was stopped, and for an absent routine.
    bool IsDone() const;
    /// True from its start on a component to its end.
    bool IsRunning() const;
    explicit operator bool() const { return static_cast<bool>(_state); }
    bool operator==(const Routine& other) const { return _state == other._state; }

private:
    friend class RoutineScheduler;
    Ptr<State> _state;
};

/// Something to wait for that is asked once a frame.
class WaitCondition : public Object {
public:
    virtual bool KeepWaiting() = 0;
};

/// What a routine waits for. It holds no progress, so one may be shared and reused.
class Wait {
public:
    enum class Kind { Frame, Seconds, RealSeconds, EndOfFrame, FixedUpdate, Condition, Routine };

    Wait() = default;
    explicit Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}
    Wait(Routine routine);
    Wait(const Ptr<TaskBase>& task);
    template <std::derived_from<WaitCondition> T>
    Wait(const Ptr<T>& waitFor) : kind(Kind::Condition), condition(waitFor) {}

    Kind kind = Kind::Frame;
    float seconds = 0;
    Ptr<WaitCondition> condition;
    Routine routine;
};

Wait NextFrame();
/// Game time; at least one frame.
Wait WaitForSeconds(float seconds);
Wait WaitForSecondsRealtime(float seconds);
Wait WaitForEndOfFrame();
Wait WaitForFixedUpdate();
/// First asked in the next frame.
Wait WaitUntil(Delegate<bool()> condition);
Wait WaitWhile(Delegate<bool()> condition);

class Routine::promise_type {
public:
    promise_type() = default;
    template <class First, class... Rest>
    explicit promise_type(First& first, Rest&...) {
        if constexpr (std::is_class_v<First> && std::is_convertible_v<First*, const Object*>) {
            _self = detail::ObjectOf(&first);
        }
    }

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(const Wait& wait);
    void return_void() {}
    void unhandled_exception();

private:
    Object* _self = nullptr;
    State* _state = nullptr;
};

/// Steps the routines that components have started, in the order of their start.
class RoutineScheduler {
public:
    enum class Moment { AfterFixedUpdate, AfterUpdate, EndOfFrame };

    static void Start(const Routine& routine);
    static void Run(Moment moment);
};

} // namespace velmora
