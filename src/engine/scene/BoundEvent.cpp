/*
 * Turns an event's template listeners into a Value and back, and calls them through their
 * component's type description.
 */
#include "engine/scene/BoundEvent.h"

#include "engine/scene/Component.h"

namespace velmora {

Value BoundListeners::ListenersAsValue() const {
    Value::List items;
    for (const Listener& listener : _listeners) {
        items.emplace_back(Value::List{ToValue(listener.target), Value(listener.method), listener.argument});
    }
    return Value(std::move(items));
}

// Reads the order ListenersAsValue writes. The enabled flag is not stored, so each listener read
// here starts enabled.
void BoundListeners::SetListeners(const Value& value) {
    _listeners.clear();
    for (const Value& item : value.AsList()) {
        const Value::List& parts = item.AsList();
        _listeners.push_back({FromValue<Ref<Component>>(parts.at(0)), parts.at(1).AsText(), parts.at(2)});
    }
}

void BoundListeners::InvokeListeners(const Value& argument) const {
    // Walks a copy, since a handler may change the list.
    for (const Listener& listener : std::vector(_listeners)) {
        if (!listener.enabled || !listener.target) {
            continue;
        }
        const Value& passed = listener.argument.IsEmpty() ? argument : listener.argument;
        // A name that is no handler is tried as a field.
        if (!listener.target->CallHandler(listener.method, passed)) {
            listener.target->SetField(listener.method, passed);
        }
    }
}

} // namespace velmora
