/*
 * Keeps a stack of back key handlers and calls the top one on a press. Views push a handler when
 * they come up and remove it when they go; a press does not pop it. Handlers whose target is gone
 * are purged before each push and each press, so they cannot swallow the key.
 */
#include "ui/back/AndroidBackButtonManager.h"

#include "engine/input/Input.h"

namespace velmora {

// Equal handlers are not merged, so a caller that may push twice has to call Remove first.
void AndroidBackButtonManager::Push(Action<> handler) {
    std::vector<Action<>>& stack = Instance()._androidBackButtonPressedStack;
    std::erase_if(stack, [](const Action<>& old) { return !old.IsAlive(); });
    stack.push_back(std::move(handler));
}

void AndroidBackButtonManager::PushBeneath(Action<> handler, const std::function<bool(const Action<>&)>& isOver) {
    std::vector<Action<>>& stack = Instance()._androidBackButtonPressedStack;
    std::erase_if(stack, [](const Action<>& old) { return !old.IsAlive(); });
    // Sorts the handlers picked by `isOver` to the top and returns where they begin. With A, B, C
    // and B picked, the stack becomes A, C, B and the new handler lands between C and B. With none
    // picked this equals Push.
    const auto over = std::ranges::stable_partition(stack, std::not_fn(isOver)).begin();
    stack.insert(over, std::move(handler));
}

void AndroidBackButtonManager::Remove(const Action<>& handler) {
    if (!IsInstantiated()) {
        return;
    }
    std::vector<Action<>>& stack = Instance()._androidBackButtonPressedStack;
    if (const auto found = std::find(stack.rbegin(), stack.rend(), handler); found != stack.rend()) {
        // A reverse iterator's base lies one element further on, so stepping once first gives the
        // position of the found handler itself.
        stack.erase(std::next(found).base());
    }
}

void AndroidBackButtonManager::Update() {
    if (backButtonEnabled && Input::IsKeyDown(Key::Escape)) {
        TriggerLatestBackButtonAction();
    }
}

void AndroidBackButtonManager::TriggerLatestBackButtonAction() {
    std::erase_if(_androidBackButtonPressedStack, [](const Action<>& handler) { return !handler.IsAlive(); });
    if (!_androidBackButtonPressedStack.empty()) {
        _androidBackButtonPressedStack.back()();
    }
}

std::string AndroidBackButtonManager::ToString() const {
    std::string text = "Stack:";
    for (const Action<>& handler : _androidBackButtonPressedStack) {
        const Object* target = handler.Target().Get();
        text += (target ? TypeName(typeid(*target)) : "") + "\n";
    }
    return text;
}

DESCRIBE(AndroidBackButtonManager) {}

} // namespace velmora
