/*
 * Keeps a stack of view-presenting actions and runs the newest one when it reaches the top.
 * Pushing, removing, enabling and Initialize all end in ProcessTop, which decides whether the top
 * entry still has to run. PresentViewRequest ties one caller's action to its view load and goes
 * through the same stack.
 */
#include "ui/views/ViewPresentationManager.h"

namespace velmora {

void ViewPresentationManager::Awake() {
    Scenes::OnLoaded() += Bind(this, &ViewPresentationManager::OnSceneLoaded);
}

void ViewPresentationManager::OnSceneLoaded(Ref<Scene>, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        _isInitialized = false;
        // The old entries are destroyed after _stack is already empty, so a destructor that calls
        // back into Remove finds nothing. The push count carries on across scenes.
        std::exchange(_stack, {});
    }
}

void ViewPresentationManager::Initialize() {
    _isInitialized = true;
    ProcessTop();
}

void ViewPresentationManager::PushEntry(Entry entry) {
    auto hasSameTag = [&](const Entry& other) { return other.uniqueTag && *other.uniqueTag == *entry.uniqueTag; };
    // Plain pushes carry no tag and may repeat; a tagged one is refused even when a plain entry
    // holds its action.
    if (entry.uniqueTag && (Contains(entry.action) || std::ranges::any_of(_stack, hasSameTag))) {
        return;
    }
    _stack.push_front(std::move(entry));
    ++_pushes;
    ProcessTop();
}

void ViewPresentationManager::Remove(const Action<>& action) {
    const auto found = std::ranges::find(_stack, action, &Entry::action);
    if (found != _stack.end()) {
        // The entry may be the last owner of the controller that is calling.
        const Entry removed = *found;
        _stack.erase(found);
        // If A and B were pushed before Initialize, only B has run; removing B runs A now. An
        // entry that had its turn is not run again.
        ProcessTop();
        if (_stack.empty()) {
            _uncovered.Invoke();
        }
    }
}

bool ViewPresentationManager::Contains(const Action<>& action) const {
    return std::ranges::find(_stack, action, &Entry::action) != _stack.end();
}

void ViewPresentationManager::ProcessTop() {
    // The mark is set before the call, so an action that re-enters cannot run twice. Until
    // Initialize the exchange is not reached, and waiting entries stay unmarked.
    if (_isInitialized && !_stack.empty() && !std::exchange(_stack.front().hasRun, true)) {
        _stack.front().action();
    }
}

std::string ViewPresentationManager::ToString() const {
    std::string text = "Stack:\n";
    for (size_t i = 0; i < _stack.size(); ++i) {
        const Object* target = _stack[i].action.Target().Get();
        text += Format("[{0}]: {1} ({2})\n", i, target ? TypeName(typeid(*target)) : "",
                       _stack[i].uniqueTag ? "UniquePresentViewAction" : "PresentViewAction");
    }
    return text + "Block Background Views: False";
}

void PresentViewRequest::Push() const {
    ViewPresentationManager::Instance().Push(_showAction);
}

void PresentViewRequest::Remove() const {
    if (ViewPresentationManager::IsInstantiated()) {
        ViewPresentationManager::Instance().Remove(_showAction);
    }
}

void PresentViewRequest::Cancel() {
    if (IsLoading()) {
        viewLoadRequest.Cancel();
        Remove();
    }
}

DESCRIBE(ViewPresentationManager) {}

} // namespace velmora
