#pragma once

#include "engine/core/Delegate.h"

#include <deque>
#include <variant>

namespace velmora {

/// A flat list in place of nested completion callbacks. Each step calls `Continue` when it is done, at once or later,
/// or `Abort` to drop the rest. The sequence lives as long as a callback holds it. `T` is an optional context that
/// every step can read.
///
///     New<Sequence<>>()->Then([](Ptr<Sequence<>> s) { ShowDialog(s->Continuation()); }).Then(...).Execute();
template <class T = std::monostate>
class Sequence : public Object {
public:
    using Step = Action<Ptr<Sequence>>;

    explicit Sequence(T context = T()) : _context(std::move(context)) {
        if constexpr (requires { _context.operator->(); }) {
            if (!_context) {
                throw std::invalid_argument("context");
            }
        }
    }

    const T& Context() const { return _context; }

    Sequence& Then(Step step) {
        _steps.push_back(std::move(step));
        return *this;
    }

    void Execute() { ExecuteNext(); }

    /// Completes whichever step is running, so a second, late call from an earlier step advances too.
    void Continue() {
        if (!std::exchange(_stepCompleted, true)) {
            ExecuteNext();
        }
    }

    void Abort() { _stepCompleted = true; }

    /// `Continue` as a callback that keeps the sequence alive.
    Action<> Continuation() { return BindOwning(this, &Sequence::Continue); }

private:
    void ExecuteNext() {
        if (_steps.empty()) {
            return;
        }
        _stepCompleted = false;
        const Step step = std::move(_steps.front());
        _steps.pop_front();
        step(this);
    }

    T _context;
    std::deque<Step> _steps;
    bool _stepCompleted = false;
};

} // namespace velmora
