#pragma once

#include "engine/core/Signal.h"
#include "engine/types/TypeInfo.h"

namespace velmora {

class Component;

/// The listeners that a template gave to an event: each a component and the name of its handler or field.
class BoundListeners {
public:
    struct Listener {
        Ref<Component> target;
        std::string method;
        /// When present, it is passed in place of the event's argument.
        Value argument;
        bool enabled = true;
    };

    std::vector<Listener>& TemplateListeners() { return _listeners; }
    const std::vector<Listener>& TemplateListeners() const { return _listeners; }

    Value ListenersAsValue() const;
    void SetListeners(const Value& value);

protected:
    void InvokeListeners(const Value& argument) const;

private:
    std::vector<Listener> _listeners;
};

/// An event that both templates (`onClick="ContinuePressed"`) and code can listen to. It has no argument or one.
/// The template's listeners are called first.
template <class... Args>
class BoundEvent : public BoundListeners {
public:
    void AddListener(Action<Args...> listener) { _code += std::move(listener); }
    void RemoveListener(const Action<Args...>& listener) { _code -= listener; }
    /// Leaves the template's listeners.
    void RemoveAllListeners() { _code.Clear(); }

    void Invoke(Args... args) const {
        Signal<Args...> code = _code;
        InvokeListeners(Value(ToValue<std::remove_cvref_t<Args>>(args)...));
        code.Invoke(args...);
    }

private:
    Signal<Args...> _code;
};

template <class T>
    requires std::is_base_of_v<BoundListeners, T>
struct ValueTraits<T> {
    static FieldType Type() { return {.kind = FieldType::Kind::Event}; }
    static Value To(const T& field) { return field.ListenersAsValue(); }
    static void Assign(T& field, const Value& value) { field.SetListeners(value); }
};

} // namespace velmora
