#pragma once

#include <cstdint>

#include "core/events/Singleton.h"
#include "engine/core/Signal.h"
#include "engine/scene/Scene.h"
#include "ui/views/ViewManagerExtensions.h"

namespace velmora {

/// The stack of what is being presented. An entry is the action that makes and shows a view; it runs once, as soon as
/// it is on top, and stays until its owner removes it. Push an owning delegate, so that the entry keeps its controller.
/// A full scene load empties the stack and holds it until the next Initialize.
class ViewPresentationManager : public Singleton<ViewPresentationManager> {
    DESCRIBED(ViewPresentationManager, Component)
public:
    void Initialize();
    void Push(Action<> action) { PushEntry({std::move(action)}); }
    /// Refused while the stack holds that action, or one pushed this way with the same T.
    template <class T>
    void PushUnique(Action<> action) {
        PushEntry({std::move(action), &typeid(T*)});
    }
    void Remove(const Action<>& action);
    bool Contains(const Action<>& action) const;
    /// Other features hold their own dialogs back meanwhile.
    bool IsPresenting() const { return !_stack.empty(); }
    /// How many entries have been pushed so far. Every push goes on top, so a view that notes the count as it is
    /// presented knows that a later screen came over it once the count has grown.
    uint64_t Pushes() const { return _pushes; }
    /// Raised when the last entry is removed, so that nothing is presented any more: the screen below is bare again.
    /// A scene load that empties the stack raises nothing.
    Signal<>& Uncovered() { return _uncovered; }
    std::string ToString() const;

private:
    struct Entry {
        Action<> action;
        const std::type_info* uniqueTag = nullptr;
        bool hasRun = false;
    };

    void Awake() override;
    void OnEnable() override { ProcessTop(); }
    void OnSceneLoaded(Ref<Scene> scene, LoadSceneMode mode);
    void PushEntry(Entry entry);
    void ProcessTop();

    /// The newest first.
    std::deque<Entry> _stack;
    uint64_t _pushes = 0;
    bool _isInitialized = false;
    Signal<> _uncovered;
};

/// One caller's entry in the presentation stack, with the load of its view.
class PresentViewRequest {
public:
    explicit PresentViewRequest(Action<> showAction) : _showAction(std::move(showAction)) {}

    void Push() const;
    void Remove() const;
    bool IsLoading() const { return viewLoadRequest.IsLoading(); }
    /// Only while the view is loading: destroys it and removes the entry.
    void Cancel();

    ViewLoadRequest viewLoadRequest;

private:
    Action<> _showAction;
};

} // namespace velmora
