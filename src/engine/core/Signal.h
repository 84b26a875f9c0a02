#pragma once

#include "engine/core/Delegate.h"

#include <algorithm>
#include <vector>

namespace velmora {

/// The game's one way to publish: what an object tells those that subscribed to it, and what the core raises for
/// the features to hear (`Raise`, core/events/Listeners.h). Its handlers are a set, called in the order subscribed:
/// subscribing an equal one again changes nothing, and one unsubscription removes it. A pass calls the handlers that
/// were subscribed when it began, whatever they add or remove meanwhile; a handler that throws ends the pass, and the
/// exception goes on to the caller. Handlers whose target has gone drop out by themselves. Main thread only.
///
///     Signal<int> ScoreChanged;   // Signal<> has no argument
///     ScoreChanged += Bind(this, &View::SetScore);
template <class... Args>
class Signal {
public:
    using Handler = Action<Args...>;

    Signal& operator+=(Handler handler) {
        if (handler && !Contains(handler)) {
            Ptr<Handlers> changed = LiveHandlersExcept(handler);
            changed->push_back(std::move(handler));
            Replace(std::move(changed));
        }
        return *this;
    }

    Signal& operator-=(const Handler& handler) {
        if (Contains(handler)) {
            Replace(LiveHandlersExcept(handler));
        }
        return *this;
    }

    void Invoke(Args... args) const {
        const Ptr<Handlers> handlers = _handlers;
        if (!handlers) {
            return;
        }
        for (const Handler& handler : *handlers) {
            handler(args...);
        }
    }

    void Clear() { Replace(nullptr); }
    size_t Count() const { return _handlers ? _handlers->size() : 0; }
    bool IsEmpty() const { return Count() == 0; }

private:
    using Handlers = std::vector<Handler>;

    bool Contains(const Handler& handler) const {
        return _handlers && std::find(_handlers->begin(), _handlers->end(), handler) != _handlers->end();
    }

    Ptr<Handlers> LiveHandlersExcept(const Handler& unwanted) const {
        Ptr<Handlers> kept = _handlers ? New<Handlers>(*_handlers) : New<Handlers>();
        std::erase_if(*kept, [&](const Handler& old) { return old == unwanted || !old.IsAlive(); });
        return kept;
    }

    /// The old handlers are let go only once the signal is consistent again: one of them may be the last owner of
    /// the signal itself.
    void Replace(Ptr<Handlers> handlers) {
        Ptr<Handlers> old = std::move(_handlers);
        _handlers = std::move(handlers);
    }

    /// Replaced rather than changed, so that a pass needs no copy and survives anything its handlers do, even
    /// invoking the signal again or freeing its owner.
    Ptr<Handlers> _handlers;
};

} // namespace velmora
