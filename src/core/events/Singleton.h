#pragma once

#include "engine/core/Global.h"
#include "engine/scene/Component.h"

#include <mutex>

namespace velmora {

namespace detail {

/// Puts the component on a new object under the root that all singletons share and that outlives scene loads.
void AddSingletonComponent(const std::type_info& type, const Ptr<Component>& component);
void ReportDuplicateSingleton(const std::type_info& type);
void DestroyAllSingletons();

} // namespace detail

/// The base of components of which one serves the whole run. A singleton that needs no engine callbacks and no routines
/// is simpler as a `Global`.
///
///     class TouchInput : public Singleton<TouchInput> {
///         DESCRIBED(TouchInput, Component)
template <class T>
class Singleton : public Component {
public:
    /// The component that a scene holds, or else a new one. It may be read again while that awakens. Another thread may
    /// read it only once it exists.
    static T& Instance() {
        std::lock_guard lock(_state->lock);
        if (!_state->instance) {
            FindOrCreate();
        }
        return *_state->instance;
    }

    static void CreateInstanceIfNeeded() { Instance(); }

    /// Never creates one, so it is what code asks while it is being torn down.
    static bool IsInstantiated() { return _state.Exists() && _state->instance; }

    /// Destroys every created singleton, provided that this one was created too rather than found in a scene.
    static void DestroyAllSingletons() {
        if (_state->wasCreated) {
            detail::DestroyAllSingletons();
        }
    }

private:
    struct State {
        std::recursive_mutex lock;
        Ref<T> instance;
        bool wasCreated = false;
    };

    static void FindOrCreate() {
        const std::vector<Ref<T>> found = FindObjectsOfType<T>();
        if (found.size() > 1) {
            detail::ReportDuplicateSingleton(typeid(T));
        }
        if (!found.empty()) {
            _state->instance = found.front();
            return;
        }
        const Ptr<T> created = New<T>();
        _state->instance = created;
        _state->wasCreated = true;
        detail::AddSingletonComponent(typeid(T), created);
    }

    static inline Global<State> _state;
};

} // namespace velmora
