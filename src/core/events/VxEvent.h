#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <vector>

namespace velmora {

/// The game's multicast event. Its handlers are a set: subscribing an equal one again changes nothing, and one
/// unsubscription removes it. A pass calls the handlers that were subscribed when it began, whatever they add or remove
/// meanwhile. Handlers whose target has gone drop out by themselves. Main thread only.
///
///     VxEvent<int> ScoreChanged;   // VxEvent<> has no argument
///     ScoreChanged += Bind(this, &View::SetScore);
template <class... Args>
class VxEvent {
public:
    using Handler = Action<Args...>;

    VxEvent& operator+=(Handler handler) {
        if (!Contains(handler)) {
            Ptr<Handlers> changed = LiveHandlersExcept(handler);
            changed->push_back(std::move(handler));
            _handlerSet = changed;
        }
        return *this;
    }

    VxEvent& operator-=(const Handler& handler) {
        if (Contains(handler)) {
            _handlerSet = LiveHandlersExcept(handler);
        }
        return *this;
    }

    /// A handler that throws ends the pass, and the exception goes on to the caller.
    void Invoke(Args... args) const {
        const Ptr<Handlers> handlers = _handlerSet;
        if (!handlers) {
            return;
        }
        for (const Handler& handler : *handlers) {
            if (handler) {
                handler(args...);
            } else {
                Log::Error("Handler is null! Object might be destroyed without unsubscribe from event!");
            }
        }
    }

private:
    using Handlers = std::vector<Handler>;

    bool Contains(const Handler& handler) const {
        return _handlerSet && std::find(_handlerSet->begin(), _handlerSet->end(), handler) != _handlerSet->end();
    }

    Ptr<Handlers> LiveHandlersExcept(const Handler& unwanted) const {
        Ptr<Handlers> kept = _handlerSet ? New<Handlers>(*_handlerSet) : New<Handlers>();
        std::erase_if(*kept, [&](const Handler& old) { return old == unwanted || (old && !old.IsAlive()); });
        return kept;
    }

    /// Replaced rather than changed, so that a pass needs no copy and survives anything its handlers do, even
    /// invoking the event again or freeing its owner.
    Ptr<Handlers> _handlerSet;
};

} // namespace velmora
