#pragma once

#include "engine/core/Delegate.h"

#include <vector>

namespace velmora {

/// A plain list of callbacks, called in the order added. A pass works on a snapshot. Adding a handler twice calls it
/// twice; removing takes out the latest equal one. Handlers whose target has gone drop out by themselves.
template <class... Args>
class Signal {
public:
    Signal& operator+=(Action<Args...> handler) {
        std::erase_if(_handlers, [](const Action<Args...>& old) { return !old.IsAlive(); });
        if (handler) {
            _handlers.push_back(std::move(handler));
        }
        return *this;
    }

    Signal& operator-=(const Action<Args...>& handler) {
        for (size_t i = _handlers.size(); i-- > 0;) {
            if (_handlers[i] == handler) {
                // Released only after the list is consistent again: it may be the last owner of this signal.
                Action<Args...> removed = std::move(_handlers[i]);
                _handlers.erase(_handlers.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
        return *this;
    }

    void Invoke(Args... args) const {
        for (const Action<Args...>& handler : std::vector(_handlers)) {
            handler(args...);
        }
    }

    void Clear() { std::vector<Action<Args...>>().swap(_handlers); }
    size_t Count() const { return _handlers.size(); }
    bool IsEmpty() const { return _handlers.empty(); }

private:
    std::vector<Action<Args...>> _handlers;
};

} // namespace velmora
